#include "platform/rounding.h"

#include <charconv>
#include <cmath>
#include <string>

namespace pluvo {

namespace {

// Shortest text that reads back as the same double, for error messages.
std::string ValueText(double x) {
  char buf[64];
  const bool plain = std::isfinite(x) && std::fabs(x) < 1e16;
  auto res = plain ? std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed)
                   : std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, res.ptr);
}

[[noreturn]] void Overflow(double x, const char* target) {
  throw OverflowError("Overflow: " + ValueText(x) + " does not fit in a " + target);
}

}  // namespace

double RoundHalfEven(double x) {
  // Done by hand rather than with nearbyint, so that the floating-point
  // rounding mode in force cannot change the result.
  if (!std::isfinite(x)) return x;
  const double lower = std::floor(x);
  const double diff = x - lower;  // exact for every double
  if (diff < 0.5) return lower;
  if (diff > 0.5) return lower + 1.0;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

std::optional<int16_t> TryCInt(double x) {
  const double r = RoundHalfEven(x);
  if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;  // NaN fails too
  return static_cast<int16_t>(r);
}

int16_t CInt(double x) {
  if (auto v = TryCInt(x)) return *v;
  Overflow(x, "16-bit integer");
}

int32_t CLng(double x) {
  const double r = RoundHalfEven(x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) Overflow(x, "32-bit integer");
  return static_cast<int32_t>(r);
}

}  // namespace pluvo
