#pragma once
// A scroll bar whose change handler runs at once, also for a value the
// program sets, before the assignment returns, and may re-enter (tracking is
// off, so a drag reports on release). Setting the value it already has
// raises nothing.
#include <QScrollBar>
#include <functional>

namespace pluvo {

class ScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  ScrollBar(Qt::Orientation o, QWidget* parent, int min, int max, int smallStep, int largeStep,
            int value);
  std::function<void()> onChange;
};

}  // namespace pluvo
