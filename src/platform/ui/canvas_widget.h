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

  // button, shift, X and Y in twips of the canvas (the border excluded).
  std::function<void(int button, int shift, float x, float y)> onMouseDown;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  Canvas canvas_;
  bool border_;
};

}  // namespace pluvo
