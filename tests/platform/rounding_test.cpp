/*
 * Checks rounding to the nearest whole number with halves going to the even neighbour, and the
 * conversions to 16 and 32 bits built on that rule. TryCInt reports a value out of range as
 * nullopt, while CInt and CLng throw OverflowError. In the tables, an empty expected result stands
 * for overflow.
 */
#include "platform/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace pluvo {
namespace {

struct HalfEvenCase {
  double in;
  double out;
};

class RoundHalfEvenTest : public ::testing::TestWithParam<HalfEvenCase> {};

// Zero and negative zero compare equal, so the case -0.5 does not fix the sign of the zero
// returned.
TEST_P(RoundHalfEvenTest, RoundsToNearestAndHalvesToEven) {
  EXPECT_EQ(RoundHalfEven(GetParam().in), GetParam().out) << GetParam().in;
}

// Two cases would catch an implementation that takes the floor of x + 0.5. For 0.49999999999999994
// that sum rounds up to 1.0, giving 1 instead of 0; for 4503599627370497, where doubles are 1
// apart, it rounds to 4503599627370498.
INSTANTIATE_TEST_SUITE_P(Table, RoundHalfEvenTest,
                         ::testing::Values(HalfEvenCase{14.5, 14}, HalfEvenCase{15.5, 16},
                                           HalfEvenCase{-2.5, -2}, HalfEvenCase{-3.5, -4},
                                           HalfEvenCase{0.5, 0}, HalfEvenCase{-0.5, 0},
                                           HalfEvenCase{1.5, 2}, HalfEvenCase{2.4999999, 2},
                                           HalfEvenCase{2.5000001, 3}, HalfEvenCase{-2.6, -3},
                                           HalfEvenCase{0.49999999999999994, 0},
                                           HalfEvenCase{4503599627370497.0, 4503599627370497.0},
                                           HalfEvenCase{7.0, 7.0}));

struct CIntCase {
  double in;
  std::optional<int16_t> out;
};

class TryCIntTest : public ::testing::TestWithParam<CIntCase> {};

// Runs each value through both functions, so they must agree on which values fit and on the
// result.
TEST_P(TryCIntTest, ConvertsWithinSixteenBitsOnly) {
  const auto& c = GetParam();
  EXPECT_EQ(TryCInt(c.in), c.out) << c.in;
  if (c.out) {
    EXPECT_EQ(CInt(c.in), *c.out);
  } else {
    EXPECT_THROW(CInt(c.in), OverflowError) << c.in;
  }
}

// The range applies to the rounded value. 32767.5 goes to the even 32768 and overflows, but
// -32768.5 goes to -32768 and still fits; -32768.500001 is past the half and becomes -32769.
INSTANTIATE_TEST_SUITE_P(
    Table, TryCIntTest,
    ::testing::Values(CIntCase{14.5, 14}, CIntCase{15.5, 16}, CIntCase{-2.5, -2},
                      CIntCase{32767.0, 32767}, CIntCase{32767.4, 32767},
                      CIntCase{32767.5, std::nullopt}, CIntCase{32768.0, std::nullopt},
                      CIntCase{-32768.0, -32768}, CIntCase{-32768.5, -32768},
                      CIntCase{-32768.500001, std::nullopt}, CIntCase{-32769.0, std::nullopt},
                      CIntCase{1e300, std::nullopt},
                      CIntCase{std::numeric_limits<double>::quiet_NaN(), std::nullopt},
                      CIntCase{std::numeric_limits<double>::infinity(), std::nullopt},
                      CIntCase{-std::numeric_limits<double>::infinity(), std::nullopt}));

struct CLngCase {
  double in;
  std::optional<int32_t> out;
};

class CLngTest : public ::testing::TestWithParam<CLngCase> {};

TEST_P(CLngTest, ConvertsWithinThirtyTwoBitsOnly) {
  const auto& c = GetParam();
  if (c.out) {
    EXPECT_EQ(CLng(c.in), *c.out) << c.in;
  } else {
    EXPECT_THROW(CLng(c.in), OverflowError) << c.in;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CLngTest,
    ::testing::Values(CLngCase{28800.0, 28800}, CLngCase{40000.5, 40000}, CLngCase{40001.5, 40002},
                      CLngCase{-2.5, -2}, CLngCase{2147483647.0, 2147483647},
                      CLngCase{2147483647.5, std::nullopt}, CLngCase{-2147483648.5, -2147483647 - 1},
                      CLngCase{-2147483649.0, std::nullopt},
                      CLngCase{std::numeric_limits<double>::quiet_NaN(), std::nullopt}));

// The message must hold the value as passed in, before rounding, and in plain digits: 5e9 has to
// appear as 5000000000, not with an exponent.
TEST(OverflowErrorTest, NamesTheValue) {
  try {
    CInt(40000.25);
    // Reached only if CInt returns; FAIL records the failure and leaves the test by return, so the
    // handler below does not see it.
    FAIL() << "no overflow";
  } catch (const OverflowError& e) {
    EXPECT_NE(std::string(e.what()).find("40000.25"), std::string::npos) << e.what();
  }
  try {
    CLng(5e9);
    FAIL() << "no overflow";
  } catch (const OverflowError& e) {
    EXPECT_NE(std::string(e.what()).find("5000000000"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace pluvo
