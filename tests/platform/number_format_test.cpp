/*
 * Checks the text FormatNumber gives for a value and a pattern made of a zero, optional decimals
 * and trailing blanks. One table of cases runs twice, first under the default locale and then with
 * German set as the Qt and, where installed, the C locale. Separate tests cover rejected patterns
 * and values that are not finite.
 */
#include "platform/number_format.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace pluvo {
namespace {

struct FormatCase {
  double value;
  const char* pattern;
  const char* text;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show a parameter;
// without it the struct would be printed as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.value << " \"" << c.pattern << "\"";
}

// Rounding works on the decimal digits of the value, not on its exact binary value: 1.005 is
// stored slightly below 1.005, yet "0.00" must give 1.01. A negative value that rounds to zero
// keeps its sign, so -0.04 gives -0.0, while negative zero itself gives 0.0.
const FormatCase kFormatCases[] = {
    // Halves go away from zero, on the decimal digits.
    {2.5, "0", "3"},
    {-2.5, "0", "-3"},
    {12.5, "0", "13"},
    {3.5, "0", "4"},
    {2.4999, "0", "2"},
    {0.125, "0.00", "0.13"},
    {1.005, "0.00", "1.01"},
    {2.675, "0.00", "2.68"},
    {0.0005, "0.000", "0.001"},
    {-0.0005, "0.000", "-0.001"},
    {0.15, "0.0", "0.2"},
    {0.45, "0.0", "0.5"},
    // Carries.
    {9.96, "0.0", "10.0"},
    {99.5, "0", "100"},
    {-9.9996, "0.000", "-10.000"},
    {0.95, "0", "1"},
    {0.5, "0", "1"},
    {0.4, "0", "0"},
    // Signs at zero.
    {0.0, "0.0", "0.0"},
    {-0.0, "0.0", "0.0"},
    {-0.04, "0.0", "-0.0"},
    {-0.4, "0", "-0"},
    {-1e-20, "0.00", "-0.00"},
    // Leading zero and padding of decimals.
    {0.083, "0.000", "0.083"},
    {7.0, "0.000", "7.000"},
    {47.916666, "0.000", "47.917"},
    {22.083333, "0.000 ", "22.083 "},
    // Large values and 15 significant digits.
    {12345.678, "0.0", "12345.7"},
    {1234567890123.4567, "0.00", "1234567890123.46"},
    {1e20, "0", "100000000000000000000"},
    {0.1 + 0.2, "0.000", "0.300"},
    {1.0000000000000002, "0.0", "1.0"},
    {1e-300, "0.0", "0.0"},
    // Trailing blanks are copied.
    {5.0, "0 ", "5 "},
    {5.0, "0  ", "5  "},
    {-5.0, "0   ", "-5   "},
    {12.34, "0.0  ", "12.3  "},
    {12.35, "0.0   ", "12.4   "},
    {1.234, "0.00  ", "1.23  "},
    {1.0, "0.000 ", "1.000 "},
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, FormatsHalfAwayFromZero) {
  const auto& c = GetParam();
  EXPECT_EQ(FormatNumber(c.value, c.pattern).toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, FormatNumberTest, ::testing::ValuesIn(kFormatCases));

// The text must not follow the user's locale: the clipboard texts are
// comma-separated, so a decimal comma would break them.
class FormatNumberLocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // A null locale only queries the current setting. The returned string may be overwritten by
    // later setlocale calls, hence the copy into savedC_ before the next one.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    savedC_ = old ? old : "C";
    haveCLocale_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
                   std::setlocale(LC_NUMERIC, "de_DE") != nullptr;
  }
  // Both locales are process-wide, so leaving them German would affect tests that run afterwards.
  void TearDown() override {
    QLocale::setDefault(saved_);
    std::setlocale(LC_NUMERIC, savedC_.c_str());
  }
  QLocale saved_;
  std::string savedC_;
  bool haveCLocale_ = false;
};

TEST_F(FormatNumberLocaleTest, KeepsThePointUnderAGermanLocale) {
  if (!haveCLocale_) std::cout << "[ note ] no de_DE C locale here; only the Qt locale is German\n";
  for (const auto& c : kFormatCases)
    EXPECT_EQ(FormatNumber(c.value, c.pattern).toStdString(), c.text) << c.value << " " << c.pattern;
}

// A pattern needs exactly one zero before the point and at least one after it if there is a point;
// blanks may only come last. So "00", "0." and " 0" all throw.
TEST(FormatNumberPatternTest, RejectsUnknownPatterns) {
  for (const char* p : {"", "#", "0.", "0.0x", "00", ".0", "0,0", " 0", "0.0 0"})
    EXPECT_THROW(FormatNumber(1.0, p), std::invalid_argument) << '"' << p << '"';
}

// The marker replaces the digits, but the pattern's trailing blanks are still added: "0 " turns
// minus infinity into "-Inf " with one blank.
TEST(FormatNumberPatternTest, ShowsMarkersForInfinityAndNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FormatNumber(inf, "0.0").toStdString(), "Inf");
  EXPECT_EQ(FormatNumber(-inf, "0 ").toStdString(), "-Inf ");
  EXPECT_EQ(FormatNumber(std::nan(""), "0.00  ").toStdString(), "NaN  ");
}

}  // namespace
}  // namespace pluvo
