/*
 * Shows the selected location on the world map and turns map clicks back into bar positions.
 * MarkPlace redraws the marker and looks the cell up; WorldMapClick only reports a result and
 * changes no location. Both directions rely on the same MapGeometry, which has to be filled first
 * because the click divides by its scales.
 */
#include "location/picker.h"

#include <array>
#include <cmath>

#include "location/bar_position.h"
#include "location/find_cell.h"
#include "platform/number_format.h"

namespace pluvo {

namespace {

// Radii of the marker's two circles, in x pixels.
constexpr std::array<int16_t, 2> MarkRadius{6, 12};

QString CoordCaption(const char* name, float c, const char* below, const char* above) {
  QString s = QLatin1String(name) + FormatNumber(std::fabs(c), "0.000");
  if (c < 0) s += QLatin1String(below);
  if (c > 0) s += QLatin1String(above);
  return s;
}

}  // namespace

QString LonCaption(float curLon) { return CoordCaption("Longitude: ", curLon, " West", " East"); }
QString LatCaption(float curLat) { return CoordCaption("Latitude: ", curLat, " South", " North"); }

void DrawMarker(Canvas& picture4, const MapGeometry& g, float selLon, float selLat) {
  // At 15 twips per pixel, longitude -47.916666 gives -1078.125 + 4492.5 = 3414.375 twips.
  // Latitude is subtracted below because y grows downwards.
  const float x0 = selLon * g.MapScaleX + g.MapOrgX;
  const float y0 = g.MapOrgY - g.MapScaleY * selLat;
  const int16_t tx = picture4.TwipsPerPixelX();
  const int16_t ty = picture4.TwipsPerPixelY();
  auto px = [](int n, int16_t tpp) { return static_cast<float>(n * tpp); };

  picture4.Cls();  // removes the previous marker
  picture4.SetDrawMode(DrawMode::Invert);
  picture4.Line(x0 - px(10, tx), y0, x0 - px(2, tx), y0);
  picture4.Line(x0 + px(3, tx), y0, x0 + px(11, tx), y0);
  picture4.Line(x0, y0 - px(10, ty), x0, y0 - px(2, ty));
  picture4.Line(x0, y0 + px(3, ty), x0, y0 + px(11, ty));
  for (int16_t r : MarkRadius) picture4.Circle(x0, y0, px(r, tx));
  picture4.SetDrawMode(DrawMode::Copy);
}

void MarkPlace(Location& loc, Canvas& picture4, const MapGeometry& g, const RegionMaps& maps,
               DataFiles& files) {
  loc.CurLon = loc.SelLon;
  loc.CurLat = loc.SelLat;
  // The marker depends on the selection alone, so it also appears where FindCell then reports no
  // data.
  DrawMarker(picture4, g, loc.SelLon, loc.SelLat);
  FindCell(loc, maps, files);
}

MapClick WorldMapClick(const MapGeometry& g, float X, float Y) {
  // Single precision decides, with the rounding of CoordToBar, which of the
  // two cells beside a pixel's boundary the bar takes.
  const float lon = (X - g.MapOrgX) / g.MapScaleX;
  const float lat = (g.MapOrgY - Y) / g.MapScaleY;
  MapClick click;
  // The negated range also refuses a NaN, for which each comparison is false.
  if (!(lon >= -180 && lon <= 180 && lat >= -60 && lat <= 90)) return click;
  click.Accepted = true;
  click.LonPos = CoordToBar(lon);
  click.LatPos = CoordToBar(lat);
  return click;
}

}  // namespace pluvo
