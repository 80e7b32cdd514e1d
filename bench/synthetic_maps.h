#pragma once
// Region maps for benchmarks: the seven maps of their real sizes, one pixel
// in three land, numbered in raster order as the real maps are, at 15 twips
// per pixel.
#include "location/region_maps.h"
#include "platform/screen_scale.h"

namespace pluvo::bench {

inline RegionMaps SyntheticMaps(int32_t highestCell) {
  RegionMaps maps;
  StoreIndexScale(maps, ScreenScale{});
  int32_t next = 2;
  for (int k = 1; k <= 7; ++k) {
    RegionMap& m = maps.Map[k];
    m.Width = RegionMapWidth(k);
    m.Height = RegionMapHeight(k);
    m.West = RegionWest(k);
    m.North = RegionNorth(k);
    m.Cells.assign(static_cast<size_t>(m.Width * m.Height), 0);
    for (int i = 0; i < m.Width * m.Height; ++i)
      if (i % 3 == 0 && next < highestCell) m.Cells[static_cast<size_t>(i)] = next++;
    ++next;
  }
  maps.HighestCell = next - 1;
  maps.Loaded = true;
  return maps;
}

}  // namespace pluvo::bench
