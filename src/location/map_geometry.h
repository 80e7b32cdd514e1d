#pragma once
// The world-map projection shared by the location picker and the monthly
// map: 1.5 pixels per degree, longitude 0 at pixel x 299.5, latitude 0 at
// pixel y 147.5, the frame interior x 30 to 569 and y 13 to 237; all held in
// screen twips.
#include "platform/canvas.h"
#include "platform/screen_scale.h"

namespace pluvo {

struct MapGeometry {
  float MapScaleX = 0, MapScaleY = 0;  // twips per degree
  float MapOrgX = 0, MapOrgY = 0;      // twips of longitude 0 and latitude 0
  float MapLeft = 0, MapRight = 0, MapTop = 0, MapBottom = 0;  // frame interior
  double SeaColor = 0;  // the world map's colour at (MapLeft, MapTop)
};

void StoreMapGeometry(MapGeometry& g, const ScreenScale& scale);

// SeaColor = the colour of picture4 at (MapLeft, MapTop); to be read before
// anything is drawn on it.
void ReadSeaColor(MapGeometry& g, const Canvas& picture4);

}  // namespace pluvo
