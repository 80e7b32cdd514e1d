// The hourly irradiance model: the daylight hour list, solar altitudes and
// the hourly global, diffuse and beam irradiance.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "models/hour_sun.h"

namespace pluvo {
namespace {

class IrradianceModel : public ::testing::Test {
 protected:
  void SetUp() override {
    FillSolarTables(tables);
    FillEfficacyTables(efficacy);
    day.VP.fill(20.0f);
    day.VP[0] = day.VP[25] = 0.0f;
  }
  void Run(int16_t month, float lat, int16_t irgm, int16_t irdm) {
    means.IRGM[month] = irgm;
    means.IRDM[month] = irdm;
    HourSun(month, lat, means, tables, efficacy, sd, day);
  }
  SolarTables tables;
  EfficacyTables efficacy;
  MonthlyMeans means;
  SolarDay sd;
  HourlyDay day;
};

struct HourCase {
  int hour;
  double irg, ird, irb;  // W/m²; NAN where the example gives none
};

class Irradiance22SJanuary : public IrradianceModel, public ::testing::WithParamInterface<HourCase> {
 protected:
  void SetUp() override {
    IrradianceModel::SetUp();
    Run(1, -22.083333f, 170, 75);
  }
};

TEST_P(Irradiance22SJanuary, MatchesExampleHour) {
  const HourCase& c = GetParam();
  EXPECT_NEAR(day.IRG[c.hour], c.irg, 0.005) << "hour " << c.hour;
  if (!std::isnan(c.ird)) {
    EXPECT_NEAR(day.IRD[c.hour], c.ird, 0.005) << "hour " << c.hour;
  }
  if (!std::isnan(c.irb)) {
    EXPECT_NEAR(day.IRB[c.hour], c.irb, 0.005) << "hour " << c.hour;
  }
}

INSTANTIATE_TEST_SUITE_P(Hours, Irradiance22SJanuary,
                         ::testing::Values(HourCase{5, 0.0, 0.0, 0.0}, HourCase{19, 0.0, 0.0, 0.0},
                                           HourCase{6, 64.15, NAN, NAN},
                                           HourCase{12, 716.89, 291.35, 425.54}));

TEST_F(IrradianceModel, Example22SJanuaryListSymmetryAndDayTotal) {
  Run(1, -22.083333f, 170, 75);
  EXPECT_EQ(sd.SunriseHour, 5);
  EXPECT_EQ(sd.SunsetHour, 19);
  EXPECT_EQ(sd.DayHourCount, 15);
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(day.IRG[12 - k], day.IRG[12 + k]) << "hours " << 12 - k << " and " << 12 + k;
    EXPECT_EQ(day.IRD[12 - k], day.IRD[12 + k]) << "hours " << 12 - k << " and " << 12 + k;
  }
  const double total = std::accumulate(day.IRG.begin(), day.IRG.end(), 0.0);
  EXPECT_NEAR(total, 5462.0, 0.5);
  for (int h = 0; h <= 25; ++h) {
    EXPECT_NEAR(day.IRB[h], day.IRG[h] - day.IRD[h], 1e-4) << "hour " << h;
  }
}

TEST_F(IrradianceModel, PolarNightKeepsEveryOutputZero) {
  day.IRG.fill(5.0f);
  day.ILD.fill(5.0f);
  Run(12, 80.083333f, 3, 2);
  EXPECT_EQ(sd.DayLength, 0.0f);
  EXPECT_EQ(sd.DayHourCount, 0);
  for (const auto* a : {&day.IRG, &day.IRD, &day.IRB, &day.ILG, &day.ILD}) {
    for (int h = 0; h <= 25; ++h) EXPECT_EQ((*a)[h], 0.0f) << "hour " << h;
  }
}

TEST_F(IrradianceModel, PolarDayListsHoursZeroTo24) {
  Run(6, 80.083333f, 150, 70);
  EXPECT_FLOAT_EQ(sd.DayLength, 24.0f);
  EXPECT_EQ(sd.SunriseHour, 0);
  EXPECT_EQ(sd.SunsetHour, 24);
  EXPECT_EQ(sd.DayHourCount, 25);
  for (int i = 1; i <= 25; ++i) EXPECT_EQ(sd.DayHourList[i], i - 1);
  EXPECT_EQ(day.IRG[0], 0.0f);
  EXPECT_EQ(day.IRG[24], 0.0f);
  for (int h = 1; h <= 23; ++h) {
    EXPECT_GT(day.IRG[h], 0.0f) << "hour " << h;
    EXPECT_EQ(day.IRG[h], day.IRG[24 - h]) << "hour " << h;
  }
  EXPECT_EQ(day.IRG[25], 0.0f);
}

TEST_F(IrradianceModel, EquatorMarchListsSixTo18WithInteriorAltitudes) {
  Run(3, 0.083333f, 100, 100);
  EXPECT_EQ(sd.SunriseHour, 6);
  EXPECT_EQ(sd.DayHourCount, 13);
  EXPECT_EQ(sd.DayHourList[1], 6);
  EXPECT_EQ(sd.DayHourList[13], 18);
  EXPECT_EQ(sd.SolarAltitude[1], 0.0f);
  EXPECT_EQ(sd.SolarAltitude[13], 0.0f);
  for (int i = 2; i <= 12; ++i) EXPECT_GT(sd.SolarAltitude[i], 0.0f) << "position " << i;
  EXPECT_NEAR(sd.SolarAltitude[7], 87.5, 0.05) << "noon, 90 - 2.4 - 0.08 degrees";
}

// Early and late hours of an overcast month: the diffuse ratio exceeds what
// the global ratio allows, so the diffuse is cut to the global and the beam is 0.
TEST_F(IrradianceModel, DiffuseNeverExceedsGlobal) {
  Run(3, 0.083333f, 100, 100);
  for (int h : {7, 8, 9, 15, 16, 17}) {
    EXPECT_GT(day.IRG[h], 0.0f) << "hour " << h;
    EXPECT_EQ(day.IRD[h], day.IRG[h]) << "hour " << h;
    EXPECT_EQ(day.IRB[h], 0.0f) << "hour " << h;
  }
  EXPECT_GT(day.IRB[12], 0.0f);
}

struct ListCase {
  float dayLength;  // h
  int16_t sunrise;
};

class SunriseHourRounding : public ::testing::TestWithParam<ListCase> {};

// Rounded half to even from 12 - L/2 in double precision: just above 1 h the
// list starts at 11, where the air model's single-precision rise hour is 12.
TEST_P(SunriseHourRounding, ListStartsAtRoundedHour) {
  EXPECT_EQ(SunriseHourOf(GetParam().dayLength), GetParam().sunrise)
      << "day length " << GetParam().dayLength;
}

INSTANTIATE_TEST_SUITE_P(DayLengths, SunriseHourRounding,
                         ::testing::Values(ListCase{11.0f, 6}, ListCase{13.0f, 6}, ListCase{9.0f, 8},
                                           ListCase{23.0f, 0}, ListCase{24.0f, 0},
                                           ListCase{1.0f, 12}, ListCase{0.01f, 12},
                                           ListCase{std::nextafter(1.0f, 2.0f), 11}));

// A day of a fraction of an hour, on the edge of the polar night, lists the
// single hour 12, without an altitude and so without illuminance.
TEST_F(IrradianceModel, VeryShortDayListsOnlyNoon) {
  for (int k = 396; k < 432; ++k) {  // cell centres 66 to 72 N
    const float lat = static_cast<float>(k / 6.0 + 1 / 12.0);
    Run(12, lat, 10, 8);
    if (sd.DayLength > 0.0f && sd.DayLength <= 1.0f) {
      EXPECT_EQ(sd.DayHourCount, 1) << "latitude " << lat;
      EXPECT_EQ(sd.DayHourList[1], 12) << "latitude " << lat;
      EXPECT_TRUE(std::isfinite(day.IRG[12])) << "latitude " << lat;
      EXPECT_EQ(day.ILG[12], 0.0f) << "latitude " << lat;
      return;
    }
  }
  ADD_FAILURE() << "no latitude with a day of at most 1 h found";
}

TEST_F(IrradianceModel, MonthOutsideOneToTwelveIsRejected) {
  EXPECT_THROW(HourSun(13, 10.0f, means, tables, efficacy, sd, day), std::out_of_range);
  EXPECT_THROW(HourSun(0, 10.0f, means, tables, efficacy, sd, day), std::out_of_range);
}

}  // namespace
}  // namespace pluvo
