#pragma once
// The zoom map: the 29 x 29 cells round the selected cell, green where a
// cell has data and cyan where not, and the click that picks one of them.
#include <cstdint>

#include "location/location.h"
#include "location/region_maps.h"
#include "platform/canvas.h"
#include "platform/screen_scale.h"

namespace pluvo {

struct ZoomGeometry {
  // Screen twips: the clickable area (pixels x 11 to 243, y 30 to 262), the
  // middle cell's centre (127, 146) and 48 pixels per degree.
  int16_t ZoomLeft = 0, ZoomRight = 0, ZoomTop = 0, ZoomBottom = 0;
  int16_t ZoomCenterX = 0, ZoomCenterY = 0;
  int16_t ZoomScaleX = 0, ZoomScaleY = 0;
  float ZoomLon = 0, ZoomLat = 0;  // centre of the map drawn last, degrees
};

inline constexpr ColorValue kZoomLand = 0x00C000;   // RGB(0, 192, 0)
inline constexpr ColorValue kZoomWater = 0xFFFF00;  // RGB(0, 255, 255)

void StoreZoomGeometry(ZoomGeometry& z, const ScreenScale& scale);

// Draws the map round loc's selected location on picture9 and sets ZoomLon
// and ZoomLat; cells beyond longitude +-180 or latitude -60 and 90 are not
// drawn. Leaves loc as it is. The caller copies the picker's two captions.
void DrawZoom(Canvas& picture9, ZoomGeometry& z, const Location& loc, const RegionMaps& maps);

// A click at (X, Y) twips: accepted inside the clickable area on a drawn
// cell; Lon and Lat are then that cell's centre. A click on a grid line goes
// to the cell at an even distance from the middle. The caller sets the bars
// from CoordToBar(Lon) and CoordToBar(Lat), then redraws.
struct ZoomClick {
  bool Accepted = false;
  float Lon = 0, Lat = 0;
};
ZoomClick ZoomMouseDown(const ZoomGeometry& z, const ScreenScale& scale, float X, float Y);

}  // namespace pluvo
