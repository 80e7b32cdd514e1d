/*
 * Converts between degrees and 10' grid positions, lays out the map regions and numbers their land
 * cells.
 */
#include "grid.h"

#include <cmath>

namespace pluvo::datagen {

double RowLat(int row) { return 90.0 - (row + 0.5) / 6.0; }
double ColLon(int col) { return -180.0 + (col + 0.5) / 6.0; }

// The result is not limited to the grid, so callers must check the range.
int LatRow(double lat) { return static_cast<int>(std::floor((90.0 - lat) * 6.0)); }

// Longitude 180 gives 2160, which wraps to column 0.
int LonCol(double lon) {
  int col = static_cast<int>(std::floor((lon + 180.0) * 6.0)) % kGridCols;
  return col < 0 ? col + kGridCols : col;
}

GridLayout StandardLayout() {
  // Columns 525 and 526 (92°25' W, 92°15' W) lie in both map 1 and map 2.
  GridLayout layout;
  // Each entry is west column, north row, width and height. The order sets the map numbers and
  // with them all cell numbers.
  layout.regions = {
      {0, 38, 527, 427},    {525, 38, 545, 427},   {1070, 38, 545, 427},  {1615, 38, 545, 427},
      {525, 465, 545, 430}, {1070, 465, 545, 430}, {1615, 465, 545, 430},
  };
  return layout;
}

bool Covered(const GridLayout& layout, int row, int col) {
  for (const MapArea& r : layout.regions) {
    if (col >= r.westCol && col < r.westCol + r.width && row >= r.northRow &&
        row < r.northRow + r.height)
      return true;
  }
  return false;
}

// A land cell in two overlapping maps gets a number in each. If map 1 has three land cells they
// are 2, 3 and 4, and map 2 starts at 6.
Numbering NumberCells(const GridLayout& layout, const std::vector<uint8_t>& land) {
  Numbering out;
  int32_t next = 2;
  for (const MapArea& area : layout.regions) {
    NumberedMap map;
    map.area = area;
    map.first = next;
    map.numbers.assign(static_cast<size_t>(area.width) * area.height, 0);
    int32_t n = next;
    for (int y = 0; y < area.height; ++y) {
      const size_t gridRow = static_cast<size_t>(area.northRow + y) * layout.cols;
      for (int x = 0; x < area.width; ++x) {
        if (land[gridRow + area.westCol + x]) {
          map.numbers[static_cast<size_t>(y) * area.width + x] = n++;
          ++map.count;
        }
      }
    }
    // For a map without land this is first - 1, so the next map starts one number higher and
    // highest stays as it was.
    map.last = n - 1;
    if (map.count > 0) out.highest = map.last;
    next = map.last + 2;
    out.maps.push_back(std::move(map));
  }
  return out;
}

}  // namespace pluvo::datagen
