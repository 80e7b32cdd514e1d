/*
 * Draws the cells round the selected location and turns a click on them back into a cell centre.
 * StoreZoomGeometry sets the twip layout and has to come first. DrawZoom records the centre it
 * drew, and ZoomMouseDown counts its steps from that centre, not from the current selection.
 */
#include "location/zoom.h"

#include <cmath>

#include "platform/rounding.h"

namespace pluvo {

namespace {

// 14 + 1 + 14 = 29 cells of 8 pixels make 232 pixels, the distance from x 11 to 243.
constexpr int kHalfSpan = 14;  // cells each side of the middle one
constexpr ColorValue kOutline = 0x000000;

// The largest position, 262 pixels, is 3930 at 15 twips and fits 16 bits up to 125 twips per
// pixel.
int16_t Twips16(int pixels, int16_t tpp) {
  return static_cast<int16_t>(PixelsToTwips(pixels, tpp));
}

bool OnGrid(float lon, float lat) { return lon >= -180 && lon <= 180 && lat >= -60 && lat <= 90; }

// The clickable area: the grid with its outer lines.
bool InZoomBox(const ZoomGeometry& z, float X, float Y) {
  return X >= z.ZoomLeft && X <= z.ZoomRight && Y >= z.ZoomTop && Y <= z.ZoomBottom;
}

}  // namespace

void StoreZoomGeometry(ZoomGeometry& z, const ScreenScale& scale) {
  const int16_t tx = scale.TwipsPerPixelX;
  const int16_t ty = scale.TwipsPerPixelY;
  z.ZoomLeft = Twips16(11, tx);
  z.ZoomRight = Twips16(243, tx);
  z.ZoomTop = Twips16(30, ty);
  z.ZoomBottom = Twips16(262, ty);
  z.ZoomCenterX = Twips16(127, tx);
  z.ZoomCenterY = Twips16(146, ty);
  z.ZoomScaleX = Twips16(48, tx);
  z.ZoomScaleY = Twips16(48, ty);
}

void DrawZoom(Canvas& picture9, ZoomGeometry& z, const Location& loc, const RegionMaps& maps) {
  const float tx = picture9.TwipsPerPixelX();
  const float ty = picture9.TwipsPerPixelY();
  picture9.Cls();
  z.ZoomLon = loc.SelLon;
  z.ZoomLat = loc.SelLat;
  for (int i = -kHalfSpan; i <= kHalfSpan; ++i) {
    // Each coordinate is computed from the centre in double precision and rounded once, so no
    // error builds up across the grid.
    const float lon = static_cast<float>(z.ZoomLon + i / 6.0);
    for (int j = -kHalfSpan; j <= kHalfSpan; ++j) {
      const float lat = static_cast<float>(z.ZoomLat + j / 6.0);
      if (!OnGrid(lon, lat)) continue;  // the background shows there
      const ColorValue colour = CellLookup(maps, lon, lat) != 0 ? kZoomLand : kZoomWater;
      const float x = z.ZoomCenterX + z.ZoomScaleX * (lon - z.ZoomLon);
      const float y = z.ZoomCenterY - z.ZoomScaleY * (lat - z.ZoomLat);
      // Three pixels each side of the centre fill 7 of the 8 pixels per cell; the one left over
      // shows the background as a grid line.
      picture9.FilledBox(x - 3 * tx, y - 3 * ty, x + 3 * tx, y + 3 * ty, colour);
    }
  }
  // The legend's location swatch takes the middle cell's colour.
  const ColorValue middle = picture9.Point(z.ZoomCenterX, z.ZoomCenterY);
  picture9.FilledBox(13 * tx, 10 * ty, 21 * tx, 18 * ty, middle);
  picture9.Box(z.ZoomCenterX - 3 * tx, z.ZoomCenterY - 3 * ty, z.ZoomCenterX + 3 * tx,
               z.ZoomCenterY + 3 * ty, kOutline);
}

ZoomClick ZoomMouseDown(const ZoomGeometry& z, const ScreenScale& scale, float X, float Y) {
  ZoomClick click;
  if (!InZoomBox(z, X, Y)) return click;
  // 12 pixels give 1.5 and 20 pixels give 2.5, both rounded to 2. The outer line, 116 pixels away,
  // gives 14.5 and so 14, which keeps a click within the 14 cells drawn each side.
  const int16_t dx = CInt(std::fabs(double{X} - z.ZoomCenterX) / (8 * scale.TwipsPerPixelX));
  const int16_t dy = CInt(std::fabs(double{Y} - z.ZoomCenterY) / (8 * scale.TwipsPerPixelY));
  double lon = z.ZoomLon;
  if (X < z.ZoomCenterX) lon = z.ZoomLon - dx / 6.0;
  if (X > z.ZoomCenterX) lon = z.ZoomLon + dx / 6.0;
  double lat = z.ZoomLat;
  if (Y < z.ZoomCenterY) lat = z.ZoomLat + dy / 6.0;  // north is up
  if (Y > z.ZoomCenterY) lat = z.ZoomLat - dy / 6.0;
  click.Lon = static_cast<float>(lon);
  click.Lat = static_cast<float>(lat);
  // A cell the map leaves undrawn at the world's edge.
  click.Accepted = OnGrid(click.Lon, click.Lat);
  return click;
}

}  // namespace pluvo
