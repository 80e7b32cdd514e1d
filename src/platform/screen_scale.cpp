#include "platform/screen_scale.h"

#include "platform/rounding.h"

namespace pluvo {

ScreenScale MeasureScreenScale(int widthPx, int heightPx, double dpiX, double dpiY) {
  constexpr double kTwipsPerInch = 1440.0;
  ScreenScale s;
  s.ScrWidth = CLng(widthPx * kTwipsPerInch / dpiX);
  s.ScrHeight = CLng(heightPx * kTwipsPerInch / dpiY);
  s.HorzRes = CInt(widthPx);
  s.VertRes = CInt(heightPx);
  // A zero pixel count divides to infinity or NaN, which CInt reports.
  s.TwipsPerPixelX = CInt(static_cast<double>(s.ScrWidth) / s.HorzRes);
  s.TwipsPerPixelY = CInt(static_cast<double>(s.ScrHeight) / s.VertRes);
  return s;
}

float PixelsToTwips(int pixels, int16_t twipsPerPixel) {
  return static_cast<float>(CInt(static_cast<double>(pixels) * twipsPerPixel));
}

}  // namespace pluvo
