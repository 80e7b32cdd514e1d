/*
 * Keeps values for land cells alone, with two index arrays that lead from grid cell to land cell
 * and back, and converts physical values to the stored tenths.
 */
#include "climate_grid.h"

#include <string>

#include "errors.h"
#include "platform/rounding.h"

namespace pluvo::datagen {

std::string_view VariableName(int variable) {
  static constexpr std::string_view kNames[] = {"Tmin", "Tmax", "RH",  "Rain", "Wind",
                                                "RS",   "IRG",  "IRB", "IRD",  "Elev"};
  // The index is not checked: it must be 0 to 9.
  return kNames[variable];
}

void ClimateGrid::SetLand(int gridCols, int gridRows, const std::vector<uint8_t>& land) {
  cols = gridCols;
  rows = gridRows;
  // The two arrays are inverses: cells[landIndex[i]] == i for land cell i, and sea keeps -1.
  landIndex.assign(land.size(), -1);
  cells.clear();
  for (size_t i = 0; i < land.size(); ++i) {
    if (!land[i]) continue;
    landIndex[i] = static_cast<int32_t>(cells.size());
    cells.push_back(static_cast<int32_t>(i));
  }
  // Earlier values are dropped, so SetLand must run before values are stored.
  for (auto& v : monthly) v.assign(cells.size() * kMonths, 0);
  elevation.assign(cells.size(), 0);
}

std::vector<uint8_t> ClimateGrid::LandFlags() const {
  std::vector<uint8_t> land(landIndex.size(), 0);
  for (int32_t g : cells) land[static_cast<size_t>(g)] = 1;
  return land;
}

int16_t ToTenths(double value, std::string_view variable) {
  const auto t = pluvo::TryCInt(value * 10.0);
  if (!t)
    throw DataError(std::string(variable) + ": value " + std::to_string(value) +
                    " does not fit a 16-bit record in tenths");
  return *t;
}

}  // namespace pluvo::datagen
