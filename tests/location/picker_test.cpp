// The location picker: captions, world-map clicks, the ocean colour and the
// inverting marker.
#include <gtest/gtest.h>
#include <QImage>
#include <QTemporaryDir>

#include <optional>
#include <ostream>
#include <tuple>

#include "location/bar_position.h"
#include "location/map_geometry.h"
#include "location/picker.h"
#include "location_fixtures.h"

namespace pluvo {
namespace {

using test::Cell;

struct CaptionCase {
  const char* name;
  int16_t pos;
  bool longitude;
  const char* expected;
  friend void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }
};

// Bar position n stands for the middle of the nth cell from zero, a cell being a sixth of a
// degree: 540 gives 539.5 / 6 = 89.917, and -133 gives 132.5 / 6 = 22.083 on the south side. There
// is no position 0.
const CaptionCase kCaptions[] = {
    {"DefaultLongitude", -288, true, "Longitude: 47.917 West"},
    {"DefaultLatitude", -133, false, "Latitude: 22.083 South"},
    {"FirstEast", 1, true, "Longitude: 0.083 East"},
    {"NorthEnd", 540, false, "Latitude: 89.917 North"},
};

class CoordCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CoordCaptionTest, ShowsDegreesAndSide) {
  const CaptionCase& c = GetParam();
  const float coord = BarToCoord(c.pos);
  EXPECT_EQ(c.longitude ? LonCaption(coord) : LatCaption(coord), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Bars, CoordCaptionTest, ::testing::ValuesIn(kCaptions),
                         [](const auto& tp) { return std::string(tp.param.name); });

struct ClickCase {
  const char* name;
  int x, y;  // pixels of the world map
  bool accepted;
  // Empty when the click gives no position for that bar.
  std::optional<int16_t> lonPos, latPos;
  friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

// The frame takes in pixels 30 to 569 across and 13 to 237 down, edges included. A pixel is two
// thirds of a degree, so these clicks fall on the border between two cells: a third of a degree
// lies between positions 2 and 3, one degree between 6 and 7. The expected values fix which side
// is taken, here 3 and 6.
const ClickCase kClicks[] = {
    {"ThirdOfADegreeNorthEast", 300, 147, true, 3, 3},
    {"OneDegreeExactly", 301, 146, true, 6, 6},
    {"ThirdOfADegreeNorthWest", 299, 147, true, -3, 3},
    {"TopLeftOfTheFrame", 30, 13, true, -1079, 538},
    {"BottomRightOfTheFrame", 569, 237, true, 1079, -359},
    {"LeftOfTheFrame", 29, 13, false, std::nullopt, std::nullopt},
    {"RightOfTheFrame", 570, 13, false, std::nullopt, std::nullopt},
    {"AboveTheFrame", 300, 12, false, std::nullopt, std::nullopt},
    {"BelowTheFrame", 300, 238, false, std::nullopt, std::nullopt},
};

// Pairs every click with both screen scales, since the same pixel must give the same bar positions
// at 15 and at 12 twips per pixel.
class WorldMapClickTest : public ::testing::TestWithParam<std::tuple<ClickCase, int16_t>> {};

TEST_P(WorldMapClickTest, GivesTheBarPositions) {
  const auto& [c, tpp] = GetParam();
  MapGeometry g;
  // The geometry depends on the scale and has to be stored before a click can be worked out.
  // Clicks arrive in twips: pixel 300 at 15 twips is 4500.
  StoreMapGeometry(g, test::Scale(tpp));
  const MapClick click =
      WorldMapClick(g, static_cast<float>(c.x * tpp), static_cast<float>(c.y * tpp));
  EXPECT_EQ(click.Accepted, c.accepted);
  if (!c.accepted) return;
  EXPECT_EQ(click.LonPos, c.lonPos);
  EXPECT_EQ(click.LatPos, c.latPos);
}

INSTANTIATE_TEST_SUITE_P(Pixels, WorldMapClickTest,
                         ::testing::Combine(::testing::ValuesIn(kClicks),
                                            ::testing::Values(15, 12)),
                         [](const auto& tp) {
                           // The scale goes into the name because GoogleTest needs unique names
                           // and each click runs twice.
                           return std::string(std::get<0>(tp.param).name) + "_tpp" +
                                  std::to_string(std::get<1>(tp.param));
                         });

// At 12 twips per pixel longitude 0 is a whole twip; that bar stays where it is.
TEST(WorldMapClick, OnTheZeroMeridianLeavesTheLongitudeBar) {
  MapGeometry g;
  StoreMapGeometry(g, test::Scale(12));
  // Positions 1 and -1 are the middles of the cells on either side, so longitude 0 itself has no
  // bar position. The click still counts, and its latitude of one degree moves the other bar to 6.
  const MapClick click = WorldMapClick(g, g.MapOrgX, 146 * 12.0f);
  EXPECT_TRUE(click.Accepted);
  EXPECT_EQ(click.LonPos, std::nullopt);
  EXPECT_EQ(click.LatPos, std::optional<int16_t>(6));
}

constexpr ColorValue kSea = 0x600000;  // RGB(0, 0, 96)
constexpr ColorValue kLand = 0x60C060;

// Only the top left pixel of the frame is sea. A colour read from any other place would come out
// as land and fail the test.
QImage WorldPicture() {
  QImage img(587, 267, QImage::Format_RGB32);
  img.fill(ToQRgb(kLand));
  img.setPixel(30, 13, ToQRgb(kSea));
  return img;
}

class WorldMapCanvasTest : public ::testing::TestWithParam<int16_t> {
 protected:
  void SetUp() override {
    StoreMapGeometry(g_, test::Scale(GetParam()));
    map_.SetBackground(WorldPicture());
    // Clearing brings the background into the drawing, so that each test starts from the plain
    // picture.
    map_.Cls();
  }
  // Pixel of the map point of (lon, lat).
  int X0(float lon) const { return map_.ToPxX(lon * g_.MapScaleX + g_.MapOrgX); }
  // Latitude grows upwards and pixel rows downwards, hence the subtraction.
  int Y0(float lat) const { return map_.ToPxY(g_.MapOrgY - g_.MapScaleY * lat); }
  // The marker flips every bit of the colour, so 0x60C060 turns into 0x9F3F9F and a second stroke
  // on the same pixel brings the first colour back.
  static ColorValue Inverse(ColorValue c) { return c ^ 0xFFFFFF; }

