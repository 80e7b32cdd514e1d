#pragma once
// The hourly values of the typical day of the month of the last model run,
// indexed by the clock hour of local solar time 1 to 24 (0 and 25 stay 0).
#include <array>

namespace pluvo {

struct HourlyDay {
  std::array<float, 26> DBT{};  // °C
  std::array<float, 26> RH{};   // %
  std::array<float, 26> VP{};   // hPa
  std::array<float, 26> IRG{};  // W/m²
  std::array<float, 26> IRD{};
  std::array<float, 26> IRB{};
  std::array<float, 26> ILG{};  // klux
  std::array<float, 26> ILD{};
};

}  // namespace pluvo
