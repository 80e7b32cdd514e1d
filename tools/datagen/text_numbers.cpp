/*
 * Converts a whole text field to a finite double, or returns nullopt.
 */
#include "text_numbers.h"

#include <charconv>
#include <cmath>

namespace pluvo::datagen {

std::optional<double> ParseNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
  // from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double v = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Rejects trailing text such as "12abc", where parsing stops at the a, and "inf" or "nan", which
  // from_chars accepts.
  if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

}  // namespace pluvo::datagen
