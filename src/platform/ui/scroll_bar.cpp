#include "platform/ui/scroll_bar.h"

namespace pluvo {

ScrollBar::ScrollBar(Qt::Orientation o, QWidget* parent, int min, int max, int smallStep,
                     int largeStep, int value)
    : QScrollBar(o, parent) {
  setTracking(false);
  setRange(min, max);
  setSingleStep(smallStep);
  setPageStep(largeStep);
  setValue(value);  // before connecting: the start value raises no change
  // Direct connection: the handler runs inside setValue, nested if it sets
  // the value again.
  connect(this, &QAbstractSlider::valueChanged, this, [this] {
    if (onChange) onChange();
  });
}

}  // namespace pluvo
