#pragma once
// The twelve-month animation: January built up on the visible canvas, then
// each later month drawn whole on the hidden buffer and shown at once as
// the visible canvas's background, the December frame staying.
#include <cstdint>

#include "map/draw_map.h"

namespace pluvo {

// picture16 is the visible map canvas, picture12 the buffer. monthIdx runs
// through the months and is left at 13; the caller sets it back to 0.
// Afterwards picture16 draws persistently again, from the December frame.
void AnimateMap(Canvas& picture16, Canvas& picture12, int16_t& monthIdx, int16_t varIndex,
                int16_t colorScheme, const Strips& strips, const MapGeometry& geometry,
                const RegionMaps& maps, DataFiles& files, const NameLists& names);

}  // namespace pluvo
