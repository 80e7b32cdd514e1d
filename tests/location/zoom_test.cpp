// The zoom map: the drawing round the selected cell and its clicks.
#include <gtest/gtest.h>
#include <QImage>
#include <QTemporaryDir>

#include <ostream>
#include <tuple>

#include "location/bar_position.h"
#include "location/zoom.h"
#include "location_fixtures.h"

namespace pluvo {
namespace {

using test::Cell;
using test::CellColour;

// Differs from the land, water and outline colours, so a pixel that still has it was not painted.
constexpr ColorValue kGround = 0xE3ECF0;  // RGB(240, 236, 227)
constexpr ColorValue kBlack = 0x000000;

// Centre pixel of zoom cell (i, j), i east and j north of the middle.
int CellX(int i) { return 127 + 8 * i; }
// Rows grow downwards, so north is subtracted. The grid reaches 14 cells each way from the middle,
// with centres at x 15 to 239 and y 34 to 258.
int CellY(int j) { return 146 - 8 * j; }

class ZoomDrawTest : public ::testing::TestWithParam<int16_t> {
 protected:
  // The maps are made once and shared by the suite's tests, so no test may change them. No test
  // parameter exists yet at this point; the maps get their default scale and serve both screen
  // scales.
  static void SetUpTestSuite() {
    dir_ = std::make_unique<QTemporaryDir>();
    // Round 20°05' E, 50°05' N (map 3, pixel 130, 201): the cell itself, one
    // east, and one two west and two north.
    maps_ = std::make_unique<RegionMaps>(
        test::MakeRegionMaps(dir_->path(), {{3, 130, 201, CellColour(5000)},
                                            {3, 131, 201, CellColour(5001)},
                                            {3, 128, 199, CellColour(4000)}}));
  }
  // The maps go before the directory they were made from, whose destructor deletes the files.
  static void TearDownTestSuite() {
    maps_.reset();
    dir_.reset();
  }
  void SetUp() override {
    StoreZoomGeometry(z_, test::Scale(GetParam()));
    QImage ground(264, 281, QImage::Format_RGB32);
    ground.fill(ToQRgb(kGround));
    zoom_.SetBackground(ground);
    zoom_.Cls();
  }
  // Sets only the selected coordinates, given as bar positions; the other fields keep their
  // defaults.
  Location At(int lonPos, int latPos) const {
    Location loc;
    loc.SelLon = Cell(lonPos);
    loc.SelLat = Cell(latPos);
    return loc;
  }

