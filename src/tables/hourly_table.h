#pragma once
// The hourly values panel without its widgets: the three location captions
// and the twelve rows of the table, a window on the 24 hours of HourlyDay.
#include <QString>
#include <array>
#include <cstdint>

#include "models/hourly_day.h"

namespace pluvo {

struct Location;
struct RegionMaps;
struct DataFiles;

// Column order of the table: hour, DBT, RH, VP, IRG, IRD, IRB, ILG, ILD.
inline constexpr int kHourlyColumns = 9;
inline constexpr int kHourlyRows = 12;

struct HourlyTable {
  QString LatCaption;   // Label17(11)
  QString LonCaption;   // Label17(10)
  QString ElevCaption;  // Label17(9)
  // Rows[col][r]: col 0 = hour, 1 = DBT ... 8 = ILD; rows r = 1 to 12
  // (element 0, the heading, is the window's).
  std::array<std::array<QString, kHourlyRows + 1>, kHourlyColumns> Rows;
};

// "Latitude: 22.083 South", "Longitude: 47.917 West": the absolute value
// through "0.000 " and the hemisphere word, none at exactly 0.
QString HourlyLatCaption(float lat);
QString HourlyLonCaption(float lon);
// "Elevation: -12 m".
QString HourlyElevCaption(int16_t elev);
// A location without data shows no elevation: it would be another cell's.
QString HourlyNoDataElevCaption();

// Rows r = 1 to 12 show hours firstHour to firstHour + 11, each value
// through its column's pattern. firstHour is taken into 1 to 13, the range
// of the hour bar. Without data only the hour numbers are shown.
void FillHTableRows(int16_t firstHour, const HourlyDay& day, bool hasData, HourlyTable& table);

// The whole filling: latitude and longitude captions of the selected
// location, FindCell, the elevation caption, the rows. Values are shown only
// when `day` holds this location's cell (hasData) and FindCell found it;
// otherwise the rows keep their hours only and, without a cell, the
// elevation caption names no number.
void FillHTable(int16_t firstHour, Location& loc, const RegionMaps& maps, DataFiles& files, const HourlyDay& day,
                bool hasData, HourlyTable& table);

}  // namespace pluvo
