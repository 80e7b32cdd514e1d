#include "models/hour_sun.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "models/illuminance.h"
#include "models/numeric_functions.h"
#include "platform/rounding.h"

namespace pluvo {

namespace {

constexpr double kDegreesPerHour = 15.0;  // Earth's rotation
constexpr double kWhPerKWh = 1000.0;

// Coefficients a and b of the hourly-to-daily global ratio, with the phase
// 1.047 rad (about pi/3). Collares-Pereira and Rabl (1979).
struct GlobalRatioDay {
  double a, b;
};
constexpr double kCprA0 = 0.409, kCprA1 = 0.5016;
constexpr double kCprB0 = 0.6609, kCprB1 = 0.4767;
constexpr double kCprPhase = 1.047;  // rad

GlobalRatioDay CollaresPereiraRablCoefficients(double ws) {
  const double s = std::sin(ws - kCprPhase);
  return {kCprA0 + kCprA1 * s, kCprB0 - kCprB1 * s};
}

// Denominator sin ws - ws cos ws of both hourly ratios; > 0 for ws > 0.
//   ws: sunset hour angle, rad.
double RatioDenominator(double ws) { return std::sin(ws) - ws * std::cos(ws); }

// Ratio of the hourly diffuse to the daily diffuse irradiation. Liu and
// Jordan (1960).
//   cosW: cosine of the hour angle of the hour's middle; cosWs: cosine of the
//   sunset hour angle; D: RatioDenominator(ws); pi: the tables' Pi.
//   returns: rd, 1/h (negative for an hour wholly outside the day).
double LiuJordanRatio(double cosW, double cosWs, double D, double pi) {
  return (pi / 24) * (cosW - cosWs) / D;
}

// Ratio of the hourly global to the daily global irradiation. Collares-Pereira
// and Rabl (1979).
//   c: the day's a and b; cosW, cosWs, D, pi as for LiuJordanRatio.
//   returns: rt, 1/h.
double CollaresPereiraRablRatio(const GlobalRatioDay& c, double cosW, double cosWs, double D,
                                double pi) {
  return (pi / 24) * (c.a + c.b * cosW) * (cosW - cosWs) / D;
}

}  // namespace

int16_t SunriseHourOf(float dayLength) { return CInt(12 - dayLength / 2.0); }

void HourSun(int16_t monthIdx, float curLat, const MonthlyMeans& means, const SolarTables& tables,
             const EfficacyTables& efficacy, SolarDay& sd, HourlyDay& day) {
  if (monthIdx < 1 || monthIdx > 12) {
    throw std::out_of_range("HourSun: month " + std::to_string(monthIdx) + " outside 1 to 12");
  }
  sd.SolarAltitude.fill(0.0f);
  sd.DayHourList.fill(0);
  sd.SkyClearness.fill(0.0f);
  sd.SkyBin.fill(0);
  sd.SunriseHour = sd.SunsetHour = sd.DayHourCount = 0;
  day.IRG.fill(0.0f);
  day.IRD.fill(0.0f);
  day.IRB.fill(0.0f);
  day.ILG.fill(0.0f);
  day.ILD.fill(0.0f);

  const int16_t m = monthIdx;
  const double decl = tables.Declination[m] * tables.DegRad;
  sd.LatRad = static_cast<float>(curLat * tables.DegRad);
  sd.TrigArg = static_cast<float>(-std::tan(static_cast<double>(sd.LatRad)) * std::tan(decl));
  const float ws = ArcCos(sd.TrigArg);  // sunset hour angle, rad
  sd.DayLength = static_cast<float>(2.0 * ws * tables.RadDeg / kDegreesPerHour);
  if (sd.DayLength == 0.0f) return;  // polar night

  sd.SunriseHour = SunriseHourOf(sd.DayLength);
  sd.SunsetHour = static_cast<int16_t>(24 - sd.SunriseHour);
  const int16_t n = static_cast<int16_t>(sd.SunsetHour - sd.SunriseHour + 1);
  sd.DayHourCount = n;
  for (int16_t i = 1; i <= n; ++i) sd.DayHourList[i] = static_cast<int16_t>(sd.SunriseHour + i - 1);

  const double sinLatSinDecl = std::sin(static_cast<double>(sd.LatRad)) * std::sin(decl);
  const double cosLatCosDecl = std::cos(static_cast<double>(sd.LatRad)) * std::cos(decl);
  for (int16_t i = 2; i <= n - 1; ++i) {
    const double hourAngle = kDegreesPerHour * (sd.DayHourList[i] - 12) * tables.DegRad;
    sd.TrigArg = static_cast<float>(sinLatSinDecl + cosLatCosDecl * std::cos(hourAngle));
    double alpha = ArcSen(sd.TrigArg) / tables.DegRad;
    if (alpha < 0) alpha = 0;
    sd.SolarAltitude[i] = static_cast<float>(alpha);
  }

  const double Hg = static_cast<double>(means.IRGM[m]) / tables.MonthDays[m];  // kWh/m² per day
  const double Hd = static_cast<double>(means.IRDM[m]) / tables.MonthDays[m];
  const GlobalRatioDay c = CollaresPereiraRablCoefficients(ws);
  const double D = RatioDenominator(ws);
  const double cosWs = std::cos(static_cast<double>(ws));
  for (int16_t i = 1; i <= n; ++i) {
    const int16_t hr = sd.DayHourList[i];
    const double cosW = std::cos(kDegreesPerHour * (12 - hr) * tables.DegRad);
    double IG = kWhPerKWh * Hg * CollaresPereiraRablRatio(c, cosW, cosWs, D, tables.Pi);
    if (IG < 0) IG = 0;
    double ID = kWhPerKWh * Hd * LiuJordanRatio(cosW, cosWs, D, tables.Pi);
    if (ID < 0) ID = 0;
    if (ID > IG) ID = IG;
    day.IRG[hr] = static_cast<float>(IG);
    day.IRD[hr] = static_cast<float>(ID);
    day.IRB[hr] = static_cast<float>(IG - ID);
  }

  HourIlluminance(tables, efficacy, sd, day);
}

}  // namespace pluvo
