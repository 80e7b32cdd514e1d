// The hourly air model: temperature shape, coolest and warmest hours, the
// humidity amplitude and its band, and the run through SunDay.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "models/hour_air.h"

namespace pluvo {
namespace {

class AirModel : public ::testing::Test {
 protected:
  void SetUp() override { FillSolarTables(tables); }
  void Run(float hs, float tmin, float tmax, float rhm) {
    HourAirForRise(hs, tmin, tmax, rhm, tables, w, day);
  }
  // F of the warming line and of the cooling cubic, for checking which one an hour used.
  static double Warming(double x) { return 1.00062 - 1.00745 * x; }
  static double Cooling(double x) {
    return 1.0011 - 0.58994 * x - 0.80439 * x * x + 0.39796 * x * x * x;
  }
  SolarTables tables;
  AirWorking w;
  HourlyDay day;
};

constexpr std::array<double, 25> kShapeRise5 = {
    0,      0.0970, 0.0548, 0.0244, 0.0061, 0.0000, 0.0286, 0.1110, 0.2378,
    0.3947, 0.5635, 0.7251, 0.8610, 0.9556, 0.9982, 0.9839, 0.9143, 0.8026,
    0.6847, 0.5737, 0.4705, 0.3759, 0.2906, 0.2153, 0.1506};

class ShapeRise5 : public ::testing::TestWithParam<int> {};

TEST_P(ShapeRise5, MatchesFourDecimals) {
  SolarTables tables;
  FillSolarTables(tables);
  std::array<float, 25> X{};
  float S = 0;
  TempShapeOf(5.0f, tables.Pi, X, S);
  const int h = GetParam();
  EXPECT_NEAR(X[h], kShapeRise5[h], 0.00005) << "hour " << h;
}

INSTANTIATE_TEST_SUITE_P(Hours, ShapeRise5, ::testing::Range(1, 25));

// The sine of the single-precision 1.5 pi is not exactly -1, so the shape at
// sunrise is a few 1e-17 above 0; the temperature there is still Tmin.
TEST_F(AirModel, SunriseShapeIsNearZeroAndTemperatureIsTmin) {
  Run(5.0f, 18.0f, 28.0f, 75.0f);
  EXPECT_GE(w.TempShape[5], 0.0f);
  EXPECT_LT(w.TempShape[5], 1e-12f);
  EXPECT_EQ(day.DBT[5], 18.0f);
}

TEST_F(AirModel, Example18To28At75Percent) {
  Run(5.0f, 18.0f, 28.0f, 75.0f);
  EXPECT_NEAR(w.A, 25.9, 0.05);
  EXPECT_DOUBLE_EQ(w.Lo, 75.0 - w.A / 2) << "no reduction needed";
  EXPECT_EQ(w.S, 16.75f);
  EXPECT_EQ(w.hMin, 5);
  EXPECT_EQ(w.hMax, 14);
  EXPECT_NEAR(day.DBT[5], 18.0, 0.05);
  EXPECT_NEAR(day.DBT[14], 28.0, 0.05);
  EXPECT_NEAR(day.RH[5], 88.0, 0.05);
  EXPECT_NEAR(day.RH[14], 61.9, 0.05);
  EXPECT_EQ(w.MinDBT, day.DBT[5]);
  EXPECT_EQ(w.MaxDBT, day.DBT[14]);
  // Vapour pressure in hPa: 88 % of 20.64 hPa at 18 °C, 61.9 % of 37.8 hPa at 28 °C.
  EXPECT_NEAR(day.VP[5], 18.16, 0.005);
  EXPECT_NEAR(day.VP[14], 23.40, 0.005);
  EXPECT_EQ(day.DBT[0], 0.0f);
  EXPECT_EQ(day.RH[0], 0.0f);
  EXPECT_EQ(day.VP[0], 0.0f);
}

struct ExtremeCase {
  const char* name;
  float hs;
  float tmin, tmax;
  int16_t hMin, hMax;
};

class CoolestWarmestHour : public AirModel, public ::testing::WithParamInterface<ExtremeCase> {};

TEST_P(CoolestWarmestHour, FirstExtremeWins) {
  const ExtremeCase& c = GetParam();
  Run(c.hs, c.tmin, c.tmax, 75.0f);
  EXPECT_EQ(w.hMin, c.hMin) << c.name;
  EXPECT_EQ(w.hMax, c.hMax) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    SunriseHours, CoolestWarmestHour,
    ::testing::Values(ExtremeCase{"rise5", 5.0f, 18.0f, 28.0f, 5, 14},
                      ExtremeCase{"midnight_sun_rise0", 0.0f, 18.0f, 28.0f, 24, 13},
                      ExtremeCase{"rise2_top_at_13_5", 2.0f, 18.0f, 28.0f, 2, 13},
                      ExtremeCase{"rise6_top_at_14_5", 6.0f, 18.0f, 28.0f, 6, 14},
                      ExtremeCase{"polar_night_rise12", 12.0f, 18.0f, 28.0f, 12, 16},
                      ExtremeCase{"flat_day", 5.0f, 20.0f, 20.0f, 1, 1}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

// hs = 6 puts the top midway between hours 14 and 15: equal shape and
// temperature, the earlier hour is the warmest, and the later one already
// cools, so its humidity is higher.
TEST_F(AirModel, EvenRiseHourTiesTopAndLaterHourCools) {
  Run(6.0f, 18.0f, 28.0f, 75.0f);
  EXPECT_EQ(w.TempShape[14], w.TempShape[15]);
  EXPECT_NEAR(w.TempShape[14], 0.9915, 0.00005);
  EXPECT_EQ(day.DBT[14], day.DBT[15]);
  EXPECT_NEAR(day.RH[14], w.Lo + w.A * Warming(w.TempShape[14]), 1e-4);
  EXPECT_NEAR(day.RH[15], w.Lo + w.A * Cooling(w.TempShape[15]), 1e-4);
  EXPECT_GT(day.RH[15], day.RH[14]);
}

// With the coolest hour after the warmest no hour warms: every hour,
// the warmest included, takes the cooling cubic.
TEST_F(AirModel, MidnightSunUsesCoolingCurveEveryHour) {
  Run(0.0f, 18.0f, 28.0f, 75.0f);
  for (int h = 1; h <= 24; ++h) {
    EXPECT_NEAR(day.RH[h], w.Lo + w.A * Cooling(w.TempShape[h]), 1e-4) << "hour " << h;
  }
  EXPECT_GT(day.RH[13], w.Lo);
}

TEST_F(AirModel, FlatDayWarmsOnlyAtHourOne) {
  Run(5.0f, 20.0f, 20.0f, 60.0f);
  for (int h = 1; h <= 24; ++h) EXPECT_EQ(day.DBT[h], 20.0f) << "hour " << h;
  EXPECT_NEAR(day.RH[1], w.Lo + w.A * Warming(w.TempShape[1]), 1e-4);
  for (int h = 2; h <= 24; ++h) {
    EXPECT_NEAR(day.RH[h], w.Lo + w.A * Cooling(w.TempShape[h]), 1e-4) << "hour " << h;
  }
}

TEST_F(AirModel, PolarNightRunsNightBranchUntilNoon) {
  Run(12.0f, 18.0f, 28.0f, 75.0f);
  EXPECT_EQ(w.S, 15.0f);
  // Hours 1 to 11 fall from the previous day's curve towards sunrise at 12.
  for (int h = 2; h <= 12; ++h) EXPECT_LT(w.TempShape[h], w.TempShape[h - 1]) << "hour " << h;
  EXPECT_LT(w.TempShape[12], 1e-12f);
}

struct BandCase {
  const char* name;
  float rhm;        // %
  double lo, hi;    // range of the hourly humidity, %
  bool flat;        // every hour exactly the monthly value
};

class HumidityBand : public AirModel, public ::testing::WithParamInterface<BandCase> {};

TEST_P(HumidityBand, KeepsHourlyHumidityInRange) {
  const BandCase& c = GetParam();
  Run(5.0f, 18.0f, 28.0f, c.rhm);  // initial amplitude about 25
  const auto first = day.RH.begin() + 1, last = day.RH.begin() + 25;
  const float mn = *std::min_element(first, last), mx = *std::max_element(first, last);
  EXPECT_GE(mn, c.lo) << c.name;
  EXPECT_LE(mx, c.hi) << c.name;
  if (c.flat) {
    for (int h = 1; h <= 24; ++h) EXPECT_EQ(day.RH[h], c.rhm) << c.name << " hour " << h;
  }
  for (int h = 1; h <= 24; ++h) EXPECT_TRUE(std::isfinite(day.VP[h])) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    MonthlyHumidity, HumidityBand,
    ::testing::Values(BandCase{"below_band_9_5", 9.5f, 9.5, 9.5, true},
                      BandCase{"single_99_9_above_bound", 99.9f, 99.9f, 99.9f, true},
                      BandCase{"saturated_100", 100.0f, 100.0, 100.0, true},
                      BandCase{"zero_before_first_read", 0.0f, 0.0, 0.0, true},
                      BandCase{"on_lower_edge_10", 10.0f, 10.0, 10.0, true},
                      BandCase{"just_inside_10_1", 10.1f, 9.99, 10.21, false},
                      BandCase{"just_inside_99_8", 99.8f, 99.69, 99.91, false},
                      BandCase{"inside_75", 75.0f, 61.8, 88.1, false}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

struct AmplitudeCase {
  float rhm;
  double aMin, aMax;  // final amplitude, %
};

class AmplitudeReduction : public ::testing::TestWithParam<AmplitudeCase> {};

// Outside the band the reduction cannot end: A = 0 and Lo = RHm at once.
// Inside, A shrinks by 1 % steps to the first value that fits.
TEST_P(AmplitudeReduction, EndsWithFittingAmplitude) {
  const AmplitudeCase& c = GetParam();
  double A = -1, Lo = -1;
  HumidityAmplitude(23.0f, 10.0f, 2.0, c.rhm, A, Lo);
  EXPECT_GE(A, c.aMin) << "RHm " << c.rhm;
  EXPECT_LE(A, c.aMax) << "RHm " << c.rhm;
  EXPECT_DOUBLE_EQ(Lo, c.rhm - A / 2) << "RHm " << c.rhm;
}

INSTANTIATE_TEST_SUITE_P(
    MonthlyHumidity, AmplitudeReduction,
    ::testing::Values(AmplitudeCase{9.5f, 0.0, 0.0}, AmplitudeCase{99.9f, 0.0, 0.0},
                      AmplitudeCase{100.0f, 0.0, 0.0}, AmplitudeCase{0.0f, 0.0, 0.0},
                      AmplitudeCase{-5.0f, 0.0, 0.0}, AmplitudeCase{10.0f, 1e-300, 2e-15},
                      AmplitudeCase{10.1f, 0.2 * 0.99, 0.2}, AmplitudeCase{99.8f, 0.2 * 0.99, 0.2}));

TEST_F(AirModel, HourAirTakesRiseHourFromSunDayAndMonthlyMeans) {
  MonthlyMeans means;
  means.TminM[1] = 18.0f;
  means.TmaxM[1] = 28.0f;
  means.RHM[1] = 75.0f;
  SolarDay sd;
  HourAir(1, -22.083333f, means, tables, sd, day);
  EXPECT_EQ(sd.RiseHour, 5.0f);
  HourlyDay expected;
  HourAirForRise(5.0f, 18.0f, 28.0f, 75.0f, tables, w, expected);
  for (int h = 0; h <= 25; ++h) {
    EXPECT_EQ(day.DBT[h], expected.DBT[h]) << "hour " << h;
    EXPECT_EQ(day.RH[h], expected.RH[h]) << "hour " << h;
    EXPECT_EQ(day.VP[h], expected.VP[h]) << "hour " << h;
  }
}

TEST_F(AirModel, RunOverwritesEveryHourOfAPreviousRun) {
  day.DBT.fill(99.0f);
  day.RH.fill(99.0f);
  day.VP.fill(99.0f);
  day.DBT[25] = day.RH[25] = day.VP[25] = 0.0f;
  Run(5.0f, 18.0f, 28.0f, 75.0f);
  HourlyDay fresh;
  HourAirForRise(5.0f, 18.0f, 28.0f, 75.0f, tables, w, fresh);
  EXPECT_EQ(day.DBT, fresh.DBT);
  EXPECT_EQ(day.RH, fresh.RH);
  EXPECT_EQ(day.VP, fresh.VP);
}

}  // namespace
}  // namespace pluvo
