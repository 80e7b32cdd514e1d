#pragma once
// The built data: the land cells of the grid and their stored values, as
// the data files hold them (tenths; whole metres for the elevation).
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "grid.h"

namespace pluvo::datagen {

// The nine monthly variables in the order of the data files PVB0 to PVB8.
enum Variable { kTmin, kTmax, kRH, kRain, kWind, kRS, kIRG, kIRB, kIRD, kMonthlyVariables };

// Short names, as the program's Calculations text gives them; index 9 is
// the elevation.
std::string_view VariableName(int variable);

struct ClimateGrid {
  int cols = kGridCols;
  int rows = kGridRows;
  std::vector<int32_t> landIndex;  // per grid cell (row * cols + col): land cell, or -1
  std::vector<int32_t> cells;      // grid cell of each land cell, in grid order
  std::array<std::vector<int16_t>, kMonthlyVariables> monthly;  // [variable][cell * 12 + m - 1]
  std::vector<int16_t> elevation;                               // per land cell, m

  // Sets the land cells from a grid of flags and sizes the value arrays.
  void SetLand(int gridCols, int gridRows, const std::vector<uint8_t>& land);
  std::vector<uint8_t> LandFlags() const;
  int64_t size() const { return static_cast<int64_t>(cells.size()); }
};

// A value in tenths, rounded half to even; throws a DataError naming the
// variable when it is not a number or does not fit a 16-bit record.
int16_t ToTenths(double value, std::string_view variable);

}  // namespace pluvo::datagen
