#pragma once
// The colour world map of one monthly variable for one month: 360 x 140
// samples, one per degree, each land sample a 2 x 2 pixel box in the colour
// its value takes on the legend bar, under the bar its nine labelled ticks,
// the title and the month name.
#include <array>
#include <cstdint>

#include "app/core/name_lists.h"
#include "location/data_files.h"
#include "location/map_geometry.h"
#include "location/region_maps.h"
#include "platform/canvas.h"

namespace pluvo {

// The single map and an animation's January carry the map titles; the
// animation's later frames carry their own.
enum class MapTitles { Map, Frame };

// The colour strips of schemes 1 to 3; element 0 unused.
using Strips = std::array<const Canvas*, 4>;

// Clears the canvas and draws the map of variable varIndex (0 to 8, the
// number of its data file) for month monthIdx (1 to 12) in colour scheme
// colorScheme (1 to 3). Each sample's colour is read back from the legend
// bar drawn on this canvas, so it is what the canvas shows, persistent
// drawing on or off. The data file is opened (any open one closed first),
// read and closed again.
//  - varIndex 9 leaves the canvas cleared and opens no file; so does any
//    variable, month or scheme outside those ranges, or a missing strip.
//  - Unusable data files, or a file that cannot be opened: the frame,
//    legend and titles are drawn, no sample. A record that cannot be read
//    (a file shorter than the cell needs): that sample is skipped.
// Reads no location and writes none.
void DrawMap(Canvas& canvas, int16_t varIndex, int16_t monthIdx, int16_t colorScheme,
             const Strips& strips, const MapGeometry& geometry, const RegionMaps& maps,
             DataFiles& files, const NameLists& names, MapTitles titles = MapTitles::Map);

// The same map with the frame titles, on the animation's buffer canvas.
inline void DrawMapFrame(Canvas& picture12, int16_t varIndex, int16_t monthIdx,
                         int16_t colorScheme, const Strips& strips, const MapGeometry& geometry,
                         const RegionMaps& maps, DataFiles& files, const NameLists& names) {
  DrawMap(picture12, varIndex, monthIdx, colorScheme, strips, geometry, maps, files, names,
          MapTitles::Frame);
}

}  // namespace pluvo
