/*
 * Runs the hourly models month by month, gathers one variable into a month-by-hour grid and fits
 * the range the drawers scale by. Each month's values are copied out of the shared HourlyDay
 * before the next run overwrites them. The location texts do not depend on the grid.
 */
#include "graphs/year_matrix.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "models/hour_air.h"
#include "models/hour_sun.h"
#include "platform/number_format.h"

namespace pluvo {

namespace {

// An index not listed falls through to ILD, so CheckVar has to run first.
const std::array<float, 26>& SourceOf(const HourlyDay& day, int16_t hourVar) {
  switch (hourVar) {
    case 0: return day.DBT;
    case 1: return day.RH;
    case 2: return day.VP;
    case 3: return day.IRG;
    case 4: return day.IRD;
    case 5: return day.IRB;
    case 6: return day.ILG;
    default: return day.ILD;
  }
}

void CheckVar(int16_t hourVar) {
  if (hourVar < 0 || hourVar >= kHourVarCount)
    throw std::out_of_range("hourly variable " + std::to_string(hourVar) + " outside 0 to 7");
}

// The hemisphere follows the unrounded coordinate: -0.001 reads "0.00 South", and exactly 0 gets
// neither word.
QString WithHemisphere(float coord, const char* negative, const char* positive) {
  QString text = FormatNumber(std::fabs(coord), "0.00");
  if (coord < 0) text += QLatin1String(negative);
  if (coord > 0) text += QLatin1String(positive);
  return text;
}

}  // namespace

int16_t GraphVar(int16_t hourVar) {
  if (hourVar < 0) return 0;
  CheckVar(hourVar);
  return hourVar;
}

void RoundYearRange(int16_t hourVar, float& rangeMin, float& rangeMax) {
  if (hourVar <= 1) {
    rangeMin = std::floor(rangeMin);
    // Floor plus one, not the ceiling, keeps the top above a whole maximum: 20.0 all year gives 20
    // to 21.
    rangeMax = std::floor(rangeMax) + 1.0f;
  } else if (hourVar == 2) {
    rangeMin = std::floor(10.0f * rangeMin) / 10.0f;
    rangeMax = (std::floor(10.0f * rangeMax) + 1.0f) / 10.0f;
  }
  if (!(rangeMax > rangeMin)) rangeMax = rangeMin + 1.0f;
}

void BuildYearMatrix(int16_t hourVar, int16_t& monthIdx, float curLat, const MonthlyMeans& means,
                     const SolarTables& tables, const EfficacyTables& efficacy, SolarDay& sd,
                     HourlyDay& day, YearMatrix& grid) {
  // Unlike GraphVar this refuses a negative index too, and it does so before the grid is touched.
  CheckVar(hourVar);
  for (auto& month : grid.Values) month.fill(0.0f);
  // The range starts reversed so that the first value compared replaces both ends.
  grid.RangeMax = -9999.0f;
  grid.RangeMin = 9999.0f;

  // A reference, not a copy: it shows the new values after each month's model run.
  const std::array<float, 26>& source = SourceOf(day, hourVar);
  for (monthIdx = 1; monthIdx <= 12; ++monthIdx) {
    HourAir(monthIdx, curLat, means, tables, sd, day);
    // The illuminance reads the vapour pressure the air model just wrote.
    if (hourVar >= 3) HourSun(monthIdx, curLat, means, tables, efficacy, sd, day);
    for (int h = 0; h <= 24; ++h) {
      const float v = source[h == 0 ? 24 : h];
      grid.Values[monthIdx][h] = v;
      if (v > grid.RangeMax) grid.RangeMax = v;
      if (v < grid.RangeMin) grid.RangeMin = v;
    }
  }
  // The loop leaves monthIdx at 13, one past December.
  RoundYearRange(hourVar, grid.RangeMin, grid.RangeMax);
}

float RangeSpan(const YearMatrix& grid) {
  return grid.RangeMax > grid.RangeMin ? grid.RangeMax - grid.RangeMin : 1.0f;
}

QString GraphLatText(float selLat) { return WithHemisphere(selLat, " South", " North"); }
QString GraphLonText(float selLon) { return WithHemisphere(selLon, " West", " East"); }

QString GraphElevText(int16_t elev) {
  return QStringLiteral("Elevation: ") + FormatNumber(elev, "0 ") + QStringLiteral("m");
}

}  // namespace pluvo
