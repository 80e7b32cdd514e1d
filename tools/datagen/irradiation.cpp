/*
 * Estimates a month's global, beam and diffuse irradiation from latitude and relative sunshine.
 * EstimateIrradiation sums the daily extraterrestrial values and takes the sunset angle of the
 * middle day, then SplitIrradiation applies the clearness index and divides the result. Angles are
 * radians inside the solar geometry, but the diffuse fraction takes its sunset angle in degrees.
 */
#include "irradiation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pluvo::datagen {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kDegRad = kPi / 180.0;
// Entry 0 is a filler so that months 1 to 12 index directly.
constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}  // namespace

int MonthDays(int month) { return kDays[month]; }

int FirstDayOfMonth(int month) {
  int day = 1;
  for (int m = 1; m < month; ++m) day += kDays[m];
  return day;
}

// For March the first day is 1 + 31 + 28 = 60 and the middle day 60 + 15 = 75.
int MiddleDayOfMonth(int month) { return FirstDayOfMonth(month) + kDays[month] / 2; }

double Declination(int day) {
  constexpr double kTilt = 23.45;  // degrees
  return kTilt * kDegRad * std::sin(2.0 * kPi * (284.0 + day) / 365.0);
}

double SunsetHourAngle(double latRad, double declRad) {
  // Without the limit acos would return NaN at latitudes where the sun doesn't rise or set that
  // day.
  const double x = std::clamp(-std::tan(latRad) * std::tan(declRad), -1.0, 1.0);
  return std::acos(x);
}

double DailyExtraterrestrial(double latDeg, int day) {
  constexpr double kEccentricity = 0.033;
  const double phi = latDeg * kDegRad;
  const double delta = Declination(day);
  const double ws = SunsetHourAngle(phi, delta);
  const double e0 = 1.0 + kEccentricity * std::cos(2.0 * kPi * day / 365.0);
  return 24.0 / kPi * kSolarConstant * e0 *
         (std::cos(phi) * std::cos(delta) * std::sin(ws) + ws * std::sin(phi) * std::sin(delta));
}

double MonthlyExtraterrestrial(double latDeg, int month) {
  const int first = FirstDayOfMonth(month);
  double sum = 0;
  for (int n = first; n < first + kDays[month]; ++n) sum += DailyExtraterrestrial(latDeg, n);
  return sum;
}

double ClearnessIndex(double rs) { return 0.145 + 0.845 * rs - 0.28 * rs * rs; }

double DiffuseFraction(double kt, double sunsetDeg) {
  constexpr double kSunsetLimit = 81.4;  // degrees
  if (sunsetDeg <= kSunsetLimit) return 1.391 - 3.560 * kt + 4.189 * kt * kt - 2.137 * kt * kt * kt;
  return 1.311 - 3.022 * kt + 3.427 * kt * kt - 1.821 * kt * kt * kt;
}

MonthlyIrradiation SplitIrradiation(double et, double sunsetDeg, double rs) {
  MonthlyIrradiation out;
  // Written as a negation so that a NaN et also returns zeros.
  if (!(et > 0)) return out;  // polar night
  const double kt = ClearnessIndex(rs);
  out.global = kt * et;
  out.diffuse = DiffuseFraction(kt, sunsetDeg) * out.global;
  // With et = 100, rs = 0.5 and a 90° sunset angle, kt is 0.4975, global 49.75, diffuse about 21.5
  // and beam 28.3.
  out.beam = out.global - out.diffuse;
  return out;
}

MonthlyIrradiation EstimateIrradiation(double latDeg, int month, double rs) {
  const double ws = SunsetHourAngle(latDeg * kDegRad, Declination(MiddleDayOfMonth(month)));
  return SplitIrradiation(MonthlyExtraterrestrial(latDeg, month), ws / kDegRad, rs);
}

}  // namespace pluvo::datagen
