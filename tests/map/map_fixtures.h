#pragma once
// Stand-ins for what the window hands the map drawing: region index maps of
// the real sizes held in memory, all sea but for the cells a test sets,
// monthly data files with known records, the three colour strips drawn from
// their class tables, a patterned base picture and the name lists.
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "app/core/name_lists.h"
#include "location/data_files.h"
#include "location/map_geometry.h"
#include "location/region_maps.h"
#include "map/draw_map.h"
#include "platform/canvas.h"

namespace pluvo::test {

inline constexpr int16_t kTpp = 15;
inline constexpr ColorValue kSea = 96 * 65536;  // RGB(0, 0, 96), the world map's ocean
inline constexpr int32_t kCells = 40;              // cells the test data files hold

// Strip n (1 to 3), 313 x 14 pixels with its black border.
QImage StripPicture(int n);
// The colour of scale column c (1 to 311) of strip n.
ColorValue StripColour(int n, int c);

// 579 x 304, every pixel a colour of its own position, so that any drawing
// over it shows.
QImage BasePicture();

// Region maps of the real sizes with no land, ready for lookups.
RegionMaps EmptyMaps();
// Numbers the index-map pixel that the lookup of (lon, lat) reads.
void SetCell(RegionMaps& maps, float lon, float lat, int32_t cell);

// Writes data file n with kCells cells, every record 0 but the ones given.
struct Record {
  int32_t Cell;
  int Month;
  int16_t Value;
};
void WriteMonthlyFile(const QString& dir, int n, const std::vector<Record>& records,
                      int32_t cells = kCells);

NameLists Names();
MapGeometry Geometry();

// The ink of colour ink within the rectangle, in canvas pixels.
QRect InkBox(const QImage& img, const QRect& area, ColorValue ink);
// Whether two images agree over the rectangle.
bool SameArea(const QImage& a, const QImage& b, const QRect& area);

// Everything DrawMap takes, as the window holds it.
class MapTest : public ::testing::Test {
 protected:
  MapTest();

  // Land cell at the sample (lon, lat) with record value in file n, month m.
  void Land(float lon, float lat, int32_t cell) { SetCell(maps, lon, lat, cell); }
  void Put(int n, int32_t cell, int month, int16_t value);

  void Draw(int16_t var, int16_t month, int16_t scheme, MapTitles titles = MapTitles::Map) {
    DrawMap(picture16, var, month, scheme, strips, geometry, maps, files, names, titles);
  }
  // A canvas of the map panel's size with the base picture.
  static std::unique_ptr<Canvas> MapCanvas();
  ColorValue At(int x, int y) const { return picture16.PixelAt(x, y); }

  QTemporaryDir dir;
  RegionMaps maps = EmptyMaps();
  DataFiles files;
  MapGeometry geometry = Geometry();
  NameLists names = Names();
  std::array<std::unique_ptr<Canvas>, 4> stripCanvas;
  Strips strips{};
  std::unique_ptr<Canvas> canvas16 = MapCanvas();
  Canvas& picture16 = *canvas16;
  std::array<std::vector<Record>, 9> written;
};

}  // namespace pluvo::test
