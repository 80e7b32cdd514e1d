#pragma once
// A picture box: a widget that shows what its Canvas shows, with an optional
// one-pixel flat border, and reports mouse presses in twips of the canvas.
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/canvas.h"

namespace pluvo {

class CanvasWidget : public QWidget {
  Q_OBJECT
 public:
  CanvasWidget(QWidget* parent, int widthPx, int heightPx, int16_t tppX, int16_t tppY,
               bool flatBorder = false, ColorValue backColor = Rgb(240, 240, 240));
  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }
  bool flatBorder() const { return border_; }
  void SetScale(int16_t tppX, int16_t tppY) { canvas_.SetScale(tppX, tppY); }
  // The picture box's whole width in pixels, its border included; the canvas
  // follows and is cleared to its background.
  void SetOuterWidth(int widthPx);
  // While on, what the canvas shows is painted at once (at most every 30 ms),
  // so that a long drawing inside one event is seen as it builds up.
  void SetLiveRepaint(bool on);

  // button, shift, X and Y in twips of the canvas (the border excluded).
  std::function<void(int button, int shift, float x, float y)> onMouseDown;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  Canvas canvas_;
  bool border_;
  bool live_ = false;
  qint64 lastPaintMs_ = 0;
};

}  // namespace pluvo
