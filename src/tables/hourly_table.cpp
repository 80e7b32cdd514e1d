/*
 * Fills the hourly panel's captions and its twelve visible rows as ready text. FillHTable looks up
 * the selected location's cell, and the result decides both the elevation caption and whether
 * FillHTableRows may show values. The day itself is computed beforehand by the caller and only
 * read here.
 */
#include "tables/hourly_table.h"

#include <algorithm>
#include <cmath>

#include "location/find_cell.h"
#include "platform/number_format.h"

namespace pluvo {

namespace {

QString CoordCaption(const char* prefix, float value, const char* below, const char* above) {
  QString caption = QString::fromLatin1(prefix) + FormatNumber(std::fabs(static_cast<double>(value)), "0.000 ");
  // The sign is tested on the value itself, not on the rounded text, so a tiny negative latitude
  // still gets its hemisphere word.
  if (value < 0) caption += QString::fromLatin1(below);
  else if (value > 0) caption += QString::fromLatin1(above);
  return caption;
}

}  // namespace

QString HourlyLatCaption(float lat) { return CoordCaption("Latitude: ", lat, "South", "North"); }

QString HourlyLonCaption(float lon) { return CoordCaption("Longitude: ", lon, "West", "East"); }

QString HourlyElevCaption(int16_t elev) {
  return QStringLiteral("Elevation: ") + QString::number(elev) + QStringLiteral(" m");
}

QString HourlyNoDataElevCaption() { return QStringLiteral("Elevation:"); }

void FillHTableRows(int16_t firstHour, const HourlyDay& day, bool hasData, HourlyTable& table) {
  // The last possible start is 24 - 12 + 1 = 13: a firstHour of 20 becomes 13, and the rows show
  // hours 13 to 24 without running past the day.
  const int first = std::clamp<int>(firstHour, 1, 24 - kHourlyRows + 1);
  // Entry col - 1 belongs to table column col, because column 0 is the hour; the patterns below
  // keep the same order.
  const std::array<const std::array<float, 26>*, kHourlyColumns - 1> values = {
      &day.DBT, &day.RH, &day.VP, &day.IRG, &day.IRD, &day.IRB, &day.ILG, &day.ILD};
  static constexpr std::array<const char*, kHourlyColumns - 1> kPatterns = {
      "0.0   ", "0.0   ", "0.00  ", "0  ", "0  ", "0  ", "0.0   ", "0.0   "};
  for (int r = 1; r <= kHourlyRows; ++r) {
    const int hr = first + r - 1;
    table.Rows[0][r] = FormatNumber(hr, "0   ");
    for (int col = 1; col < kHourlyColumns; ++col)
      table.Rows[col][r] = hasData ? FormatNumber((*values[col - 1])[hr], kPatterns[col - 1]) : QString();
  }
}

void FillHTable(int16_t firstHour, Location& loc, const RegionMaps& maps, DataFiles& files, const HourlyDay& day,
                bool hasData, HourlyTable& table) {
  table.LatCaption = HourlyLatCaption(loc.SelLat);
  table.LonCaption = HourlyLonCaption(loc.SelLon);
  // Must run before NoData and Elev are read, as both describe the cell it looks up.
  FindCell(loc, maps, files);
  const bool cellFound = loc.NoData == 0;
  table.ElevCaption = cellFound ? HourlyElevCaption(loc.Elev) : HourlyNoDataElevCaption();
  FillHTableRows(firstHour, day, hasData && cellFound, table);
}

}  // namespace pluvo
