#pragma once
// Conversions to integers as the program's arithmetic needs them: to the
// nearest integer with a half going to the even neighbour (14.5 -> 14,
// 15.5 -> 16, -2.5 -> -2). A value outside the target's range, or not a
// number, is an overflow error, never undefined behaviour.
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace pluvo {

// Thrown where a conversion overflows; what() names the value.
class OverflowError : public std::overflow_error {
 public:
  using std::overflow_error::overflow_error;
};

// Nearest integer, half to even, as a double (no range check).
double RoundHalfEven(double x);

// Half to even into a 16-bit integer; std::nullopt when out of range or NaN.
std::optional<int16_t> TryCInt(double x);
// Half to even into a 16-bit integer; throws OverflowError when out of range.
int16_t CInt(double x);
// Half to even into a 32-bit integer; throws OverflowError when out of range.
int32_t CLng(double x);

}  // namespace pluvo