  MapGeometry g_;
  Canvas map_{587, 267, GetParam(), GetParam()};
};

TEST_P(WorldMapCanvasTest, SeaColourIsReadAtTheFrameCorner) {
  ReadSeaColor(g_, map_);
  EXPECT_EQ(g_.SeaColor, double{kSea});
}

TEST_P(WorldMapCanvasTest, MarkerInvertsArmsAndCirclesAndRestoresCrossings) {
  const float lon = Cell(121), lat = Cell(301);  // 20°05' E, 50°05' N
  DrawMarker(map_, g_, lon, lat);
  const int x0 = X0(lon), y0 = Y0(lat);
  const ColorValue inv = Inverse(kLand);
  // Arms only.
  for (int d : {-10, -8, -4, -2, 3, 4, 9, 11}) {
    EXPECT_EQ(map_.PixelAt(x0 + d, y0), inv) << "horizontal arm " << d;
    EXPECT_EQ(map_.PixelAt(x0, y0 + d), inv) << "vertical arm " << d;
  }
  // The gap in the middle and the arms' ends.
  for (int d : {-1, 0, 1, 2, -11, 13}) EXPECT_EQ(map_.PixelAt(x0 + d, y0), kLand) << d;
  // The gap is not symmetric: offsets -1 to 2 stay clear, and the arms run from -2 to -10 on one
  // side and from 3 to 11 on the other.
  EXPECT_EQ(map_.PixelAt(x0, y0 + 2), kLand);
  // Where the inner circle crosses an arm, two strokes cancel.
  EXPECT_EQ(map_.PixelAt(x0 + 6, y0), kLand);
  EXPECT_EQ(map_.PixelAt(x0 - 6, y0), kLand);
  EXPECT_EQ(map_.PixelAt(x0, y0 - 6), kLand);
  EXPECT_EQ(map_.PixelAt(x0, y0 + 6), kLand);
  // The outer circle lies beyond the arms.
  EXPECT_EQ(map_.PixelAt(x0 + 12, y0), inv);
  EXPECT_EQ(map_.PixelAt(x0, y0 - 12), inv);
  // The inverting mode must not outlast the marker, or whatever is drawn next on this canvas would
  // be inverted too.
  EXPECT_EQ(map_.Mode(), DrawMode::Copy);
  EXPECT_EQ(map_.Image().pixel(x0 - 4, y0), ToQRgb(inv));  // a copy takes the marker
}

TEST_P(WorldMapCanvasTest, NextMarkerClearsThePreviousOne) {
  DrawMarker(map_, g_, Cell(121), Cell(301));
  const int x0 = X0(Cell(121)), y0 = Y0(Cell(301));
  // The two places are 68 degrees of longitude apart, about 102 pixels, so the new marker cannot
  // touch the points checked at the old one.
  DrawMarker(map_, g_, Cell(-288), Cell(-133));
  EXPECT_EQ(map_.PixelAt(x0 - 4, y0), kLand);
  EXPECT_EQ(map_.PixelAt(x0 + 12, y0), kLand);
  EXPECT_EQ(map_.PixelAt(X0(Cell(-288)) - 4, Y0(Cell(-133))), Inverse(kLand));
}

TEST_P(WorldMapCanvasTest, MarkPlaceDrawsAndLooksUp) {
  QTemporaryDir dir;
  const RegionMaps maps =
      test::MakeRegionMaps(dir.path(), {{5, 267, 207, test::CellColour(3)}}, GetParam());
  // The third record is the elevation of cell 3, the cell painted on map 5; the zeros before it
  // would show up if a wrong record were read.
  test::WriteRecords(DataFilePath(dir.path(), 9), {0, 0, 640});
  DataFiles files;
  files.DataDir = dir.path();
  Location loc;
  loc.SelLon = kDefaultLon;
  loc.SelLat = kDefaultLat;
  // Set beforehand so that the 0 expected below can only come from MarkPlace finding the cell.
  loc.NoData = 1;

  MarkPlace(loc, map_, g_, maps, files);

  EXPECT_EQ(loc.NoData, 0);
  EXPECT_EQ(loc.Elev, 640);
  EXPECT_EQ(loc.CurLon, kDefaultLon);
  EXPECT_EQ(loc.CurLat, kDefaultLat);
  EXPECT_EQ(map_.PixelAt(X0(kDefaultLon) - 4, Y0(kDefaultLat)), Inverse(kLand));

  loc.SelLat = Cell(-132);  // the cell north of it: sea
  MarkPlace(loc, map_, g_, maps, files);
  EXPECT_EQ(loc.NoData, 1);
  // A sea cell raises NoData but leaves the last elevation in place, so Elev means something only
  // while NoData is 0.
  EXPECT_EQ(loc.Elev, 640);
}

INSTANTIATE_TEST_SUITE_P(Scales, WorldMapCanvasTest, ::testing::Values(15, 12),
                         [](const auto& tp) { return "tpp" + std::to_string(tp.param); });

}  // namespace
}  // namespace pluvo
