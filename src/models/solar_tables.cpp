#include "models/solar_tables.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "models/numeric_functions.h"
#include "platform/rounding.h"

namespace pluvo {

void FillSolarTables(SolarTables& tables) {
  tables.Pi = 4.0 * std::atan(1.0);
  tables.DegRad = tables.Pi / 180.0;
  tables.RadDeg = 180.0 / tables.Pi;
  tables.MonthDays = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Declination on the recommended average day of each month (days 17, 47,
  // 75, 105, 135, 162, 198, 228, 258, 288, 318, 344). Klein (1977).
  tables.Declination = {0.0f,  -20.9f, -13.0f, -2.4f, 9.4f,  18.8f, 23.1f,
                        21.2f, 13.5f,  2.2f,   -9.6f, -18.9f, -23.0f};
}

namespace {

constexpr double kDegreesPerHour = 15.0;  // Earth's rotation

// Cosine of the sunset hour angle, -tan(latitude) tan(declination).
//   latRad: latitude, rad; declRad: solar declination, rad.
//   returns: cos ws, dimensionless, outside [-1, 1] in polar night or day.
float SunsetCosine(float latRad, double declRad) {
  return static_cast<float>(-std::tan(static_cast<double>(latRad)) * std::tan(declRad));
}

}  // namespace

float RiseHourOf(float dayLength) {
  const float rise = 12.0f - dayLength / 2.0f;
  return static_cast<float>(CInt(rise));
}

void SunDay(int16_t monthIdx, float curLat, const SolarTables& tables, SolarDay& sd) {
  if (monthIdx < 1 || monthIdx > 12) {
    throw std::out_of_range("SunDay: month " + std::to_string(monthIdx) + " outside 1 to 12");
  }
  sd.LatRad = static_cast<float>(curLat * tables.DegRad);
  sd.TrigArg = SunsetCosine(sd.LatRad, tables.Declination[monthIdx] * tables.DegRad);
  const float ws = ArcCos(sd.TrigArg);  // sunset hour angle, rad
  sd.DayLength = static_cast<float>(2.0 * ws * tables.RadDeg / kDegreesPerHour);
  sd.RiseHour = RiseHourOf(sd.DayLength);
}

}  // namespace pluvo
