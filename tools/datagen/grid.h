#pragma once
// The 10' grid, the regions of the seven index maps and the cell numbers.
// Row 0 of the grid is centred at 89°55' N and column 0 at 179°55' W; rows
// run south to 59°55' S, so the grid is that of the 10' sources.
#include <cstdint>
#include <vector>

namespace pluvo::datagen {

constexpr int kGridCols = 2160;
constexpr int kGridRows = 900;
constexpr int kFirstDataRow = 38;  // centred at 83°35' N
constexpr int kLastDataRow = 894;  // centred at 59°05' S
constexpr int kMonths = 12;

// Centre of a grid row or column in degrees.
double RowLat(int row);
double ColLon(int col);
// Row or column whose cell holds the latitude or longitude (longitudes wrap).
int LatRow(double lat);
int LonCol(double lon);

// One index map: its first column and row on the grid and its size.
struct MapArea {
  int westCol = 0;
  int northRow = 0;
  int width = 0;
  int height = 0;
};

// A grid and the maps laid on it; the standard one is the program's, tests
// lay small ones on small grids.
struct GridLayout {
  int cols = kGridCols;
  int rows = kGridRows;
  std::vector<MapArea> regions;
};

GridLayout StandardLayout();

// Whether any map of the layout covers the grid cell.
bool Covered(const GridLayout& layout, int row, int col);

// A map's numbers: pixel (x, y) is numbers[y * width + x], 0 = no data.
struct NumberedMap {
  MapArea area;
  std::vector<int32_t> numbers;
  int32_t first = 0;  // first number of the map
  int32_t last = 0;   // last number given (first - 1 when the map has no land)
  int64_t count = 0;  // numbered pixels
};

struct Numbering {
  std::vector<NumberedMap> maps;
  int32_t highest = 0;  // highest cell number of all maps
};

// Numbers the land pixels of each map in raster order: map 1 from 2, each
// next map from two above the last number of the map before. land is a
// grid of rows x cols flags, row by row.
Numbering NumberCells(const GridLayout& layout, const std::vector<uint8_t>& land);

// Record (counted from 1) of cell c, month m (1 to 12) in a monthly file.
constexpr int64_t MonthlyRecord(int32_t cell, int month) {
  return (static_cast<int64_t>(cell) - 1) * kMonths + month;
}

}  // namespace pluvo::datagen
