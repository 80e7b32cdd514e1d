// The year matrix: twelve months of the hourly models, hour 0 as a copy of
// hour 24, and the range rounded to suit the variable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "graphs/year_matrix.h"
#include "graphs_fixture.h"
#include "models/hour_air.h"
#include "models/hour_sun.h"

namespace pluvo {
namespace {

struct RangeCase {
  int16_t hourVar;
  float lo, hi;             // smallest and largest value of the year
  float wantMin, wantMax;   // the graph's range
};

class RangeRounding : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeRounding, GivesTheGraphRange) {
  const RangeCase& c = GetParam();
  float lo = c.lo, hi = c.hi;
  RoundYearRange(c.hourVar, lo, hi);
  EXPECT_EQ(lo, c.wantMin);
  EXPECT_EQ(hi, c.wantMax);
}

INSTANTIATE_TEST_SUITE_P(
    ByVariable, RangeRounding,
    ::testing::Values(
        // Whole units: down to the unit below, up to the unit above, even
        // from a whole number.
        RangeCase{0, -3.4f, 28.0f, -4.0f, 29.0f}, RangeCase{0, -3.4f, 28.6f, -4.0f, 29.0f},
        RangeCase{1, 40.0f, 99.9f, 40.0f, 100.0f}, RangeCase{1, 40.0f, 100.0f, 40.0f, 101.0f},
        // Tenths, in single precision.
        RangeCase{2, 8.37f, 19.42f, 8.3f, 19.5f}, RangeCase{2, 8.3f, 19.5f, 8.3f, 19.6f},
        RangeCase{2, 0.05f, 0.05f, 0.0f, 0.1f},
        // Irradiance and illuminance: as they stand.
        RangeCase{3, 0.0f, 1034.7f, 0.0f, 1034.7f}, RangeCase{7, 0.0f, 21.35f, 0.0f, 21.35f},
        // An empty range becomes one unit wide, so that nothing divides by 0.
        RangeCase{3, 0.0f, 0.0f, 0.0f, 1.0f}, RangeCase{6, 12.5f, 12.5f, 12.5f, 13.5f}));

// The models of one cell near the default location for the twelve months.
class YearModels : public ::testing::Test {
 protected:
  void SetUp() override {
    FillSolarTables(tables);
    FillEfficacyTables(efficacy);
    means = testing::FixtureMeans();
  }
  // The day of month m as the hourly table computes it.
  HourlyDay MonthDay(int16_t m) {
    SolarDay s;
    HourlyDay d;
    HourAir(m, kDefaultLat, means, tables, s, d);
    HourSun(m, kDefaultLat, means, tables, efficacy, s, d);
    return d;
  }
  static const std::array<float, 26>& Source(const HourlyDay& d, int16_t var) {
    const std::array<float, 26>* all[] = {&d.DBT, &d.RH, &d.VP, &d.IRG, &d.IRD, &d.IRB, &d.ILG, &d.ILD};
    return *all[var];
  }
  // A matrix and a day left over from an earlier graph.
  void Build(int16_t var) {
    for (auto& month : grid.Values) month.fill(7777.0f);
    grid.RangeMin = -500.0f;
    grid.RangeMax = 5000.0f;
    day = MonthDay(3);
    monthIdx = 5;
    BuildYearMatrix(var, monthIdx, kDefaultLat, means, tables, efficacy, sd, day, grid);
  }

