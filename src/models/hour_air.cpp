#include "models/hour_air.h"

#include <cmath>

#include "models/numeric_functions.h"

namespace pluvo {

namespace {

// Regression of the daily humidity amplitude (%) on the monthly means.
constexpr double kAmp0 = 13.45723;
constexpr double kAmpTm = 0.86295;   // per °C of mean temperature
constexpr double kAmpE = 6.20421;    // per kPa of vapour pressure
constexpr double kAmpRH = 0.207;     // per % of relative humidity
constexpr double kAmpDT = 1.70556;   // per K of temperature range

// Band the day's humidity range must lie in, %, and the shrink factor.
constexpr double kRHLow = 10.0;
constexpr double kRHHigh = 99.9;
constexpr double kShrink = 0.99;

}  // namespace

void HumidityAmplitude(float tm, float dT, double e, float rhm, double& A, double& Lo) {
  A = std::fabs(kAmp0 - kAmpTm * tm + kAmpE * e - kAmpRH * rhm - kAmpDT * dT);
  if (rhm < kRHLow || rhm > kRHHigh) {
    // No amplitude brings the range into the band: shrinking would never end.
    A = 0.0;
    Lo = rhm;
    return;
  }
  for (;;) {
    const double up = rhm + A / 2;
    Lo = rhm - A / 2;
    if (up > kRHHigh || up < kRHLow || Lo > kRHHigh || Lo < kRHLow) {
      A = kShrink * A;
    } else {
      break;
    }
  }
}

namespace {

// Day branch: a half sine from sunrise hs to its top at 13 + hs/4.
constexpr float kDayK = 0.5f;
constexpr double kDayP0 = 13.0;
constexpr double kDayPPerRise = 0.75;
// Night branch: a slower decay to the next sunrise.
constexpr float kNightK = 1.57865f;
constexpr double kNightPPerRise = 0.8225;
constexpr double kNightP0 = 7.24167;
// Switch hour S = 18 - hs/4.
constexpr double kSwitch0 = 18.0;
constexpr double kSwitchPerRise = 4.0;

}  // namespace

void TempShapeOf(float hs, double pi, std::array<float, 25>& X, float& S) {
  S = static_cast<float>(kSwitch0 - hs / kSwitchPerRise);
  X[0] = 0.0f;
  for (int16_t h = 1; h <= 24; ++h) {
    // An hour before sunrise belongs to the end of the previous night.
    const int hh = static_cast<double>(h) < hs ? h + 24 : h;
    float K, P;
    int off;
    if (static_cast<double>(hh) <= S) {
      K = kDayK;
      off = 0;
      P = static_cast<float>(kDayP0 - kDayPPerRise * hs);
    } else {
      K = kNightK;
      off = 24;
      P = static_cast<float>((kNightPPerRise * hs + kNightP0) * pi);
    }
    const float arg = static_cast<float>((static_cast<double>(hh) - hs - off) * (pi / P) + 1.5 * pi);
    X[h] = static_cast<float>(K * (1.0 + std::sin(static_cast<double>(arg))));
  }
}

namespace {

// Relative humidity as a fraction of the day's amplitude, F(X): a line while
// the day warms, a cubic while it cools.
struct HumidityCurve {
  float c0, c1, c2;
  double c3;
};
constexpr HumidityCurve kWarming{1.00062f, -1.00745f, 0.0f, 0.0};
constexpr HumidityCurve kCooling{1.0011f, -0.58994f, -0.80439f, 0.39796};

double HumidityFraction(const HumidityCurve& c, float x) {
  const double X = x;
  return c.c2 * (X * X) + (c.c1 * X + c.c0) + c.c3 * (X * X * X);
}

}  // namespace

void HourAirForRise(float hs, float tmin, float tmax, float rhm, const SolarTables& tables,
                    AirWorking& w, HourlyDay& day) {
  day.DBT.fill(0.0f);
  day.RH.fill(0.0f);
  day.VP.fill(0.0f);

  w.MeanTemp = static_cast<float>((static_cast<double>(tmax) + tmin) / 2);
  w.dT = static_cast<float>(static_cast<double>(tmax) - tmin);
  const float rhFraction = rhm / 100.0f;
  w.e = FPvsPa(w.MeanTemp) / 1000 * rhFraction;
  HumidityAmplitude(w.MeanTemp, w.dT, w.e, rhm, w.A, w.Lo);

  TempShapeOf(hs, tables.Pi, w.TempShape, w.S);
  w.MinDBT = 9999.0f;
  w.MaxDBT = -9999.0f;
  w.hMin = 0;
  w.hMax = 0;
  for (int16_t h = 1; h <= 24; ++h) {
    day.DBT[h] = static_cast<float>(tmin + (static_cast<double>(tmax) - tmin) * w.TempShape[h]);
    if (day.DBT[h] < w.MinDBT) {
      w.MinDBT = day.DBT[h];
      w.hMin = h;
    }
    if (day.DBT[h] > w.MaxDBT) {
      w.MaxDBT = day.DBT[h];
      w.hMax = h;
    }
  }

  for (int16_t h = 1; h <= 24; ++h) {
    const bool warming = w.hMin <= h && h <= w.hMax;
    const double F = HumidityFraction(warming ? kWarming : kCooling, w.TempShape[h]);
    day.RH[h] = static_cast<float>(w.Lo + w.A * F);
    day.VP[h] = static_cast<float>(day.RH[h] / 100.0 * FPvsPa(day.DBT[h]) / 100.0);
  }
}

void HourAir(int16_t monthIdx, float curLat, const MonthlyMeans& means, const SolarTables& tables,
             SolarDay& sd, HourlyDay& day) {
  SunDay(monthIdx, curLat, tables, sd);
  AirWorking w;
  HourAirForRise(sd.RiseHour, means.TminM[monthIdx], means.TmaxM[monthIdx], means.RHM[monthIdx],
                 tables, w, day);
}

}  // namespace pluvo
