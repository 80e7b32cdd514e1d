#pragma once
// The values of one hourly variable over the year (months 1 to 12, hours 0
// to 24) with the range the graphs map onto colours or bar heights, and the
// location texts both graphs print.
#include <QString>
#include <array>
#include <cstdint>

#include "location/monthly_means.h"
#include "models/efficacy_tables.h"
#include "models/hourly_day.h"
#include "models/solar_tables.h"

namespace pluvo {

// Hourly variables of the graphs, the index HourVar: 0 DBT, 1 RH, 2 VP,
// 3 IRG, 4 IRD, 5 IRB, 6 ILG, 7 ILD.
inline constexpr int16_t kHourVarCount = 8;

struct YearMatrix {
  // Month 0 unused; hour 0 holds a copy of hour 24 (the same midnight).
  std::array<std::array<float, 25>, 13> Values{};
  float RangeMin = 0, RangeMax = 0;  // always RangeMax > RangeMin once built
};

// The variable a graph draws: a negative HourVar means the first one.
// Throws std::out_of_range above 7.
int16_t GraphVar(int16_t hourVar);

// Rounds the smallest and largest value of the year to the graph's range:
// whole units for 0 and 1 (-3.4..28.0 gives -4..29), tenths for 2
// (8.37..19.42 gives 8.3..19.5), unchanged for 3 to 7; in single precision.
// An empty range (every value equal, as irradiance 0 all year) becomes one
// unit wide from its value, so that nothing divides by zero and every value
// takes the low end of the scale.
void RoundYearRange(int16_t hourVar, float& rangeMin, float& rangeMax);

// Runs the air model (and for variables 3 to 7 the irradiance and
// illuminance model) for months 1 to 12 with monthIdx as the month counter,
// fills the matrix with the variable hourVar (0 to 7, else std::out_of_range)
// and rounds its range. Leaves monthIdx at 13 and day holding December.
// The caller reads the cell's monthly means first.
void BuildYearMatrix(int16_t hourVar, int16_t& monthIdx, float curLat, const MonthlyMeans& means,
                     const SolarTables& tables, const EfficacyTables& efficacy, SolarDay& sd,
                     HourlyDay& day, YearMatrix& grid);

// The width of the range that the drawers divide by; 1 for a range that is
// empty (or reversed), as a hand-made matrix may have.
float RangeSpan(const YearMatrix& grid);

// "22.08 South", "47.92 West", "Elevation: 625 m"; no hemisphere on 0.
QString GraphLatText(float selLat);
QString GraphLonText(float selLon);
QString GraphElevText(int16_t elev);

}  // namespace pluvo
