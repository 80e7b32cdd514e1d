// The hourly illuminance step: clearness bins, dew point and precipitable
// water, and the global and diffuse illuminance of the examples.
#include <gtest/gtest.h>

#include <cmath>

#include "models/hour_sun.h"
#include "models/illuminance.h"
#include "models/numeric_functions.h"

namespace pluvo {
namespace {

struct BinCase {
  const char* name;
  double epsilon;
  int16_t bin;
};

class ClearnessBinOf : public ::testing::TestWithParam<BinCase> {
 protected:
  void SetUp() override { FillEfficacyTables(efficacy); }
  EfficacyTables efficacy;
};

// epsilon is rounded to single precision before it meets the bounds.
TEST_P(ClearnessBinOf, PutsBoundInLowerBin) {
  EXPECT_EQ(ClearnessBin(GetParam().epsilon, efficacy), GetParam().bin) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, ClearnessBinOf,
    ::testing::Values(
        BinCase{"overcast_1", 1.0, 1},
        BinCase{"exactly_1_065f", static_cast<double>(1.065f), 1},
        BinCase{"hair_above_1_065f_rounds_to_it", 1.06500008, 1},
        BinCase{"next_single_above_1_065", static_cast<double>(std::nextafter(1.065f, 2.0f)), 2},
        BinCase{"bound_1_95", static_cast<double>(1.95f), 4},
        BinCase{"hair_above_6_2_rounds_to_6_2f", 6.20000004, 7},
        BinCase{"double_6_2", 6.2, 7},
        BinCase{"next_single_above_6_2", static_cast<double>(std::nextafter(6.2f, 7.0f)), 8},
        BinCase{"very_clear", 12.0, 8}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

TEST(ClearnessBinRounding, HairAboveBoundExceedsItInDouble) {
  // The cases above only show the rounding if the doubles really lie above the bounds.
  EXPECT_GT(6.20000004, static_cast<double>(6.2f));
  EXPECT_EQ(static_cast<float>(6.20000004), 6.2f);
  EXPECT_GT(1.06500008, static_cast<double>(1.065f));
  EXPECT_EQ(static_cast<float>(1.06500008), 1.065f);
}

struct WaterCase {
  float vpHpa;
  double dewPoint;  // °C
  double water;     // cm
};

class PrecipitableWaterOf : public ::testing::TestWithParam<WaterCase> {};

TEST_P(PrecipitableWaterOf, FollowsDewPoint) {
  const WaterCase& c = GetParam();
  const float vpKPa = c.vpHpa / 10.0f;
  const float td = TOrv(vpKPa);
  EXPECT_NEAR(td, c.dewPoint, 0.005) << c.vpHpa << " hPa";
  EXPECT_NEAR(PrecipitableWater(td), c.water, 0.0005) << c.vpHpa << " hPa";
}

INSTANTIATE_TEST_SUITE_P(Examples, PrecipitableWaterOf,
                         ::testing::Values(WaterCase{20.0f, 17.52, 3.163},
                                           WaterCase{4.0f, -5.05, 0.652}));

struct LightCase {
  const char* name;
  float lat;
  int16_t month, irgm, irdm;
  int hour;
  int16_t bin;      // 0 where the hour gets no illuminance
  double epsilon;   // NAN where the example gives none
  double ilg, ild;  // klux; NAN where the example gives none
};

class IlluminanceExample : public ::testing::TestWithParam<LightCase> {
 protected:
  void SetUp() override {
    FillSolarTables(tables);
    FillEfficacyTables(efficacy);
    day.VP.fill(20.0f);
    day.VP[0] = day.VP[25] = 0.0f;
  }
  SolarTables tables;
  EfficacyTables efficacy;
  MonthlyMeans means;
  SolarDay sd;
  HourlyDay day;
};

TEST_P(IlluminanceExample, MatchesBinAndKlux) {
  const LightCase& c = GetParam();
  means.IRGM[c.month] = c.irgm;
  means.IRDM[c.month] = c.irdm;
  HourSun(c.month, c.lat, means, tables, efficacy, sd, day);
  EXPECT_EQ(sd.SkyBin[c.hour], c.bin) << c.name;
  if (!std::isnan(c.epsilon)) {
    EXPECT_NEAR(sd.SkyClearness[c.hour], c.epsilon, 0.0005) << c.name;
  }
  if (!std::isnan(c.ilg)) {
    EXPECT_NEAR(day.ILG[c.hour], c.ilg, 0.005) << c.name;
  }
  if (!std::isnan(c.ild)) {
    EXPECT_NEAR(day.ILD[c.hour], c.ild, 0.005) << c.name;
  }
  EXPECT_LE(day.ILD[c.hour], day.ILG[c.hour]) << c.name;
}

constexpr float k22S = -22.083333f;
constexpr float kEq = 0.083333f;

INSTANTIATE_TEST_SUITE_P(
    Examples, IlluminanceExample,
    ::testing::Values(
        LightCase{"S22_jan_noon", k22S, 1, 170, 75, 12, 5, 2.461, 81.60, 38.88},
        LightCase{"S22_jan_h6", k22S, 1, 170, 75, 6, 5, 2.171, 6.94, 6.03},
        LightCase{"S22_jan_h18", k22S, 1, 170, 75, 18, 5, 2.171, 6.94, 6.03},
        LightCase{"S22_jan_h7", k22S, 1, 170, 75, 7, 4, NAN, NAN, NAN},
        LightCase{"S22_jan_h17", k22S, 1, 170, 75, 17, 4, NAN, NAN, NAN},
        LightCase{"S22_jan_h5_sunrise", k22S, 1, 170, 75, 5, 0, NAN, 0.0, 0.0},
        LightCase{"S22_jan_h19_sunset", k22S, 1, 170, 75, 19, 0, NAN, 0.0, 0.0},
        LightCase{"eq_mar_h7", kEq, 3, 100, 100, 7, 1, 1.0, 9.36, 9.36},
        LightCase{"eq_mar_h8", kEq, 3, 100, 100, 8, 1, 1.0, 20.77, NAN},
        LightCase{"eq_mar_h9", kEq, 3, 100, 100, 9, 1, 1.0, NAN, NAN},
        LightCase{"eq_mar_h10", kEq, 3, 100, 100, 10, 1, NAN, NAN, NAN},
        LightCase{"eq_mar_h11", kEq, 3, 100, 100, 11, 2, NAN, NAN, NAN},
        LightCase{"eq_mar_h12", kEq, 3, 100, 100, 12, 2, NAN, NAN, NAN},
        LightCase{"eq_mar_h13", kEq, 3, 100, 100, 13, 2, NAN, NAN, NAN},
        LightCase{"eq_mar_h14", kEq, 3, 100, 100, 14, 1, NAN, NAN, NAN},
        LightCase{"eq_mar_h15", kEq, 3, 100, 100, 15, 1, 1.0, NAN, NAN},
        LightCase{"eq_mar_h16", kEq, 3, 100, 100, 16, 1, 1.0, 20.77, NAN},
        LightCase{"eq_mar_h17", kEq, 3, 100, 100, 17, 1, 1.0, 9.36, 9.36},
        LightCase{"eq_mar_h6_sunrise", kEq, 3, 100, 100, 6, 0, NAN, 0.0, 0.0}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

class IlluminanceDay : public IlluminanceExample {};

// Without direct irradiance the diffuse efficacy of bin 1 exceeds the global
// one; the diffuse illuminance is then cut to the global.
TEST_F(IlluminanceDay, DiffuseCutToGlobalWhereSkyIsOvercast) {
  means.IRGM[3] = means.IRDM[3] = 100;
  HourSun(3, kEq, means, tables, efficacy, sd, day);
  for (int h : {7, 8, 9, 15, 16, 17}) {
    ASSERT_EQ(day.IRD[h], day.IRG[h]);
    EXPECT_GT(day.ILG[h], 0.0f) << "hour " << h;
    EXPECT_EQ(day.ILD[h], day.ILG[h]) << "hour " << h;
  }
  EXPECT_LT(day.ILD[10], day.ILG[10]) << "hour 10 has direct irradiance";
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(day.ILG[12 - k], day.ILG[12 + k]) << "hours " << 12 - k << " and " << 12 + k;
    EXPECT_EQ(day.ILD[12 - k], day.ILD[12 + k]) << "hours " << 12 - k << " and " << 12 + k;
  }
}

// At 22S in June the list starts at 7, where the sun is already up: the hour
// has irradiance but, at the first list position, no altitude and no illuminance.
TEST_F(IlluminanceDay, FirstAndLastListedHoursStayDarkDespiteIrradiance) {
  means.IRGM[6] = 100;
  means.IRDM[6] = 50;
  HourSun(6, k22S, means, tables, efficacy, sd, day);
  ASSERT_EQ(sd.DayHourList[1], 7);
  ASSERT_EQ(sd.DayHourList[sd.DayHourCount], 17);
  for (int h : {7, 17}) {
    EXPECT_GT(day.IRG[h], 0.0f) << "hour " << h;
    EXPECT_EQ(day.ILG[h], 0.0f) << "hour " << h;
    EXPECT_EQ(day.ILD[h], 0.0f) << "hour " << h;
  }
  EXPECT_GT(day.ILG[8], 0.0f);
}

TEST_F(IlluminanceDay, DrierAirLowersGlobalIlluminanceThroughW) {
  // W enters with the b coefficient, positive in bin 5: less vapour, less light.
  means.IRGM[1] = 170;
  means.IRDM[1] = 75;
  HourSun(1, k22S, means, tables, efficacy, sd, day);
  const float humid = day.ILG[12];
  day.VP.fill(4.0f);
  day.VP[0] = day.VP[25] = 0.0f;
  HourSun(1, k22S, means, tables, efficacy, sd, day);
  EXPECT_LT(day.ILG[12], humid);
  EXPECT_NEAR(humid - day.ILG[12], 716.89 * 0.97625 * (3.163 - 0.652) / 1000, 0.005);
}

// A month of zero humidity (no vapour) still gives finite illuminance, with
// the precipitable water of perfectly dry air, 0 cm.
TEST_F(IlluminanceDay, AirWithoutVapourGivesFiniteLight) {
  means.IRGM[1] = 170;
  means.IRDM[1] = 75;
  day.VP.fill(0.0f);
  HourSun(1, k22S, means, tables, efficacy, sd, day);
  for (int h = 0; h <= 25; ++h) {
    EXPECT_TRUE(std::isfinite(day.ILG[h])) << "hour " << h;
    EXPECT_TRUE(std::isfinite(day.ILD[h])) << "hour " << h;
  }
  EXPECT_GT(day.ILG[12], 0.0f);
}

}  // namespace
}  // namespace pluvo
