#pragma once
// The location picker: the coordinate captions, the marker on the world map,
// the marker-and-lookup routine the coordinate bars run, and the world-map
// click.
#include <QString>
#include <cstdint>
#include <optional>

#include "location/data_files.h"
#include "location/location.h"
#include "location/map_geometry.h"
#include "location/region_maps.h"
#include "platform/canvas.h"

namespace pluvo {

// "Longitude: 47.917 West" / "... East"; "Latitude: 22.083 South" / "... North".
QString LonCaption(float curLon);
QString LatCaption(float curLat);

// Clears picture4 and draws the marker round (selLon, selLat) in invert
// mode: four arms with a gap in the middle and two circles of 6 and 12
// pixels; a pixel that two strokes cover shows its own colour again. The
// drawing mode is back to copying afterwards.
void DrawMarker(Canvas& picture4, const MapGeometry& g, float selLon, float selLat);

// The working copy from the selected location, the marker, and FindCell.
// The caller then sets Command1 from loc.NoData.
void MarkPlace(Location& loc, Canvas& picture4, const MapGeometry& g, const RegionMaps& maps,
               DataFiles& files);

// A world-map click at (X, Y) twips: accepted inside the frame interior
// (longitudes -180 to 180, latitudes -60 to 90); then the bar position of
// each coordinate, none where the coordinate is 0 (that bar stays).
struct MapClick {
  bool Accepted = false;
  std::optional<int16_t> LonPos, LatPos;
};
MapClick WorldMapClick(const MapGeometry& g, float X, float Y);

}  // namespace pluvo
