/*
 * Converts the map's pixel layout into twips, then samples the sea colour at the frame corner
 * those values give, so StoreMapGeometry has to run before ReadSeaColor.
 */
#include "location/map_geometry.h"

namespace pluvo {

void StoreMapGeometry(MapGeometry& g, const ScreenScale& scale) {
  const int16_t tx = scale.TwipsPerPixelX;
  const int16_t ty = scale.TwipsPerPixelY;
  // The halves can make these products fractional: at 15 twips, 1.5 x 15 = 22.5.
  g.MapScaleX = static_cast<float>(1.5 * tx);
  g.MapScaleY = static_cast<float>(1.5 * ty);
  g.MapOrgX = static_cast<float>(299.5 * tx);
  g.MapOrgY = static_cast<float>(147.5 * ty);
  // The frame values are whole pixel counts, multiplied as 16-bit integers.
  g.MapLeft = PixelsToTwips(30, tx);
  g.MapRight = PixelsToTwips(569, tx);
  g.MapTop = PixelsToTwips(13, ty);
  g.MapBottom = PixelsToTwips(237, ty);
}

void ReadSeaColor(MapGeometry& g, const Canvas& picture4) {
  g.SeaColor = picture4.Point(g.MapLeft, g.MapTop);
}

}  // namespace pluvo
