/*
 * Turns the screen measures in a ScreenScale into panel sizes and centred panel positions, all in
 * twips.
 */
#include "app/core/layout.h"

namespace pluvo {

float CentredLeft(const ScreenScale& s, double panelWidthTwips) {
  return static_cast<float>((static_cast<double>(s.ScrWidth) - panelWidthTwips) / 2.0);
}

// Dividing by 3 leaves one third of the spare height above: 9000 - 6000 gives 1000.
float CentredTop(const ScreenScale& s, double panelHeightTwips) {
  return static_cast<float>((static_cast<double>(s.ScrHeight) - panelHeightTwips) / 3.0);
}

double PlacedPanelWidthTwips(const ScreenScale& s) {
  return static_cast<double>(PixelsToTwips(kPanelWidthPx, s.TwipsPerPixelX));
}

double PlacedPanelHeightTwips(const ScreenScale& s) {
  return static_cast<double>(PixelsToTwips(kPanelHeightPx, s.TwipsPerPixelY));
}

}  // namespace pluvo
