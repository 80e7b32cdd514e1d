#pragma once
// A hand-made state for the table and text tests: the legends and month
// names as the start-up fills them, a monthly panel and a typical March day
// of one cell near 22°05' S, 47°55' W. The expected texts under
// tests/data/tables/ were written by hand from these values.
#include <QFile>
#include <QString>
#include <QStringList>

#include "app/core/name_lists.h"
#include "location/monthly_table.h"
#include "models/hourly_day.h"
#include "tables/hourly_table.h"

namespace pluvo::testing {

inline NameLists FixtureNames() {
  NameLists n;
  n.MonthName = {"Animation", "January", "February", "March",     "April",   "May",     "June",
                 "July",      "August",  "September", "October", "November", "December"};
  n.MonthlyLegend = {QStringLiteral("Tmin: Minimum Temperature [°C]"),
                     QStringLiteral("Tmax: Maximum Temperature [°C]"),
                     QStringLiteral("RH: Relative Humidity [%]"),
                     QStringLiteral("Rain: Precipitation  [mm]"),
                     QStringLiteral("Wind: Wind Speed  [m/s]"),
                     QStringLiteral("RS: Relative Sunshine [%]"),
                     QStringLiteral("IRG: Global Irradiance [kWh/m²]"),
                     QStringLiteral("IRB: Beam Irradiance [kWh/m²]"),
                     QStringLiteral("IRD: Diffuse Irradiance [kWh/m²]")};
  n.HourlyLegend = {QStringLiteral("DBT = Air Temperature  [°C]"),
                    QStringLiteral("RH = Relative Humidity  [%]"),
                    QStringLiteral("VP = Vapor Pressure  [hPa]"),
                    QStringLiteral("IRG, IRD, IRB = Global, Diffuse and Beam Horizontal Irradiance  [W/m²]"),
                    QStringLiteral("ILG, ILD = Global and Diffuse Horizontal Illuminance  [kLux]")};
  return n;
}

// The monthly panel as ReadMData leaves it: captions with the patterns'
// trailing blanks.
inline MonthlyTable FixtureMonthlyTable() {
  MonthlyTable t;
  t.LatCaption = QStringLiteral("Lat: 22.083 South");
  t.LonCaption = QStringLiteral("Lon: 47.917 West");
  t.ElevCaption = QStringLiteral("Elevation: 640 m");
  // Month rows, columns Tmin Tmax RH Rain Wind RS IRG IRB IRD.
  const char* rows[12][9] = {
      {"18.2  ", "28.4  ", "78.5  ", "231  ", "2.1  ", "44.0  ", "176  ", "84  ", "92  "},
      {"18.4  ", "28.9  ", "77.9  ", "198  ", "2.0  ", "47.3  ", "160  ", "80  ", "80  "},
      {"17.8  ", "28.5  ", "77.2  ", "152  ", "1.9  ", "52.1  ", "160  ", "86  ", "74  "},
      {"15.6  ", "26.9  ", "75.8  ", "71  ", "1.9  ", "56.0  ", "135  ", "80  ", "55  "},
      {"13.1  ", "24.7  ", "75.3  ", "58  ", "1.8  ", "57.4  ", "117  ", "72  ", "45  "},
      {"11.6  ", "23.6  ", "74.1  ", "44  ", "1.9  ", "60.2  ", "104  ", "67  ", "37  "},
      {"11.0  ", "23.8  ", "70.2  ", "30  ", "2.1  ", "65.8  ", "114  ", "76  ", "38  "},
      {"12.3  ", "26.0  ", "64.6  ", "28  ", "2.3  ", "63.5  ", "136  ", "87  ", "49  "},
      {"14.2  ", "26.8  ", "66.0  ", "66  ", "2.4  ", "50.3  ", "141  ", "77  ", "64  "},
      {"15.9  ", "27.4  ", "71.5  ", "127  ", "2.4  ", "45.1  ", "158  ", "79  ", "79  "},
      {"16.8  ", "27.8  ", "73.4  ", "149  ", "2.4  ", "46.0  ", "168  ", "83  ", "85  "},
      {"17.6  ", "27.6  ", "77.8  ", "222  ", "2.2  ", "40.2  ", "170  ", "78  ", "92  "}};
  for (int m = 1; m <= 12; ++m)
    for (int n = 0; n < 9; ++n) t.Cells[n][m] = QString::fromLatin1(rows[m - 1][n]);
  return t;
}

// Hours 1 to 24; sun from hour 6 to 18. Exact binary halves (2.5, 0.25,
// 110.5, 17.75, ...) show the rounding away from zero.
inline HourlyDay FixtureDay() {
  const float hours[24][8] = {
      // DBT,   RH,    VP,     IRG,   IRD,   IRB,   ILG,   ILD
      {19.04f, 84.96f, 18.64f, 0, 0, 0, 0, 0},
      {18.6f, 86.1f, 18.5f, 0, 0, 0, 0, 0},
      {18.24f, 87.59f, 18.361f, 0, 0, 0, 0, 0},
      {17.96f, 88.04f, 18.12f, 0, 0, 0, 0, 0},
      {17.75f, 88.5f, 17.96f, 0, 0, 0, 0, 0},
      {17.7f, 88.7f, 17.9f, 2.5f, 2.5f, 0, 0.25f, 0.25f},
      {18.4f, 84.2f, 17.8f, 98.4f, 60.7f, 37.7f, 11.62f, 7.3f},
      {20.1f, 77.0f, 18.1f, 270.0f, 110.5f, 159.5f, 30.5f, 13.5f},
      {22.0f, 70.3f, 18.6f, 450.2f, 140.4f, 309.8f, 51.4f, 17.2f},
      {23.8f, 63.9f, 18.8f, 610.0f, 160.0f, 450.0f, 69.0f, 19.6f},
      {25.3f, 58.6f, 18.9f, 720.0f, 170.0f, 550.0f, 81.0f, 20.8f},
      {26.4f, 55.0f, 18.9f, 760.0f, 175.0f, 585.0f, 85.5f, 21.4f},
      {27.2f, 52.4f, 18.9f, 720.0f, 170.0f, 550.0f, 81.0f, 20.8f},
      {27.6f, 51.2f, 18.9f, 610.0f, 160.0f, 450.0f, 69.0f, 19.6f},
      {27.5f, 51.5f, 18.9f, 450.2f, 140.4f, 309.8f, 51.4f, 17.2f},
      {26.9f, 53.3f, 18.9f, 270.0f, 110.5f, 159.5f, 30.5f, 13.5f},
      {25.7f, 57.4f, 18.9f, 98.4f, 60.7f, 37.7f, 11.62f, 7.3f},
      {24.1f, 63.1f, 18.9f, 2.5f, 2.5f, 0, 0.25f, 0.25f},
      {22.6f, 69.5f, 19.0f, 0, 0, 0, 0, 0},
      {21.5f, 74.0f, 19.0f, 0, 0, 0, 0, 0},
      {20.7f, 77.6f, 18.9f, 0, 0, 0, 0, 0},
      {20.1f, 80.2f, 18.8f, 0, 0, 0, 0, 0},
      {19.6f, 82.4f, 18.7f, 0, 0, 0, 0, 0},
      {19.3f, 83.8f, 18.7f, 0, 0, 0, 0, 0}};
  HourlyDay d;
  for (int h = 1; h <= 24; ++h) {
    const float* v = hours[h - 1];
    d.DBT[h] = v[0];
    d.RH[h] = v[1];
    d.VP[h] = v[2];
    d.IRG[h] = v[3];
    d.IRD[h] = v[4];
    d.IRB[h] = v[5];
    d.ILG[h] = v[6];
    d.ILD[h] = v[7];
  }
  return d;
}

inline HourlyTable FixtureHourlyCaptions() {
  HourlyTable t;
  t.LatCaption = QStringLiteral("Latitude: 22.083 South");
  t.LonCaption = QStringLiteral("Longitude: 47.917 West");
  t.ElevCaption = QStringLiteral("Elevation: 640 m");
  return t;
}

inline constexpr int16_t kFixtureMonth = 3;

// The bytes of an expected text under tests/data/tables/.
inline QByteArray ExpectedText(const char* name) {
  QFile f(QStringLiteral(PLUVO_TEST_DATA_DIR "/tables/") + QString::fromLatin1(name));
  if (!f.open(QIODevice::ReadOnly)) return "missing expected file " + QByteArray(name);
  return f.readAll();
}

// Lines without their line feeds; a text ending in '\n' gives no empty last
// element.
inline QStringList Lines(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace pluvo::testing
