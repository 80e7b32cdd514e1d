// The map drawing: what is left of the base picture, the ocean of each
// scheme, the legend bar, and where and in what colour a land sample shows.
#include <gtest/gtest.h>

#include <QFile>

#include "map/draw_map.h"
#include "map/map_fixtures.h"

namespace pluvo::test {
namespace {

constexpr ColorValue kBlack = 0x000000;
constexpr ColorValue kWhite = 0xFFFFFF;

// ---- Nothing to draw: the canvas shows only its background ----------------

struct BlankCase {
  const char* Name;
  int16_t Var, Month, Scheme;
};

class DrawsNothing : public MapTest, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(DrawsNothing, LeavesOnlyTheBackgroundAndNoFileOpen) {
  const BlankCase& c = GetParam();
  Land(10.25f, 45.25f, 2);
  Put(0, 2, 1, 123);
  Draw(0, 1, 1);  // a map first, which the clear must remove
  ASSERT_TRUE(files.File1.Open(DataFilePath(files.DataDir, 0)));
  Draw(c.Var, c.Month, c.Scheme);
  EXPECT_EQ(picture16.Image(), MapCanvas()->Image());
  EXPECT_FALSE(files.File1.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Map, DrawsNothing,
    ::testing::Values(BlankCase{"Elevation", 9, 1, 1}, BlankCase{"ElevationScheme2", 9, 7, 2},
                      // Beyond what the panel gives: nothing read, nothing shown.
                      BlankCase{"Month0", 0, 0, 1}, BlankCase{"Month13", 0, 13, 1},
                      BlankCase{"Scheme0", 0, 1, 0}, BlankCase{"Scheme4", 0, 1, 4},
                      BlankCase{"Variable10", 10, 1, 1}, BlankCase{"VariableNegative", -1, 1, 1}),
    [](const auto& tp) { return std::string(tp.param.Name); });

TEST_F(MapTest, MissingStripDrawsNothing) {
  strips[2] = nullptr;
  Draw(0, 1, 2);
  EXPECT_EQ(picture16.Image(), MapCanvas()->Image());
}

// ---- Frame, ocean and legend bar -------------------------------------------

struct SchemeCase {
  int16_t Scheme;
  ColorValue Ocean;
};

class FrameAndBar : public MapTest, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(FrameAndBar, OceanOfTheSchemeInsideAWhiteRing) {
  Draw(3, 6, GetParam().Scheme);
  for (auto [x, y] : {std::pair{30, 13}, {569, 13}, {30, 237}, {569, 237}, {300, 150}})
    EXPECT_EQ(At(x, y), GetParam().Ocean) << x << "," << y;
  for (auto [x, y] : {std::pair{29, 12}, {570, 12}, {29, 238}, {570, 238}, {300, 12}, {29, 120}})
    EXPECT_EQ(At(x, y), kWhite) << x << "," << y;
  // The legend area's corners; the graduated border of the base picture stays.
  for (auto [x, y] : {std::pair{22, 261}, {576, 261}, {22, 299}, {576, 299}})
    EXPECT_EQ(At(x, y), kWhite) << x << "," << y;
  const QImage base = MapCanvas()->Image();
  for (auto [x, y] : {std::pair{28, 11}, {24, 7}, {571, 243}, {575, 100}, {21, 280}, {577, 300}})
    EXPECT_EQ(picture16.Image().pixel(x, y), base.pixel(x, y)) << x << "," << y;
}

TEST_P(FrameAndBar, BarIsTheStripsFirst310ColumnsInABlackOutline) {
  const int16_t n = GetParam().Scheme;
  Draw(3, 6, n);
  for (int y = 283; y <= 294; ++y)
    for (int x = 263; x <= 572; ++x)
      ASSERT_EQ(At(x, y), StripColour(n, x - 262)) << x << "," << y;
  for (int x = 262; x <= 573; ++x) {
    EXPECT_EQ(At(x, 282), kBlack) << x;
    EXPECT_EQ(At(x, 295), kBlack) << x;
  }
  for (int y = 282; y <= 295; ++y) {
    EXPECT_EQ(At(262, y), kBlack) << y;
    EXPECT_EQ(At(573, y), kBlack) << y;
  }
  for (int i = 1; i <= 9; ++i)
    for (int y = 278; y <= 282; ++y) EXPECT_EQ(At(295 + 31 * (i - 1), y), kBlack) << i;
}

INSTANTIATE_TEST_SUITE_P(Map, FrameAndBar,
                         ::testing::Values(SchemeCase{1, kSea}, SchemeCase{2, kBlack},
                                           SchemeCase{3, kSea}));

// ---- The colour of a value ---------------------------------------------------

struct ValueCase {
  const char* Name;
  int16_t Var, Scheme, Record;
  int Column;         // of the strip
  ColorValue Colour;  // -1: the strip's colour of that column
};

class SampleColour : public MapTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SampleColour, BoxTakesTheBarColourOfItsValue) {
  const ValueCase& c = GetParam();
  Land(10.25f, 45.25f, 7);
  Put(c.Var, 7, 4, c.Record);
  Put(c.Var, 7, 5, 0);  // the neighbouring months must not be read
  Draw(c.Var, 4, c.Scheme);
  const ColorValue expected = c.Colour >= 0 ? c.Colour : StripColour(c.Scheme, c.Column);
  ASSERT_EQ(StripColour(c.Scheme, c.Column), expected);
  for (auto [x, y] : {std::pair{315, 80}, {316, 80}, {315, 81}, {316, 81}})
    EXPECT_EQ(At(x, y), expected) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Map, SampleColour,
    ::testing::Values(
        // Below the scale: the first column; above it: the last one used.
        ValueCase{"ColdBelowScale", 0, 1, -551, 1, Rgb(255, 255, 214)},
        ValueCase{"ColdBelowScaleSweep", 0, 3, -551, 1, Rgb(0, 1, 255)},
        ValueCase{"WetAboveScaleRelief", 3, 2, 6200, 310, kWhite},
        ValueCase{"WetAboveScaleOlive", 3, 1, 6200, 310, Rgb(111, 129, 25)},
        ValueCase{"ScaleMinimum", 0, 3, -500, 1, -1},
        ValueCase{"ScaleMaximum", 1, 3, 500, 310, -1},
        // 263 + 45 x 3.09 = 402.05: column 140, class 5.
        ValueCase{"HumidityMidScale", 2, 1, 450, 140, Rgb(201, 199, 130)},
        // 263 + 37.7 x 3.09 = 379.49: column 117.
        ValueCase{"NegativeTenths", 1, 3, -123, 117, -1},
        // 263 + 100 x 309 / 260 = 381.85: column 120.
        ValueCase{"IrradiationRatio", 6, 3, 1000, 120, -1},
        // 263 + 5.5 x 30.9 = 432.95: column 171.
        ValueCase{"WindTenths", 4, 3, 55, 171, -1},
        // 0.0 °C lies half-way, at 417.5: the warmer class, column 156.
        ValueCase{"FreezingOnClassBoundary", 0, 1, 0, 156, Rgb(183, 185, 109)},
        ValueCase{"FreezingOnReliefBoundary", 0, 2, 0, 156, Rgb(222, 231, 132)}),
    [](const auto& tp) { return std::string(tp.param.Name); });

// ---- Where a sample shows ------------------------------------------------------

struct PlaceCase {
  const char* Name;
  float Lon, Lat;
  int X, Y;  // top left pixel of the 2 x 2 box
};

class SamplePlace : public MapTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(SamplePlace, TwoByTwoBoxAtTheProjectedPlaceAndNothingAround) {
  const PlaceCase& c = GetParam();
  Land(c.Lon, c.Lat, 11);
  Put(2, 11, 9, 450);
  Draw(2, 9, 1);
  const ColorValue colour = Rgb(201, 199, 130);
  for (int y = c.Y - 1; y <= c.Y + 2; ++y)
    for (int x = c.X - 1; x <= c.X + 2; ++x) {
      const bool inBox = x >= c.X && x <= c.X + 1 && y >= c.Y && y <= c.Y + 1;
      const ColorValue around = x < 30 || x > 569 || y < 13 || y > 237 ? kWhite : kSea;
      EXPECT_EQ(At(x, y), inBox ? colour : around) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Map, SamplePlace,
    ::testing::Values(PlaceCase{"NorthWestCorner", -179.75f, 83.25f, 30, 23},
                      PlaceCase{"SouthEastCorner", 179.25f, -55.75f, 568, 231},
                      PlaceCase{"Europe", 10.25f, 45.25f, 315, 80},
                      PlaceCase{"Brazil", -47.75f, -22.75f, 228, 182},
                      PlaceCase{"NorthAmerica", -100.75f, 40.25f, 148, 87},
                      PlaceCase{"Greenland", -40.75f, 82.25f, 238, 24}),
    [](const auto& tp) { return std::string(tp.param.Name); });

TEST_F(MapTest, OverlapsGoToTheNorthernThenTheEasternSample) {
  // Rows 80-81 and 81-82, columns 315-316 and 316-317 overlap by one.
  Land(10.25f, 44.25f, 3);
  Land(10.25f, 45.25f, 4);
  Land(11.25f, 45.25f, 5);
  Put(2, 3, 1, 50);   // column 16
  Put(2, 4, 1, 450);  // column 140
  Put(2, 5, 1, 950);  // column 295
  Draw(2, 1, 1);
  EXPECT_EQ(At(315, 82), StripColour(1, 16));
  EXPECT_EQ(At(315, 81), StripColour(1, 140));  // the northern one wins
  EXPECT_EQ(At(315, 80), StripColour(1, 140));
  EXPECT_EQ(At(316, 80), StripColour(1, 295));  // the eastern one wins
  EXPECT_EQ(At(316, 81), StripColour(1, 295));
  EXPECT_EQ(At(316, 82), StripColour(1, 16));
}

TEST_F(MapTest, SeaPixelAmongLandKeepsTheOcean) {
  // Land all round the sample's own pixel of map 3, which stays sea.
  const float lon = 10.25f, lat = 45.25f;
  RegionMap& m = maps.Map[3];
  const int x = 71, y = 230;
  ASSERT_EQ(CellLookup(maps, lon, lat), 0);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx != 0 || dy != 0) m.Cells[static_cast<size_t>((y + dy) * m.Width + x + dx)] = 6;
  Put(2, 6, 1, 450);
  Draw(2, 1, 1);
  for (auto [px, py] : {std::pair{315, 80}, {316, 81}}) EXPECT_EQ(At(px, py), kSea);
}

// ---- Data files that fail ---------------------------------------------------

enum class FileFault { Unusable, Missing, Short };

struct FaultCase {
  const char* Name;
  FileFault Fault;
  bool NearCellShown;  // a cell whose records the file still holds
};

class FileFaults : public MapTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FileFaults, FrameAndLegendDrawnOnlyReadableSamples) {
  const FaultCase& c = GetParam();
  Land(10.25f, 45.25f, 2);
  Land(-47.75f, -22.75f, 30);
  Put(5, 2, 3, 450);
  Put(5, 30, 3, 450);
  switch (c.Fault) {
    case FileFault::Unusable:
      files.Usable = false;
      break;
    case FileFault::Missing:
      ASSERT_TRUE(QFile::remove(DataFilePath(files.DataDir, 5)));
      break;
    case FileFault::Short:
      WriteMonthlyFile(dir.path(), 5, written[5], 10);  // cells 1 to 10 only
      break;
  }
  Draw(5, 3, 1);
  const ColorValue land = Rgb(201, 199, 130);
  EXPECT_EQ(At(315, 80), c.NearCellShown ? land : kSea);
  EXPECT_EQ(At(228, 182), kSea);  // cell 30 is past the end or unread
  EXPECT_EQ(At(300, 150), kSea);
  EXPECT_EQ(At(29, 12), kWhite);
  EXPECT_EQ(At(263, 289), StripColour(1, 1));
  EXPECT_EQ(At(295, 280), kBlack);
  EXPECT_FALSE(files.File1.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Map, FileFaults,
                         ::testing::Values(FaultCase{"Unusable", FileFault::Unusable, false},
                                           FaultCase{"Missing", FileFault::Missing, false},
                                           FaultCase{"Short", FileFault::Short, true}),
                         [](const auto& tp) { return std::string(tp.param.Name); });

TEST_F(MapTest, ReadsOnlyTheChosenFileAndLeavesTheSharedRecordsAlone) {
  Land(10.25f, 45.25f, 2);
  Put(8, 2, 12, 500);  // 50 of 120: column 130
  Put(7, 2, 12, 0);
  files.RecBase = 4711;
  files.ReadBuf = -7;
  ASSERT_TRUE(files.File1.Open(DataFilePath(files.DataDir, 7)));  // closed first
  Draw(8, 12, 1);
  EXPECT_EQ(At(315, 80), StripColour(1, 130));
  EXPECT_EQ(files.RecBase, 4711);
  EXPECT_EQ(files.ReadBuf, -7);
  EXPECT_FALSE(files.File1.IsOpen());
}

}  // namespace
}  // namespace pluvo::test