  static std::unique_ptr<QTemporaryDir> dir_;
  static std::unique_ptr<RegionMaps> maps_;
  ZoomGeometry z_;
  Canvas zoom_{264, 281, GetParam(), GetParam()};
};
std::unique_ptr<QTemporaryDir> ZoomDrawTest::dir_;
std::unique_ptr<RegionMaps> ZoomDrawTest::maps_;

TEST_P(ZoomDrawTest, PaintsLandGreenAndWaterCyan) {
  DrawZoom(zoom_, z_, At(121, 301), *maps_);
  EXPECT_EQ(zoom_.PixelAt(CellX(0), CellY(0)), kZoomLand);
  EXPECT_EQ(zoom_.PixelAt(CellX(1), CellY(0)), kZoomLand);
  // Map rows run southwards, so the pixel two columns left and two rows up, (128, 199), is the
  // cell two west and two north.
  EXPECT_EQ(zoom_.PixelAt(CellX(-2), CellY(2)), kZoomLand);
  EXPECT_EQ(zoom_.PixelAt(CellX(0), CellY(1)), kZoomWater);
  EXPECT_EQ(zoom_.PixelAt(CellX(-1), CellY(0)), kZoomWater);
  EXPECT_EQ(zoom_.PixelAt(CellX(14), CellY(-14)), kZoomWater);
  EXPECT_EQ(zoom_.PixelAt(CellX(-14), CellY(14)), kZoomWater);
  // Each cell fills 7 x 7 pixels; the grid lines between them stay.
  EXPECT_EQ(zoom_.PixelAt(CellX(1) + 3, CellY(0) + 3), kZoomLand);
  // Cell 1 has its centre at x 135 and covers 132 to 138; x 139 is the grid line, where the
  // background shows through.
  EXPECT_EQ(zoom_.PixelAt(CellX(1) + 4, CellY(0)), kGround);
  // The middle cell's outline and the location swatch.
  EXPECT_EQ(zoom_.PixelAt(124, 143), kBlack);
  EXPECT_EQ(zoom_.PixelAt(130, 146), kBlack);
  EXPECT_EQ(zoom_.PixelAt(125, 144), kZoomLand);
  EXPECT_EQ(zoom_.PixelAt(17, 14), kZoomLand);
  EXPECT_EQ(zoom_.PixelAt(13, 10), kZoomLand);
  EXPECT_EQ(zoom_.PixelAt(21, 18), kZoomLand);
  EXPECT_EQ(zoom_.PixelAt(22, 18), kGround);
  // DrawZoom records the cell it drew in the middle, and ZoomMouseDown later counts its cells from
  // there. A click therefore refers to the map last drawn, not to the present selection.
  EXPECT_EQ(z_.ZoomLon, Cell(121));
  EXPECT_EQ(z_.ZoomLat, Cell(301));
}

TEST_P(ZoomDrawTest, SwatchShowsWaterWhenTheMiddleCellHasNone) {
  DrawZoom(zoom_, z_, At(120, 301), *maps_);  // the cell west of the land
  EXPECT_EQ(zoom_.PixelAt(CellX(0), CellY(0)), kZoomWater);
  // The swatch takes the colour of the middle cell, so it turns to water here although land lies
  // right beside it.
  EXPECT_EQ(zoom_.PixelAt(17, 14), kZoomWater);
  EXPECT_EQ(zoom_.PixelAt(CellX(1), CellY(0)), kZoomLand);
}

TEST_P(ZoomDrawTest, LeavesTheLocationAsItFoundIt) {
  Location loc = At(121, 301);
  // These values differ from what a lookup of the selected land cell would store, so any write to
  // the location by DrawZoom would show.
  loc.CurLon = 1.0f;
  loc.CurLat = 2.0f;
  loc.NoData = 1;
  loc.Elev = 1234;
  const Location before = loc;
  DrawZoom(zoom_, z_, loc, *maps_);
  EXPECT_EQ(loc.SelLon, before.SelLon);
  EXPECT_EQ(loc.SelLat, before.SelLat);
  EXPECT_EQ(loc.CurLon, before.CurLon);
  EXPECT_EQ(loc.CurLat, before.CurLat);
  EXPECT_EQ(loc.NoData, before.NoData);
  EXPECT_EQ(loc.Elev, before.Elev);
}

TEST_P(ZoomDrawTest, RedrawClearsThePreviousMap) {
  DrawZoom(zoom_, z_, At(121, 301), *maps_);
  // Land was painted one cell east of the middle by the first call. That cell now lies beyond 180
  // degrees and is not painted over, so only a clear can bring the ground back.
  DrawZoom(zoom_, z_, At(1080, 301), *maps_);  // 179°55' E: the east half undrawn
  EXPECT_EQ(zoom_.PixelAt(CellX(1), CellY(0)), kGround);
}

struct EdgeCase {
  const char* name;
  int lonPos, latPos;
  int i, j;    // a cell beyond the edge, left undrawn
  int di, dj;  // its neighbour towards the middle, drawn as water
  friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

// The zoom map neither wraps round at 180 degrees nor goes past the north end, position 540, or
// the south end, position -360, which is at 60 degrees south.
const EdgeCase kEdges[] = {
    {"East179d55E", 1080, 301, 1, 0, 0, 0},   {"East179d55EFarthest", 1080, 301, 14, 14, -14, 14},
    {"West179d55W", -1080, 301, -1, 0, 0, 0}, {"North89d55N", 121, 540, 0, 1, 0, -14},
    {"South59d55S", 121, -360, 0, -1, 0, 1},
};

TEST_P(ZoomDrawTest, EdgesOfTheWorldStayUndrawn) {
  for (const EdgeCase& e : kEdges) {
    zoom_.Cls();
    DrawZoom(zoom_, z_, At(e.lonPos, e.latPos), *maps_);
    EXPECT_EQ(zoom_.PixelAt(CellX(e.i), CellY(e.j)), kGround) << e.name;
    // All cases run inside one test, so the name is added to tell which of them failed.
    EXPECT_EQ(zoom_.PixelAt(CellX(e.di), CellY(e.dj)), kZoomWater) << e.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ZoomDrawTest, ::testing::Values(15, 12),
                         [](const auto& tp) { return "tpp" + std::to_string(tp.param); });

struct ZoomClickCase {
  const char* name;
  int x, y;  // pixels of the zoom map
  bool accepted;
  int cols, rows;  // cells east and north of the middle
  friend void PrintTo(const ZoomClickCase& c, std::ostream* os) { *os << c.name; }
};

// The distance from the middle is divided by the 8 pixel pitch and a half goes to the even cell: x
// 131 is 0.5 and gives 0, 139 is 1.5 and gives 2, 147 is 2.5 and gives 2. The border follows from
// the same sum: x 243 is 14.5 and gives 14, the last cell, while 244 is past it and refused.
const ZoomClickCase kClicks[] = {
    {"HalfACellIsTheMiddle", 131, 146, true, 0, 0},
    {"GridLineOneAndAHalfGoesToTwo", 139, 146, true, 2, 0},
    {"TwoAndAHalfGoesToTwo", 147, 146, true, 2, 0},
    {"WestGridLineGoesToTwo", 115, 146, true, -2, 0},
    {"OneCellSouth", 127, 154, true, 0, -1},
    {"OneCellNorth", 127, 138, true, 0, 1},
    {"TopLeftCorner", 11, 30, true, -14, 14},
    {"BottomRightCorner", 243, 262, true, 14, -14},
    {"LeftOfTheGrid", 10, 146, false, 0, 0},
    {"RightOfTheGrid", 244, 146, false, 0, 0},
    {"AboveTheGrid", 127, 29, false, 0, 0},
    {"BelowTheGrid", 127, 263, false, 0, 0},
};

class ZoomClickTest : public ::testing::TestWithParam<std::tuple<ZoomClickCase, int16_t>> {};

TEST_P(ZoomClickTest, PicksTheCellUnderTheClick) {
  const auto& [c, tpp] = GetParam();
  const ScreenScale scale = test::Scale(tpp);
  ZoomGeometry z;
  StoreZoomGeometry(z, scale);
  // Takes the place of a DrawZoom call: a click needs only the geometry and the middle cell, no
  // canvas.
  z.ZoomLon = Cell(-288);
  z.ZoomLat = Cell(-133);
  const ZoomClick click =
      ZoomMouseDown(z, scale, static_cast<float>(c.x * tpp), static_cast<float>(c.y * tpp));
  EXPECT_EQ(click.Accepted, c.accepted);
  if (!c.accepted) return;
  // Adding cells to a bar position works here because no case comes near zero; from -288 and -133,
  // 14 cells either way stay negative.
  EXPECT_EQ(CoordToBar(click.Lon), std::optional<int16_t>(static_cast<int16_t>(-288 + c.cols)));
  EXPECT_EQ(CoordToBar(click.Lat), std::optional<int16_t>(static_cast<int16_t>(-133 + c.rows)));
  // A cell is a sixth of a degree. The tolerance is far below that and only leaves room for
  // rounding in the coordinates.
  EXPECT_NEAR(click.Lon, Cell(-288) + c.cols / 6.0, 1e-5);
  EXPECT_NEAR(click.Lat, Cell(-133) + c.rows / 6.0, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Pixels, ZoomClickTest,
                         ::testing::Combine(::testing::ValuesIn(kClicks),
                                            ::testing::Values(15, 12)),
                         [](const auto& tp) {
                           return std::string(std::get<0>(tp.param).name) + "_tpp" +
                                  std::to_string(std::get<1>(tp.param));
                         });

struct ZoomEdgeClickCase {
  const char* name;
  int lonPos, latPos;
  int x, y;
  bool accepted;
  // Holds 0 for a refused click, which is no bar position and is not compared.
  int expectLonPos;
  friend void PrintTo(const ZoomEdgeClickCase& c, std::ostream* os) { *os << c.name; }
};

// At 180 degrees a click is dropped, not carried over to the other side of the world. At longitude
// 0 the count goes on but skips the missing position 0: x 111 is two cells west of position 1,
// which passes -1 and ends at -2.
const ZoomEdgeClickCase kEdgeClicks[] = {
    {"EastOf179d55EIsIgnored", 1080, 301, 135, 146, false, 0},
    {"WestOf179d55EIsTaken", 1080, 301, 119, 146, true, 1079},
    {"NorthOf89d55NIsIgnored", 121, 540, 127, 138, false, 0},
    {"SouthOf59d55SIsIgnored", 121, -360, 127, 154, false, 0},
    {"AcrossTheZeroMeridian", 1, 301, 111, 146, true, -2},  // 25' W
};

class ZoomEdgeClickTest : public ::testing::TestWithParam<ZoomEdgeClickCase> {};

TEST_P(ZoomEdgeClickTest, CellsBeyondTheWorldAreIgnored) {
  const ZoomEdgeClickCase& c = GetParam();
  const ScreenScale scale = test::Scale(15);
  ZoomGeometry z;
  StoreZoomGeometry(z, scale);
  z.ZoomLon = Cell(c.lonPos);
  z.ZoomLat = Cell(c.latPos);
  const ZoomClick click =
      ZoomMouseDown(z, scale, static_cast<float>(c.x * 15), static_cast<float>(c.y * 15));
  EXPECT_EQ(click.Accepted, c.accepted);
  // A refused click gives no coordinates to check, so the position is compared only for an
  // accepted one.
  if (c.accepted) {
    EXPECT_EQ(CoordToBar(click.Lon), std::optional<int16_t>(static_cast<int16_t>(c.expectLonPos)));
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, ZoomEdgeClickTest, ::testing::ValuesIn(kEdgeClicks),
                         [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
}  // namespace pluvo
