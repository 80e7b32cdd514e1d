#pragma once
// The screen's size in twips and pixels and the twips per pixel derived from
// them. Every place and size the program sets is a pixel count times this
// scale.
#include <cstdint>

namespace pluvo {

struct ScreenScale {
  // Width and height of the screen in twips. Held in a wider integer so that
  // screens wider than 32767 twips are measured too.
  int32_t ScrWidth = 0;
  int32_t ScrHeight = 0;
  int16_t HorzRes = 0;  // pixels across
  int16_t VertRes = 0;  // pixels down
  int16_t TwipsPerPixelX = 15;
  int16_t TwipsPerPixelY = 15;
};

// Measures the scale of a screen of widthPx x heightPx pixels whose logical
// resolution is dpiX x dpiY dots per inch (1440 twips per inch): the size in
// twips is rounded half to even, and each quotient twips / pixels is formed
// in double precision and rounded half to even to a 16-bit integer.
ScreenScale MeasureScreenScale(int widthPx, int heightPx, double dpiX, double dpiY);

// A place in twips for a whole number of pixels on one axis; the product is
// formed as a 16-bit integer, as the layout does. Throws OverflowError when
// the product leaves the 16-bit range.
float PixelsToTwips(int pixels, int16_t twipsPerPixel);

}  // namespace pluvo
