#include "map/animate_map.h"

namespace pluvo {

void AnimateMap(Canvas& picture16, Canvas& picture12, int16_t& monthIdx, int16_t varIndex,
                int16_t colorScheme, const Strips& strips, const MapGeometry& geometry,
                const RegionMaps& maps, DataFiles& files, const NameLists& names) {
  // January goes straight to the screen and is not kept.
  picture16.SetAutoRedraw(false);
  picture16.Cls();
  picture12.Cls();
  monthIdx = 1;
  DrawMap(picture16, varIndex, monthIdx, colorScheme, strips, geometry, maps, files, names);
  // Later months are drawn off screen and shown only when complete; the
  // buffer's own background stays the base picture.
  for (monthIdx = 2; monthIdx <= 12; ++monthIdx) {
    picture12.Cls();
    DrawMapFrame(picture12, varIndex, monthIdx, colorScheme, strips, geometry, maps, files,
                 names);
    picture16.SetBackground(picture12.Image());
  }
  // The persistent image starts from the December frame, which Copy takes.
  picture16.SetAutoRedraw(true);
}

}  // namespace pluvo
