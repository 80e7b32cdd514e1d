// The grid, the seven maps and the cell numbering; the records each
// numbered cell gets in the data files.
#include "grid.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <iterator>

#include "climate_grid.h"
#include "data_files.h"
#include "errors.h"

using namespace pluvo::datagen;

namespace {

// The corner cells of the seven maps: centre of the first column and row.
struct MapCorner {
  int map;
  // Centres of the first column and row in degrees, given to three decimals; the comparison allows
  // 0.001 because the true centre of, say, 83.583 is 83.58333.
  double west, north;
  int width, height;
};

class StandardMaps : public ::testing::TestWithParam<MapCorner> {};

TEST_P(StandardMaps, FirstPixelIsTheCornerCellAndSizeMatches) {
  const MapCorner& m = GetParam();
  // Maps are numbered from 1 and the vector from 0. at() throws if the layout has too few maps,
  // where [] would read past the end.
  const MapArea r = StandardLayout().regions.at(m.map - 1);
  EXPECT_NEAR(ColLon(r.westCol), m.west, 0.001);
  EXPECT_NEAR(RowLat(r.northRow), m.north, 0.001);
  EXPECT_EQ(r.width, m.width);
  EXPECT_EQ(r.height, m.height);
}

INSTANTIATE_TEST_SUITE_P(Table, StandardMaps,
                         ::testing::Values(MapCorner{1, -179.917, 83.583, 527, 427},
                                           MapCorner{2, -92.417, 83.583, 545, 427},
                                           MapCorner{3, -1.583, 83.583, 545, 427},
                                           MapCorner{4, 89.25, 83.583, 545, 427},
                                           MapCorner{5, -92.417, 12.417, 545, 430},
                                           MapCorner{6, -1.583, 12.417, 545, 430},
                                           MapCorner{7, 89.25, 12.417, 545, 430}));

TEST(StandardMaps, CoverTheDataRowsButNotTheSouthWestPacific) {
  const GridLayout layout = StandardLayout();
  EXPECT_TRUE(Covered(layout, LatRow(83.583), LonCol(-179.917)));
  EXPECT_FALSE(Covered(layout, LatRow(83.75), LonCol(0.0)));  // north of the maps
  // Map 5's last row is 12.417 - 429/6 = -59.083, so -59.25 is the first row outside. In the same
  // way map 1 ends at 83.583 - 426/6 = 12.583.
  EXPECT_TRUE(Covered(layout, LatRow(-59.083), LonCol(-47.9)));
  EXPECT_FALSE(Covered(layout, LatRow(-59.25), LonCol(-47.9)));  // south of the maps
  EXPECT_TRUE(Covered(layout, LatRow(12.583), LonCol(-150.0)));  // map 1's last row
  EXPECT_FALSE(Covered(layout, LatRow(-17.0), LonCol(-150.0)));  // west of 92°30' W, south
  EXPECT_TRUE(Covered(layout, LatRow(-17.0), LonCol(-92.417)));  // map 5's first column
  EXPECT_FALSE(Covered(layout, LatRow(-17.0), LonCol(-92.583)));
}

// A 10 x 6 grid with three maps: A covers columns 0-4 of rows 0-2, B
// columns 3-9 of rows 0-2 (so A's last two columns repeat B's first two),
// C columns 3-9 of rows 3-5.
GridLayout TinyLayout() {
  GridLayout layout;
  layout.cols = 10;
  layout.rows = 6;
  // Each entry gives west column, north row, width and height: {3, 3, 7, 3} is columns 3 to 9 of
  // rows 3 to 5.
  layout.regions = {{0, 0, 5, 3}, {3, 0, 7, 3}, {3, 3, 7, 3}};
  return layout;
}

// One byte for each cell of the 10 x 6 grid, row by row, with 1 for land. The pairs are (row,
// column), the other way round from the layout's entries, which begin with the column.
std::vector<uint8_t> TinyLand(std::initializer_list<std::pair<int, int>> cells) {
  std::vector<uint8_t> land(60, 0);
  for (const auto& [row, col] : cells) land[static_cast<size_t>(row) * 10 + col] = 1;
  return land;
}

TEST(Numbering, RasterOrderFromTwoSkippingOneBetweenMapsAndRepeatingTheOverlap) {
  // Row 0: columns 1, 3 and 8; row 1: column 4; row 4: column 9.
  const Numbering n = NumberCells(TinyLayout(), TinyLand({{0, 1}, {0, 3}, {0, 8}, {1, 4}, {4, 9}}));
  ASSERT_EQ(n.maps.size(), 3u);
  // A map's numbers are indexed by its own row times its own width plus its own column, not by the
  // grid's.
  const auto& a = n.maps[0].numbers;
  // Map A: (0,1) -> 2, (0,3) -> 3, (1,4) -> 4; raster order, row by row.
  EXPECT_EQ(a[0 * 5 + 1], 2);
  EXPECT_EQ(a[0 * 5 + 3], 3);
  EXPECT_EQ(a[1 * 5 + 4], 4);
  EXPECT_EQ(n.maps[0].first, 2);
  EXPECT_EQ(n.maps[0].last, 4);
  // Map B starts two above A's last: (0,3) -> 6, (0,8) -> 7, (1,4) -> 8.
  const auto& b = n.maps[1].numbers;
  // Map B begins at grid column 3 and is 7 wide, so (0,3) is its column 0, (0,8) its column 5 and
  // (1,4) its column 1 of row 1.
  EXPECT_EQ(b[0 * 7 + 0], 6);
  EXPECT_EQ(b[0 * 7 + 5], 7);
  EXPECT_EQ(b[1 * 7 + 1], 8);
  EXPECT_EQ(n.maps[1].first, 6);
  // Map C: (4,9) -> 10.
  EXPECT_EQ(n.maps[2].numbers[1 * 7 + 6], 10);
  EXPECT_EQ(n.maps[2].first, 10);
  EXPECT_EQ(n.highest, 10);
  // Five land cells give seven numbered pixels, 3 + 3 + 1, as (0,3) and (1,4) are counted in both
  // A and B.
  EXPECT_EQ(n.maps[0].count + n.maps[1].count + n.maps[2].count, 7);
  // Sea pixels hold 0.
  EXPECT_EQ(a[0], 0);
}

TEST(Numbering, AMapWithoutLandStillSkipsOneNumber) {
  // Map A takes number 2 and map B would start at 4. Having no land, B ends at 3, one below its
  // own first number, and the rule of starting two above the last still gives C the number 5.
  const Numbering n = NumberCells(TinyLayout(), TinyLand({{0, 0}, {5, 9}}));
  EXPECT_EQ(n.maps[0].last, 2);
  EXPECT_EQ(n.maps[1].count, 0);
  EXPECT_EQ(n.maps[1].first, 4);
  EXPECT_EQ(n.maps[2].first, 5);  // two above map B's last number, 3
  EXPECT_EQ(n.highest, 5);
}

// Joins each pair of bytes low byte first, so the result does not depend on the machine. Record r
// is at index r - 1, and an odd byte at the end would be dropped.
std::vector<int16_t> ReadRecords(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  std::vector<int16_t> r(bytes.size() / 2);
  for (size_t i = 0; i < r.size(); ++i)
    r[i] = static_cast<int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  return r;
}

TEST(DataFiles, EachNumberedPixelsCellAtItsRecordsAndZeroElsewhere) {
  const GridLayout layout = TinyLayout();
  const std::vector<uint8_t> land = TinyLand({{0, 1}, {0, 3}, {4, 9}});
  ClimateGrid grid;
  // SetLand has to come first: the loops below write into monthly by index and nothing else here
  // gives it a size.
  grid.SetLand(layout.cols, layout.rows, land);
  // Land cells in grid order: (0,1), (0,3), (4,9). Value = 1000 v + 100 cell + month.
  for (int v = 0; v < kMonthlyVariables; ++v)
    for (int c = 0; c < 3; ++c)
      for (int m = 1; m <= 12; ++m)
        grid.monthly[v][static_cast<size_t>(c) * 12 + m - 1] =
            static_cast<int16_t>(1000 * v + 100 * c + m);
  // One elevation for each land cell, in the same order as the monthly values. A negative one and
  // the lowest 16-bit number show that the sign survives the writing.
  grid.elevation = {-7, 1234, -32768};
  const Numbering n = NumberCells(layout, land);
  // A: (0,1) -> 2, (0,3) -> 3; B: (0,3) -> 5; C: (4,9) -> 7.
  ASSERT_EQ(n.highest, 7);

  QTemporaryDir dir;
  WriteDataFiles(dir.path().toStdString(), n, grid);
  for (int v = 0; v < kMonthlyVariables; ++v) {
    const auto r = ReadRecords(dir.filePath(QString::fromStdString(DataFileName(v))).toStdString());
    ASSERT_EQ(r.size(), 7u * 12) << "file " << v;
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(r[MonthlyRecord(1, m) - 1], 0) << "number 1 is never used";
      EXPECT_EQ(r[MonthlyRecord(2, m) - 1], 1000 * v + m);
      EXPECT_EQ(r[MonthlyRecord(3, m) - 1], 1000 * v + 100 + m);
      EXPECT_EQ(r[MonthlyRecord(4, m) - 1], 0) << "the number skipped between maps";
      EXPECT_EQ(r[MonthlyRecord(5, m) - 1], 1000 * v + 100 + m) << "the overlap repeats the cell";
      EXPECT_EQ(r[MonthlyRecord(7, m) - 1], 1000 * v + 200 + m);
    }
  }
  const auto e = ReadRecords(dir.filePath("PVB9.PVB").toStdString());
  // Index 0 is number 1, which no cell has. Cell (0,3) appears twice, as numbers 3 and 5, and the
  // zeros at 4 and 6 are the numbers skipped after maps A and B.
  EXPECT_EQ(e, (std::vector<int16_t>{0, -7, 1234, 0, 1234, 0, -32768}));
}

