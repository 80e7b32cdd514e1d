#include "location/region_maps.h"

#include "platform/rounding.h"

namespace pluvo {

int32_t CellLookup(const RegionMaps& maps, float lon, float lat) {
  if (!maps.Loaded || !(maps.IdxScaleX > 0) || !(maps.IdxScaleY > 0)) return 0;

  // The last region whose north-west corner (half a cell beyond its first
  // column and row) lies west of and north of the location.
  constexpr double kHalfCell = 1.0 / 12.0;
  int k = 0;
  for (int r = 1; r <= 7; ++r) {
    if (double{lon} >= double{RegionWest(r)} - kHalfCell &&
        double{lat} <= double{RegionNorth(r)} + kHalfCell) {
      k = r;
    }
  }
  if (k == 0) return 0;

  // The pixel's place in screen twips, in single precision, then the
  // nearest pixel: for cell centres it lies a few thousandths of a pixel
  // off a whole number, to either side.
  const RegionMap& m = maps.Map[k];
  const float westTwips = maps.IdxScaleX * m.West;
  const float lonTwips = maps.IdxScaleX * lon;
  const float xTwips = lonTwips - westTwips;
  const float northTwips = maps.IdxScaleY * m.North;
  const float latTwips = maps.IdxScaleY * lat;
  const float yTwips = northTwips - latTwips;
  const double x = RoundHalfEven(double{xTwips} / (double{maps.IdxScaleX} / 6.0));
  const double y = RoundHalfEven(double{yTwips} / (double{maps.IdxScaleY} / 6.0));
  if (!(x >= 0 && x < m.Width && y >= 0 && y < m.Height)) return 0;
  return m.Cells[static_cast<size_t>(y) * static_cast<size_t>(m.Width) + static_cast<size_t>(x)];
}

}  // namespace pluvo
