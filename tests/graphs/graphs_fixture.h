#pragma once
// A hand-made state for the graph tests: the names the graphs print, the
// default location, a year of monthly means of a cell near it, and colour
// strip 3 drawn in memory from its table of hue segments.
#include <QString>
#include <cmath>

#include "app/core/name_lists.h"
#include "graphs/year_matrix.h"
#include "location/location.h"
#include "location/monthly_means.h"
#include "platform/canvas.h"

namespace pluvo::testing {

inline NameLists GraphNames() {
  NameLists n;
  n.MonthName = {"Animation", "January", "February", "March",     "April",   "May",     "June",
                 "July",      "August",  "September", "October", "November", "December"};
  n.HourVarName = {QStringLiteral("Air Temperature [°C]"),       QStringLiteral("Relative Humidity [%]"),
                   QStringLiteral("Vapor Pressure [hPa]"),       QStringLiteral("Global Irradiance [W/m²]"),
                   QStringLiteral("Diffuse Irradiance [W/m²]"),  QStringLiteral("Beam Irradiance [W/m²]"),
                   QStringLiteral("Global Illuminance [kLux]"),  QStringLiteral("Diffuse Illuminance [kLux]")};
  return n;
}

inline Location DefaultLocation() {
  Location loc;
  loc.SelLat = loc.CurLat = kDefaultLat;
  loc.SelLon = loc.CurLon = kDefaultLon;
  loc.Elev = 640;
  return loc;
}

// Monthly means of a cell near 22°05' S, 47°55' W.
inline MonthlyMeans FixtureMeans() {
  const float tmin[12] = {18.2f, 18.4f, 17.8f, 15.6f, 13.1f, 11.6f, 11.0f, 12.3f, 14.2f, 15.9f, 16.8f, 17.6f};
  const float tmax[12] = {28.4f, 28.9f, 28.5f, 26.9f, 24.7f, 23.6f, 23.8f, 26.0f, 26.8f, 27.4f, 27.8f, 27.6f};
  const float rh[12] = {78.5f, 77.9f, 77.2f, 75.8f, 75.3f, 74.1f, 70.2f, 64.6f, 66.0f, 71.5f, 73.4f, 77.8f};
  const int16_t irg[12] = {176, 160, 160, 135, 117, 104, 114, 136, 141, 158, 168, 170};
  const int16_t ird[12] = {92, 80, 74, 55, 45, 37, 38, 49, 64, 79, 85, 92};
  MonthlyMeans m;
  for (int i = 1; i <= 12; ++i) {
    m.TminM[i] = tmin[i - 1];
    m.TmaxM[i] = tmax[i - 1];
    m.RHM[i] = rh[i - 1];
    m.IRGM[i] = irg[i - 1];
    m.IRDM[i] = ird[i - 1];
  }
  m.HasCell = true;
  return m;
}

// Strip 3: 313 x 14 px, black border, columns 1 to 311 sweeping blue, cyan,
// green, yellow, red, magenta in five segments of one changing channel.
inline ColorValue Strip3Column(int c) {
  auto lerp = [](int c0, int c1, int from, int to, int col) {
    return static_cast<int>(std::lround(from + (to - from) * double(col - c0) / (c1 - c0)));
  };
  if (c <= 64) return Rgb(0, lerp(1, 64, 1, 255, c), 255);
  if (c <= 126) return Rgb(0, 255, lerp(64, 126, 255, 0, c));
  if (c <= 188) return Rgb(lerp(127, 188, 0, 254, c), 255, 0);
  if (c <= 249) return Rgb(255, lerp(189, 249, 249, 0, c), 0);
  return Rgb(255, 0, lerp(250, 311, 0, 252, c));
}

inline Canvas Strip3() {
  Canvas strip(313, 14);
  strip.FilledBox(0, 0, 312 * 15, 13 * 15, Rgb(0, 0, 0));
  for (int c = 1; c <= 311; ++c)
    strip.Line(static_cast<float>(c * 15), 15, static_cast<float>(c * 15), 12 * 15, Strip3Column(c));
  return strip;
}

inline const ColorValue kBlue = Rgb(0, 1, 255);       // strip 3, column 1
inline const ColorValue kMagenta = Rgb(255, 0, 252);  // strip 3, column 311
inline const ColorValue kWhite = Rgb(255, 255, 255);
inline const ColorValue kBlack = Rgb(0, 0, 0);

// A matrix whose every entry of months 1 to 12, hours 0 to 24, is v.
inline YearMatrix Uniform(float v, float rangeMin, float rangeMax) {
  YearMatrix g;
  for (int m = 1; m <= 12; ++m) g.Values[m].fill(v);
  g.RangeMin = rangeMin;
  g.RangeMax = rangeMax;
  return g;
}

// Twips of pixel n at 15 twips per pixel, the scale of the test canvases.
inline float T(double n) { return static_cast<float>(n * 15); }

// The graph canvas's inner area.
inline Canvas GraphCanvas() { return Canvas(514, 301, 15, 15, Rgb(255, 255, 255)); }

}  // namespace pluvo::testing
