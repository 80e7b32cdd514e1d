#pragma once
// What the user has chosen in the panels.
#include <cstdint>

namespace pluvo {

struct ViewState {
  int16_t VarIndex = 0;     // monthly variable 0 to 8
  int16_t MonthIdx = 0;     // month 1 to 12, 0 = animation
  int16_t ColorScheme = 0;  // 1 to 3
  int16_t HourVar = 0;      // hourly variable 0 to 7
  int16_t GraphKind = 0;
  int16_t EvalMode = 0;
  int16_t FirstHour = 0;    // first row of the hourly table, 1 to 13
  int16_t PrevLonPos = 0;   // last positions of the coordinate bars
  int16_t PrevLatPos = 0;
};

}  // namespace pluvo