TEST(DataFiles, RecordsAreLittleEndian) {
  const GridLayout layout = TinyLayout();
  const std::vector<uint8_t> land = TinyLand({{0, 0}});
  ClimateGrid grid;
  grid.SetLand(layout.cols, layout.rows, land);
  grid.elevation = {0x1234};
  // In 16 bits -2 is 0xFFFE, so its two bytes differ and a swapped order would show. The one land
  // cell lies on map A alone and gets number 2.
  grid.monthly[kTmin][0] = -2;
  QTemporaryDir dir;
  WriteDataFiles(dir.path().toStdString(), NumberCells(layout, land), grid);
  std::ifstream in(dir.filePath("PVB9.PVB").toStdString(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 4u);  // records 1 and 2
  // The first two bytes belong to number 1, so the cell's elevation starts at byte 2. The explicit
  // length makes the expected text exactly two bytes.
  EXPECT_EQ(bytes.substr(2), std::string("\x34\x12", 2));
  std::ifstream t(dir.filePath("PVB0.PVB").toStdString(), std::ios::binary);
  const std::string tb((std::istreambuf_iterator<char>(t)), std::istreambuf_iterator<char>());
  // Number 1 fills twelve records of two bytes, which puts the cell's January at byte 24.
  EXPECT_EQ(tb.substr(24, 2), std::string("\xFE\xFF", 2));  // record 13, January of cell 2
}

struct TenthsCase {
  double value;
  int expected;
};

class Tenths : public ::testing::TestWithParam<TenthsCase> {};

// The second argument plays no part in the result here; it is the name that an error message would
// carry.
TEST_P(Tenths, RoundHalfToEven) {
  EXPECT_EQ(ToTenths(GetParam().value, "Tmin"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Tenths,
                         ::testing::Values(TenthsCase{0.25, 2}, TenthsCase{0.75, 8},
                                           TenthsCase{-0.25, -2}, TenthsCase{-0.75, -8},
                                           TenthsCase{1.26, 13}, TenthsCase{-1.24, -12},
                                           TenthsCase{3276.7, 32767}, TenthsCase{-3276.8, -32768}));

TEST(Tenths, OverflowOrNoValueStopsNamingTheVariable) {
  // 3276.8 would be 32768 tenths and -3276.9 would be -32769, each one step outside 16 bits. NaN
  // is tested because it has no integer value to store.
  for (double bad : {3276.8, -3276.9, std::nan("")}) {
    try {
      ToTenths(bad, "Rain");
      // ADD_FAILURE records the failure without leaving the test, so the remaining values are
      // still tried.
      ADD_FAILURE() << bad << " was stored";
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find("Rain"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