  SolarTables tables;
  EfficacyTables efficacy;
  MonthlyMeans means;
  SolarDay sd;
  HourlyDay day;
  YearMatrix grid;
  int16_t monthIdx = 0;
};

class YearMatrixBuild : public YearModels, public ::testing::WithParamInterface<int16_t> {};

TEST_P(YearMatrixBuild, HoldsEachMonthsHoursWithHourZeroAsHour24) {
  const int16_t var = GetParam();
  Build(var);
  for (int16_t m = 1; m <= 12; ++m) {
    const HourlyDay d = MonthDay(m);
    for (int h = 1; h <= 24; ++h) EXPECT_EQ(grid.Values[m][h], Source(d, var)[h]) << "month " << m << " hour " << h;
    EXPECT_EQ(grid.Values[m][0], grid.Values[m][24]) << "month " << m;
  }
}

TEST_P(YearMatrixBuild, RangeHoldsEveryValueRoundedToSuitTheVariable) {
  const int16_t var = GetParam();
  Build(var);
  float lo = 1e9f, hi = -1e9f;
  for (int m = 1; m <= 12; ++m)
    for (int h = 0; h <= 24; ++h) {
      lo = std::min(lo, grid.Values[m][h]);
      hi = std::max(hi, grid.Values[m][h]);
    }
  ASSERT_LT(lo, hi);
  if (var <= 1) {
    EXPECT_EQ(grid.RangeMin, std::floor(lo));
    EXPECT_EQ(grid.RangeMax, std::floor(hi) + 1.0f);
  } else if (var == 2) {
    EXPECT_LE(grid.RangeMin, lo);
    EXPECT_GT(grid.RangeMin, lo - 0.1f);
    EXPECT_GT(grid.RangeMax, hi);
    EXPECT_LE(grid.RangeMax, hi + 0.1f + 1e-5f);
  } else {
    // The night hours start the range at 0; the top is the brightest hour.
    EXPECT_EQ(grid.RangeMin, 0.0f);
    EXPECT_EQ(grid.RangeMax, hi);
  }
}

TEST_P(YearMatrixBuild, LeavesMonth13AndDecembersDay) {
  const int16_t var = GetParam();
  Build(var);
  EXPECT_EQ(monthIdx, 13);
  const HourlyDay dec = MonthDay(12);
  EXPECT_EQ(day.DBT, dec.DBT);
  EXPECT_EQ(day.RH, dec.RH);
  EXPECT_EQ(day.VP, dec.VP);
  if (var >= 3) {
    EXPECT_EQ(day.IRG, dec.IRG);
    EXPECT_EQ(day.IRD, dec.IRD);
    EXPECT_EQ(day.IRB, dec.IRB);
    EXPECT_EQ(day.ILG, dec.ILG);
    EXPECT_EQ(day.ILD, dec.ILD);
  }
}

INSTANTIATE_TEST_SUITE_P(AllHourlyVariables, YearMatrixBuild,
                         ::testing::Values<int16_t>(0, 1, 2, 3, 4, 5, 6, 7));

// No irradiation in any month: every irradiance is 0, and the range must
// still have a width to divide by.
TEST_F(YearModels, ZeroIrradiationAllYearGivesARangeOneUnitWide) {
  means.IRGM.fill(0);
  means.IRDM.fill(0);
  for (int16_t var = 3; var <= 7; ++var) {
    Build(var);
    for (int m = 1; m <= 12; ++m)
      for (int h = 0; h <= 24; ++h) ASSERT_EQ(grid.Values[m][h], 0.0f) << var << " " << m << " " << h;
    EXPECT_EQ(grid.RangeMin, 0.0f) << var;
    EXPECT_EQ(grid.RangeMax, 1.0f) << var;
  }
}

TEST_F(YearModels, VariableOutsideTheListIsRefused) {
  EXPECT_THROW(BuildYearMatrix(8, monthIdx, kDefaultLat, means, tables, efficacy, sd, day, grid),
               std::out_of_range);
  EXPECT_THROW(BuildYearMatrix(-1, monthIdx, kDefaultLat, means, tables, efficacy, sd, day, grid),
               std::out_of_range);
  EXPECT_EQ(GraphVar(-3), 0);  // the drawers take a negative choice as the first variable
  EXPECT_EQ(GraphVar(7), 7);
  EXPECT_THROW(GraphVar(8), std::out_of_range);
}

// --- Location texts ----------------------------------------------------------

struct CoordCase {
  float coord;
  const char* lat;
  const char* lon;
};

class LocationTexts : public ::testing::TestWithParam<CoordCase> {};

TEST_P(LocationTexts, GiveTwoDecimalsAndTheHemisphere) {
  const CoordCase& c = GetParam();
  EXPECT_EQ(GraphLatText(c.coord), QString::fromUtf8(c.lat));
  EXPECT_EQ(GraphLonText(c.coord), QString::fromUtf8(c.lon));
}

INSTANTIATE_TEST_SUITE_P(
    Coordinates, LocationTexts,
    ::testing::Values(CoordCase{kDefaultLat, "22.08 South", "22.08 West"},
                      CoordCase{kDefaultLon, "47.92 South", "47.92 West"},
                      CoordCase{0.083333f, "0.08 North", "0.08 East"},
                      CoordCase{0.125f, "0.13 North", "0.13 East"},  // a half goes away from zero
                      CoordCase{-0.125f, "0.13 South", "0.13 West"},
                      CoordCase{0.0f, "0.00", "0.00"},
                      CoordCase{179.916666f, "179.92 North", "179.92 East"}));

TEST(ElevationText, IsTheNumberABlankAndMetres) {
  EXPECT_EQ(GraphElevText(625), QStringLiteral("Elevation: 625 m"));
  EXPECT_EQ(GraphElevText(-12), QStringLiteral("Elevation: -12 m"));
  EXPECT_EQ(GraphElevText(0), QStringLiteral("Elevation: 0 m"));
}

}  // namespace
}  // namespace pluvo
