/*
 * Turns twips into whole pixels and applies them to one side of a widget at a time, leaving its
 * other coordinate or dimension as it is.
 */
#include "platform/ui/placement.h"

#include <algorithm>
#include <cmath>

namespace pluvo {

int TwipsToPx(double twips, int16_t twipsPerPixel) {
  // At 15 twips per pixel, 22 twips give 1 and 23 give 2; a scale below 1 counts as 1, so nothing
  // is divided by zero.
  const double v = std::floor(twips / std::max<int16_t>(twipsPerPixel, 1) + 0.5);
  // Clamping does not remove NaN, and converting it to int is undefined.
  if (std::isnan(v)) return 0;
  constexpr double kLimit = 1 << 24;  // far beyond any screen
  return static_cast<int>(std::clamp(v, -kLimit, kLimit));
}

namespace {

// A widget of fixed size (a picture box) keeps it fixed at the new size.
void SetWidthPx(QWidget* w, int px) {
  px = std::max(px, 0);
  // Equal limits mark a fixed width, which resize alone could not change.
  if (w->minimumWidth() == w->maximumWidth())
    w->setFixedWidth(px);
  else
    w->resize(px, w->height());
}

void SetHeightPx(QWidget* w, int px) {
  px = std::max(px, 0);
  if (w->minimumHeight() == w->maximumHeight())
    w->setFixedHeight(px);
  else
    w->resize(w->width(), px);
}

}  // namespace

void SetTwipsLeft(QWidget* w, double twips, int16_t tppX) { w->move(TwipsToPx(twips, tppX), w->y()); }
void SetTwipsTop(QWidget* w, double twips, int16_t tppY) { w->move(w->x(), TwipsToPx(twips, tppY)); }
void SetTwipsWidth(QWidget* w, double twips, int16_t tppX) { SetWidthPx(w, TwipsToPx(twips, tppX)); }
void SetTwipsHeight(QWidget* w, double twips, int16_t tppY) { SetHeightPx(w, TwipsToPx(twips, tppY)); }

}  // namespace pluvo
