/*
 * Keeps the widget's size and its canvas in step, shows the canvas image and turns mouse presses
 * into twips. A change on the canvas runs the callback set in the constructor, which queues a
 * paint or, in live mode, may paint at once; both ways end in paintEvent, which draws the image
 * inside the border.
 */
#include "platform/ui/canvas_widget.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace pluvo {

CanvasWidget::CanvasWidget(QWidget* parent, int widthPx, int heightPx, int16_t tppX, int16_t tppY,
                           bool flatBorder, ColorValue backColor)
    : QWidget(parent), canvas_(widthPx, heightPx, tppX, tppY, backColor), border_(flatBorder) {
  const int b = border_ ? 2 : 0;
  setFixedSize(widthPx + b, heightPx + b);
  canvas_.SetOnChanged([this] {
    if (!live_) {
      update();
      return;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // lastPaintMs_ starts at 0, so the first live change paints at once; one that follows too soon
    // is only queued, so it still appears once events are processed.
    if (now - lastPaintMs_ >= 30) {
      lastPaintMs_ = now;
      repaint();
    } else {
      update();
    }
  });
}

void CanvasWidget::SetOuterWidth(int widthPx) {
  const int b = border_ ? 2 : 0;
  // With a border, 200 pixels leave 198 for the canvas, which is kept at least 1 pixel wide.
  canvas_.Resize(std::max(widthPx - b, 1), canvas_.HeightPx());
  setFixedSize(widthPx, height());
}

void CanvasWidget::SetLiveRepaint(bool on) {
  live_ = on;
  if (!on) repaint();
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int b = border_ ? 1 : 0;
  if (border_) {
    p.setPen(Qt::black);
    p.drawRect(0, 0, width() - 1, height() - 1);
  }
  p.drawImage(b, b, canvas_.Screen());
}

void CanvasWidget::mousePressEvent(QMouseEvent* e) {
  int button = 0;
  switch (e->button()) {
    case Qt::LeftButton: button = 1; break;
    case Qt::RightButton: button = 2; break;
    case Qt::MiddleButton: button = 4; break;
    default: break;
  }
  if (button == 0 || !onMouseDown) {
    QWidget::mousePressEvent(e);
    return;
  }
  const Qt::KeyboardModifiers m = e->modifiers();
  const int shift = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                    (m & Qt::AltModifier ? 4 : 0);
  const int b = border_ ? 1 : 0;
  const QPointF pos = e->position();
  // Widget pixel 200 with a border is canvas pixel 199, or 2985 twips at 15 per pixel; a press on
  // the left border itself gives -1, so the handler can receive negative places.
  const int px = static_cast<int>(std::floor(pos.x())) - b;
  const int py = static_cast<int>(std::floor(pos.y())) - b;
  onMouseDown(button, shift, static_cast<float>(px * canvas_.TwipsPerPixelX()),
              static_cast<float>(py * canvas_.TwipsPerPixelY()));
}

}  // namespace pluvo
