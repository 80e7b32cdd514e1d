#pragma once
// The colour-scheme stepper runs from 0 to 4 so that both arrows always
// move; the two ends stand for a wrap to the other end of schemes 1 to 3.
#include <cstdint>

namespace pluvo {

inline constexpr int16_t kFirstColorScheme = 1;
inline constexpr int16_t kLastColorScheme = 3;

// The scheme a stepper value stands for: 0 gives 3, 4 gives 1, 1 to 3 stay.
inline int16_t WrapColorScheme(int16_t value) {
  if (value == kFirstColorScheme - 1) return kLastColorScheme;
  if (value == kLastColorScheme + 1) return kFirstColorScheme;
  return value;
}

}  // namespace pluvo
