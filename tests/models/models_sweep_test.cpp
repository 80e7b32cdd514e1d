// Both hourly models over every grid latitude and month: finite values, no
// negative irradiance, the unused hours 0 and 25 left at 0, and no floating-
// point division by zero or invalid operation anywhere on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <cstdlib>

#include "models/hour_air.h"
#include "models/hour_sun.h"

namespace pluvo {
namespace {

// Plausible monthly means for a latitude and month: warm near the equator,
// cold and dim towards the poles, humidity stepping through its band, the
// diffuse share from 30 % to 100 %.
MonthlyMeans PlausibleMeans(double lat, int cell) {
  MonthlyMeans means;
  for (int m = 1; m <= 12; ++m) {
    const double season = std::cos((m - 1) * 3.141592653589793 / 6) * (lat < 0 ? 1 : -1);
    const float tmin = static_cast<float>(22 - 0.5 * std::fabs(lat) + 0.15 * std::fabs(lat) * season);
    means.TminM[m] = tmin;
    means.TmaxM[m] = tmin + static_cast<float>(4 + (cell + m) % 12);
    means.RHM[m] = static_cast<float>(10 + ((cell * 7 + m * 13) % 899) / 10.0);  // 10.0 to 99.8
    const int irgm = static_cast<int>(20 + 180 * std::cos(lat * 3.141592653589793 / 180) * (1 + 0.3 * season));
    means.IRGM[m] = static_cast<int16_t>(std::max(irgm, 1));
    means.IRDM[m] = static_cast<int16_t>(std::max(1, means.IRGM[m] * (30 + (cell + 3 * m) % 71) / 100));
  }
  return means;
}

class ModelSweep : public ::testing::Test {
 protected:
  void SetUp() override {
    FillSolarTables(tables);
    FillEfficacyTables(efficacy);
  }
  // Runs month m at lat and checks every hour; stops at the first failing
  // check so the log stays short.
  void CheckMonth(float lat, int16_t m, const MonthlyMeans& means) {
    std::feclearexcept(FE_ALL_EXCEPT);
    HourAir(m, lat, means, tables, sd, day);
    HourSun(m, lat, means, tables, efficacy, sd, day);
    const int flags = std::fetestexcept(FE_DIVBYZERO | FE_INVALID);
    ASSERT_EQ(flags & FE_DIVBYZERO, 0) << "division by zero at " << lat << ", month " << m;
    ASSERT_EQ(flags & FE_INVALID, 0) << "invalid operation at " << lat << ", month " << m;
    const std::array<const std::array<float, 26>*, 8> all = {&day.DBT, &day.RH,  &day.VP,  &day.IRG,
                                                             &day.IRD, &day.IRB, &day.ILG, &day.ILD};
    for (const auto* a : all) {
      ASSERT_EQ((*a)[0], 0.0f) << "hour 0 at " << lat << ", month " << m;
      ASSERT_EQ((*a)[25], 0.0f) << "hour 25 at " << lat << ", month " << m;
      for (int h = 1; h <= 24; ++h) {
        ASSERT_TRUE(std::isfinite((*a)[h])) << "hour " << h << " at " << lat << ", month " << m;
      }
    }
    for (int h = 1; h <= 24; ++h) {
      ASSERT_GT(day.VP[h], 0.0f) << "hour " << h << " at " << lat << ", month " << m;
      ASSERT_GE(day.IRG[h], 0.0f) << "hour " << h << " at " << lat << ", month " << m;
      ASSERT_GE(day.IRD[h], 0.0f) << "hour " << h << " at " << lat << ", month " << m;
      ASSERT_GE(day.IRB[h], 0.0f) << "hour " << h << " at " << lat << ", month " << m;
      ASSERT_LE(day.ILD[h], day.ILG[h]) << "hour " << h << " at " << lat << ", month " << m;
    }
    ASSERT_TRUE(sd.DayHourCount >= 0 && sd.DayHourCount <= 25);
  }
  SolarTables tables;
  EfficacyTables efficacy;
  SolarDay sd;
  HourlyDay day;
};

TEST_F(ModelSweep, EveryCellLatitudeAndMonthGivesSoundHours) {
  for (int k = 0; k < 900; ++k) {  // cell centres 59°55' S to 89°55' N
    const double lat = -60.0 + k / 6.0 + 1 / 12.0;
    const MonthlyMeans means = PlausibleMeans(lat, k);
    for (int16_t m = 1; m <= 12; ++m) {
      CheckMonth(static_cast<float>(lat), m, means);
      if (HasFatalFailure()) return;
    }
  }
}

TEST_F(ModelSweep, RangeEndsMinus60And90GiveSoundHours) {
  for (float lat : {-60.0f, 90.0f}) {
    const MonthlyMeans means = PlausibleMeans(lat, 7);
    for (int16_t m = 1; m <= 12; ++m) {
      CheckMonth(lat, m, means);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace pluvo
