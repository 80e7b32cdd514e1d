// The irradiation estimates: extraterrestrial irradiation day by day, the
// clearness index, the diffuse fraction's two branches and the month's split.
#include "irradiation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace pluvo::datagen;

namespace {

constexpr double kPi = std::numbers::pi;

TEST(Calendar, DaysFirstAndMiddleDays) {
  EXPECT_EQ(MonthDays(2), 28);
  EXPECT_EQ(FirstDayOfMonth(1), 1);
  EXPECT_EQ(FirstDayOfMonth(3), 60);
  EXPECT_EQ(FirstDayOfMonth(12), 335);
  EXPECT_EQ(MiddleDayOfMonth(1), 16);  // 1 + 31/2
  EXPECT_EQ(MiddleDayOfMonth(2), 46);  // 32 + 14
  // Half of a month is an integer division, so 31 days count as 15: 335 + 15 = 350. The December
  // comments below use this same day 350.
  EXPECT_EQ(MiddleDayOfMonth(12), 350);
}

TEST(Extraterrestrial, DeclinationOfCooper) {
  // A sine taken at a full turn leaves a rounding residue in floating point, hence a tolerance and
  // not equality with 0.
  EXPECT_NEAR(Declination(81), 0.0, 1e-12 + 0.0);  // 284 + 81 = 365
  // 456 is 284 + 172. Declination returns radians, so the result is turned into degrees before it
  // is compared with 23.45.
  EXPECT_NEAR(Declination(172) * 180 / kPi, 23.45 * std::sin(2 * kPi * 456 / 365), 1e-12);
}

TEST(Extraterrestrial, AtTheEquatorInMarch) {
  // At latitude 0 the sunset hour angle is pi/2 on every day, so
  // H0 = (24/pi) 1.367 (1 + 0.033 cos(2 pi n/365)) cos(delta); summed over
  // days 60 to 90.
  double expected = 0;
  // Both ends count: days 60 to 90 are the 31 days of March.
  for (int n = 60; n <= 90; ++n) {
    const double delta = 23.45 * kPi / 180 * std::sin(2 * kPi * (284 + n) / 365);
    expected += 24 / kPi * 1.367 * (1 + 0.033 * std::cos(2 * kPi * n / 365)) * std::cos(delta);
  }
  EXPECT_NEAR(MonthlyExtraterrestrial(0, 3), expected, 1e-9);
  // The sum above repeats the formula; this fixed figure also catches a constant changed alike in
  // both places.
  EXPECT_NEAR(MonthlyExtraterrestrial(0, 3), 325.731541039, 1e-6);
  EXPECT_NEAR(DailyExtraterrestrial(0, 80), 10.509173114, 1e-6);
}

// At 70° N, -tan(latitude) tan(declination) is about 1.19 on day 350 and -1.19 on day 172. An
// arccosine has no value there, so the hour angle has to stop at 0 and at pi. December must then
// sum to exactly 0.
TEST(Extraterrestrial, PolarNightIsZeroAndMidnightSunCounted) {
  EXPECT_EQ(MonthlyExtraterrestrial(70, 12), 0.0);
  EXPECT_DOUBLE_EQ(SunsetHourAngle(70 * kPi / 180, Declination(350)), 0.0);
  EXPECT_DOUBLE_EQ(SunsetHourAngle(70 * kPi / 180, Declination(172)), kPi);
  EXPECT_NEAR(MonthlyExtraterrestrial(70, 6), 351.123316953, 1e-6);
}

TEST(ClearnessIndex, AkinogluAndEcevit) {
  EXPECT_DOUBLE_EQ(ClearnessIndex(0.5), 0.4975);  // 0.145 + 0.4225 - 0.07
  EXPECT_DOUBLE_EQ(ClearnessIndex(0.0), 0.145);
  EXPECT_NEAR(ClearnessIndex(1.0), 0.71, 1e-15);
}

// sunsetDeg is in degrees, unlike the radians that SunsetHourAngle returns.
struct KdCase {
  double kt, sunsetDeg, expected;
};

class DiffuseFractionBranches : public ::testing::TestWithParam<KdCase> {};

TEST_P(DiffuseFractionBranches, ErbsKleinAndDuffie) {
  EXPECT_NEAR(DiffuseFraction(GetParam().kt, GetParam().sunsetDeg), GetParam().expected, 1e-12);
}

// 1.391 - 1.78 + 1.04725 - 0.267125 = 0.391125;
// 1.311 - 1.511 + 0.85675 - 0.227625 = 0.429125.
INSTANTIATE_TEST_SUITE_P(Table, DiffuseFractionBranches,
                         ::testing::Values(KdCase{0.5, 60.0, 0.391125},
                                           KdCase{0.5, 81.4, 0.391125},  // the limit itself
                                           KdCase{0.5, 81.5, 0.429125},
                                           KdCase{0.5, 100.0, 0.429125}));

TEST(MonthSplit, DefaultLocationInJanuary) {
  // 22°05' S in January: ws on day 16 is 99.0°, the second branch;
  // RS 40.5 %: KT = 0.14500 + 0.342225 - 0.045927 = 0.441298.
  const MonthlyIrradiation irr = EstimateIrradiation(-22.083333, 1, 0.405);
  EXPECT_NEAR(irr.global, 160.043178540, 1e-6);
  EXPECT_NEAR(irr.diffuse, 78.147154594, 1e-6);
  EXPECT_NEAR(irr.beam, 81.896023946, 1e-6);
}

TEST(MonthSplit, SixtyNorthInDecemberTakesTheFirstBranch) {
  // ws on day 350 is 41.5°; KT(0.2) = 0.3028; ET = 19.632834541.
  const MonthlyIrradiation irr = EstimateIrradiation(60, 12, 0.2);
  EXPECT_NEAR(irr.global, 5.944822299, 1e-6);
  EXPECT_NEAR(irr.diffuse, 3.791504604, 1e-6);
  EXPECT_NEAR(irr.beam, irr.global - irr.diffuse, 1e-12);
}

// The sunshine of 0.3 still gives a clearness index of 0.3733, so the zeros come from the
// extraterrestrial sum. Exact comparison also rules out NaN.
TEST(MonthSplit, PolarNightGivesZeroInAllThree) {
  const MonthlyIrradiation irr = EstimateIrradiation(75, 12, 0.3);
  EXPECT_EQ(irr.global, 0.0);
  EXPECT_EQ(irr.beam, 0.0);
  EXPECT_EQ(irr.diffuse, 0.0);
}

}  // namespace
