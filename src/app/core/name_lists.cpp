/*
 * Fills a NameLists with names, units, legends and chooser items in one pass. The unit strings are
 * made before the names and legends that end in them, and each chooser list is rebuilt from names
 * set earlier in the same call, so an item's index equals the index of its name.
 */
#include "app/core/name_lists.h"

namespace pluvo {

namespace {
const QChar kDegree(0x00B0);
const QChar kSquared(0x00B2);
}  // namespace

void FillNameLists(NameLists& n) {
  n.VarName = {"Minimum Temperature", "Maximum Temperature", "Relative Humidity",
               "Precipitation",       "Wind Speed",          "Relative Sunshine",
               "Global Irradiation",  "Beam Irradiation",    "Diffuse Irradiation",
               "Elevation"};
  // Cleared first, since << appends: a second call would otherwise double the items.
  n.Combo1Items.clear();
  // Stops at 8, so "Elevation" at index 9 is no choice in the list.
  for (int i = 0; i <= 8; ++i) n.Combo1Items << QStringLiteral(" ") + n.VarName[i];

  // The unit brings its own leading blank, so "Air Temperature" + UnitDegC reads "Air Temperature
  // [°C]".
  n.UnitDegC = QStringLiteral(" [") + kDegree + QStringLiteral("C]");
  n.UnitWm2 = QStringLiteral(" [W/m") + kSquared + QStringLiteral("]");
  const QString unitKWhm2 = QStringLiteral(" [kWh/m") + kSquared + QStringLiteral("]");

  // Diffuse comes before beam here, while VarName has beam first; an index from one list can't be
  // used in the other.
  n.HourVarName = {QStringLiteral("Air Temperature") + n.UnitDegC,
                   QStringLiteral("Relative Humidity [%]"),
                   QStringLiteral("Vapor Pressure [hPa]"),
                   QStringLiteral("Global Irradiance") + n.UnitWm2,
                   QStringLiteral("Diffuse Irradiance") + n.UnitWm2,
                   QStringLiteral("Beam Irradiance") + n.UnitWm2,
                   QStringLiteral("Global Illuminance [kLux]"),
                   QStringLiteral("Diffuse Illuminance [kLux]")};
  n.Combo3Items.clear();
  for (const QString& s : n.HourVarName) n.Combo3Items << QStringLiteral(" ") + s;

  n.MonthlyLegend = {QStringLiteral("Tmin: Minimum Temperature") + n.UnitDegC,
                     QStringLiteral("Tmax: Maximum Temperature") + n.UnitDegC,
                     QStringLiteral("RH: Relative Humidity [%]"),
                     QStringLiteral("Rain: Precipitation  [mm]"),
                     QStringLiteral("Wind: Wind Speed  [m/s]"),
                     QStringLiteral("RS: Relative Sunshine [%]"),
                     QStringLiteral("IRG: Global Irradiance") + unitKWhm2,
                     QStringLiteral("IRB: Beam Irradiance") + unitKWhm2,
                     QStringLiteral("IRD: Diffuse Irradiance") + unitKWhm2};
  n.HourlyLegend = {
      QStringLiteral("DBT = Air Temperature ") + n.UnitDegC,
      QStringLiteral("RH = Relative Humidity  [%]"),
      QStringLiteral("VP = Vapor Pressure  [hPa]"),
      QStringLiteral("IRG, IRD, IRB = Global, Diffuse and Beam Horizontal Irradiance ") + n.UnitWm2,
      QStringLiteral("ILG, ILD = Global and Diffuse Horizontal Illuminance  [kLux]")};

  n.MonthName = {"Animation", "January", "February", "March",     "April",   "May",     "June",
                 "July",      "August",  "September", "October", "November", "December"};
  // With "Animation" at 0, the item index is the month number: 3 is March.
  n.Combo2Items.clear();
  for (const QString& s : n.MonthName) n.Combo2Items << QStringLiteral(" ") + s;
}

}  // namespace pluvo
