#pragma once
// The selected cell's monthly means that the hourly models read.
#include <array>
#include <cstdint>

namespace pluvo {

struct MonthlyMeans {
  // Months 1 to 12; element 0 unused.
  std::array<float, 13> TminM{}, TmaxM{}, RHM{};  // °C, °C, %
  std::array<int16_t, 13> IRGM{}, IRDM{};         // kWh/m² per month, rounded half to even
  bool HasCell = false;                           // false: holds no cell's values
};

}  // namespace pluvo
