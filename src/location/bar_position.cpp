/*
 * Converts between degrees and bar positions, six cells to a degree.
 */
#include "location/bar_position.h"

#include "platform/rounding.h"

namespace pluvo {

namespace {
constexpr double kHalfCell = 5.0 / 60.0;
}

std::optional<int16_t> CoordToBar(float c) {
  const double v = c;
  // At a cell centre, 0.25 gives (0.25 - 0.0833) * 6 + 1 = 2, and BarToCoord(2) returns 0.25.
  if (v > 0) return TryCInt((v - kHalfCell) * 6 + 1);
  if (v < 0) return TryCInt((v + kHalfCell) * 6 - 1);
  return std::nullopt;
}

float BarToCoord(int16_t p) {
  if (p > 0) return static_cast<float>((p - 1) / 6.0 + kHalfCell);
  if (p < 0) return static_cast<float>((p + 1) / 6.0 - kHalfCell);
  return 0.0f;
}

}  // namespace pluvo
