#pragma once
// Placing widgets in twips: left, top, width and height in twips of the
// container are turned into whole pixels with the scale of each axis.
#include <QWidget>
#include <cstdint>

namespace pluvo {

// Twips to a whole pixel, rounding to the nearest (a half goes up).
int TwipsToPx(double twips, int16_t twipsPerPixel);

void SetTwipsLeft(QWidget* w, double twips, int16_t tppX);
void SetTwipsTop(QWidget* w, double twips, int16_t tppY);
void SetTwipsWidth(QWidget* w, double twips, int16_t tppX);
void SetTwipsHeight(QWidget* w, double twips, int16_t tppY);

}  // namespace pluvo
