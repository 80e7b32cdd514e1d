#include "platform/number_format.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace pluvo {

namespace {

struct Pattern {
  int decimals = 0;
  std::string_view blanks;
};

// "0", optionally "." and one or more "0", then only blanks.
Pattern ParsePattern(std::string_view pattern) {
  Pattern p;
  size_t i = 0;
  bool ok = i < pattern.size() && pattern[i] == '0';
  ++i;
  if (ok && i < pattern.size() && pattern[i] == '.') {
    ++i;
    while (i < pattern.size() && pattern[i] == '0') {
      ++p.decimals;
      ++i;
    }
    ok = p.decimals > 0;
  }
  p.blanks = ok ? pattern.substr(i) : std::string_view{};
  if (ok && p.blanks.find_first_not_of(' ') != std::string_view::npos) ok = false;
  if (!ok) throw std::invalid_argument("FormatNumber: unsupported pattern \"" + std::string(pattern) + "\"");
  return p;
}

// Adds one to a string of decimal digits, growing it on a carry out.
void Increment(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

QString FormatNumber(double value, std::string_view pattern) {
  const Pattern p = ParsePattern(pattern);
  const QString blanks = QString::fromLatin1(p.blanks.data(), static_cast<qsizetype>(p.blanks.size()));
  // Not a number or infinite: a marker text instead of digits, so that a
  // label never shows garbage and nothing crashes.
  if (std::isnan(value)) return QStringLiteral("NaN") + blanks;
  if (std::isinf(value)) return (value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf")) + blanks;

  // Fifteen significant digits, locale-free: d.dddddddddddddde±x.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
  const size_t ePos = sci.find('e');
  std::string sig;
  sig.reserve(15);
  for (size_t i = 0; i < ePos; ++i)
    if (sci[i] != '.') sig.push_back(sci[i]);
  int exp10 = 0;
  std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exp10);

  // The digits of |value| * 10^decimals, rounded half away from zero on the
  // decimal digits.
  const long keep = static_cast<long>(exp10) + 1 + p.decimals;
  const long nSig = static_cast<long>(sig.size());
  std::string digits;
  if (keep >= nSig) {
    digits = sig + std::string(static_cast<size_t>(keep - nSig), '0');
  } else if (keep >= 0) {
    digits = sig.substr(0, static_cast<size_t>(keep));
    if (sig[static_cast<size_t>(keep)] >= '5') Increment(digits);
  }
  const size_t first = digits.find_first_not_of('0');
  digits = first == std::string::npos ? std::string() : digits.substr(first);

  const size_t width = static_cast<size_t>(p.decimals) + 1;
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  if (p.decimals > 0) digits.insert(digits.size() - static_cast<size_t>(p.decimals), 1, '.');
  // The sign stays on a negative value that rounds to zero, but not on -0.
  if (value < 0) digits.insert(digits.begin(), '-');
  return QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size())) + blanks;
}

}  // namespace pluvo
