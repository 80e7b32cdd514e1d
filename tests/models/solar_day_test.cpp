// The solar tables and SunDay: day length and the air model's sunrise hour.
#include <gtest/gtest.h>

#include <cmath>

#include "models/solar_tables.h"

namespace pluvo {
namespace {

// Fills the tables before each test, because SunDay reads them; gtest builds a new object per
// test, so sd never carries a result over.
class SolarTablesFilled : public ::testing::Test {
 protected:
  void SetUp() override { FillSolarTables(tables); }
  SolarTables tables;
  SolarDay sd;
};

TEST_F(SolarTablesFilled, HoldPiFactorsAndCalendar) {
  // Exact equality needs the factors derived in double precision; a pi held in single precision
  // would fail here.
  EXPECT_EQ(tables.Pi, 4.0 * std::atan(1.0));
  EXPECT_EQ(tables.DegRad, tables.Pi / 180.0);
  EXPECT_EQ(tables.RadDeg, 180.0 / tables.Pi);
  int days = 0;
  for (int m = 1; m <= 12; ++m) days += tables.MonthDays[m];
  EXPECT_EQ(days, 365);
  EXPECT_EQ(tables.MonthDays[2], 28);
  // The f suffix matters: -20.9 has no exact binary form, so a value stored in double precision
  // would not equal this literal.
  EXPECT_EQ(tables.Declination[1], -20.9f);
  EXPECT_EQ(tables.Declination[6], 23.1f);
  EXPECT_EQ(tables.Declination[12], -23.0f);
}

struct SunDayCase {
  const char* name;
  float lat;          // degrees
  int16_t month;
  float dayLength;    // h
  float tol;
  float riseHour;
  float trigArg;      // NAN where the example gives none
};

// The base is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class SunDayExample : public SolarTablesFilled, public ::testing::WithParamInterface<SunDayCase> {};

TEST_P(SunDayExample, GivesDayLengthAndRiseHour) {
  const SunDayCase& c = GetParam();
  SunDay(c.month, c.lat, tables, sd);
  EXPECT_NEAR(sd.DayLength, c.dayLength, c.tol) << c.name;
  EXPECT_EQ(sd.RiseHour, c.riseHour) << c.name;
  EXPECT_FLOAT_EQ(sd.LatRad, static_cast<float>(c.lat * tables.DegRad)) << c.name;
  if (!std::isnan(c.trigArg)) {
    EXPECT_EQ(sd.TrigArg, c.trigArg) << c.name << ": clamped argument";
  }
}

// The rise hour is 12 - L/2 rounded: 13.2 h gives 5.4 and so 5, 10.7 h gives 6.65 and so 7. The
// polar rows pin the clamped argument, 1 with a day of 0 h and -1 with one of 24 h.
INSTANTIATE_TEST_SUITE_P(
    Examples, SunDayExample,
    ::testing::Values(SunDayCase{"22S_January", -22.083333f, 1, 13.2f, 0.05f, 5.0f, NAN},
                      SunDayCase{"22S_June", -22.083333f, 6, 10.7f, 0.05f, 7.0f, NAN},
                      SunDayCase{"70N_December_polar_night", 70.083333f, 12, 0.0f, 0.0f, 12.0f, 1.0f},
                      SunDayCase{"70N_June_midnight_sun", 70.083333f, 6, 24.0f, 1e-5f, 0.0f, -1.0f}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

TEST_F(SolarTablesFilled, CellNextToEquatorRisesAtSixEveryMonth) {
  // So close to the equator the day stays near 12 h whatever the declination, and 12 - 6 gives 6.
  for (int16_t m = 1; m <= 12; ++m) {
    SunDay(m, 0.083333f, tables, sd);
    EXPECT_EQ(sd.RiseHour, 6.0f) << "month " << m;
  }
}

TEST_F(SolarTablesFilled, MonthOutsideOneToTwelveIsRejected) {
  EXPECT_THROW(SunDay(0, 10.0f, tables, sd), std::out_of_range);
  EXPECT_THROW(SunDay(13, 10.0f, tables, sd), std::out_of_range);
}

struct RiseCase {
  float dayLength;  // h
  float riseHour;
};

class RiseHourRounding : public ::testing::TestWithParam<RiseCase> {};

// 12 - L/2 lands on a half for whole odd day lengths; the half goes to the
// even hour. Just above 1 h the single-precision difference 11.49999994
// rounds to 11.5 and so to 12.
TEST_P(RiseHourRounding, RoundsHalfToEvenInSinglePrecision) {
  EXPECT_EQ(RiseHourOf(GetParam().dayLength), GetParam().riseHour)
      << "day length " << GetParam().dayLength;
}

INSTANTIATE_TEST_SUITE_P(HalfHours, RiseHourRounding,
                         ::testing::Values(RiseCase{11.0f, 6.0f}, RiseCase{13.0f, 6.0f},
                                           RiseCase{15.0f, 4.0f}, RiseCase{9.0f, 8.0f},
                                           RiseCase{23.0f, 0.0f}, RiseCase{1.0f, 12.0f},
                                           RiseCase{std::nextafter(1.0f, 2.0f), 12.0f},
                                           RiseCase{13.2f, 5.0f}, RiseCase{0.0f, 12.0f},
                                           RiseCase{24.0f, 0.0f}));

}  // namespace
}  // namespace pluvo
