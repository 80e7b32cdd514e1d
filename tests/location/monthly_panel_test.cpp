// ReadMData: the monthly panel's captions and cells and the monthly means,
// on maps with three land cells and data files whose records are known.
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <map>
#include <ostream>

#include "location/monthly_panel.h"
#include "location_fixtures.h"

namespace pluvo {
namespace {

using test::Cell;
using test::CellColour;

// Ten cells of twelve months make 120 records in each monthly file, more than the 84 that cell 7,
// the highest one on the maps, needs.
constexpr int kCells = 10;  // cell numbers 1 to 10 have records
constexpr int kPatternCell = 7;

// Record r of data file n holds 100 n + r, so each record read shows which
// one it was; cell 7 holds the cases of the pattern table instead.
struct PatternCase {
  const char* name;
  int file, month;
  int16_t record;
  const char* shown;
  // GoogleTest finds this by argument lookup and prints the case's name in a failure message;
  // without it the struct would appear as raw bytes.
  friend void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }
};

// The panel shows a record divided by ten, with one decimal for files 0, 1, 2, 4 and 5 and as a
// whole number for the others. A half goes up in the whole numbers: 125 is 12.5 and shows 13. Each
// case has a month of its own, so all of them sit in cell 7 at once without overwriting one
// another.
const PatternCase kPatterns[] = {
    {"NegativeTenths", 0, 1, -32, "-3.2  "},
    {"ZeroOneDecimal", 1, 2, 0, "0.0  "},
    {"ZeroWholeNumber", 3, 3, 0, "0  "},
    {"GlobalHalfShowsUp", 6, 4, 125, "13  "},
    {"GlobalHalfOdd", 6, 5, 135, "14  "},
    {"DiffuseHalfShowsUp", 8, 6, 125, "13  "},
    {"DiffuseHalfOdd", 8, 7, 135, "14  "},
    {"HumidityHundred", 2, 8, 1000, "100.0  "},
    {"WindHalfTenth", 4, 9, 5, "0.5  "},
    {"BeamHalf", 7, 10, 125, "13  "},
    {"SunshineSmallNegative", 5, 11, -5, "-0.5  "},
};

class MonthlyPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each entry is a map number, a pixel and a colour that stands for a cell number. The three
    // cells lie on different maps, and whatever is not listed here reads as sea.
    maps_ = test::MakeRegionMaps(dir_.path(), {{5, 267, 207, CellColour(2)},  // default location
                                               {3, 130, 201, CellColour(kPatternCell)},
                                               {4, 0, 0, CellColour(5)}});
    for (int n = 0; n <= 8; ++n) WriteMonthlyFile(n, kCells * 12);
    // File 9 has one record per cell, not twelve, so cell c is at index c - 1. The cells not set
    // below keep elevation 0.
    std::vector<int16_t> elevation(kCells);
    elevation[1] = 1850;  // cell 2
    elevation[4] = -28;   // cell 5
    elevation[6] = 12;    // cell 7
    test::WriteRecords(DataFilePath(dir_.path(), 9), elevation);
    files_.DataDir = dir_.path();
  }
  // Writes data file n with the given number of records. SetUp writes complete files; a test may
  // call it again with a smaller count to cut one short.
  void WriteMonthlyFile(int n, int records) {
    std::vector<int16_t> r(static_cast<size_t>(records));
    for (int i = 1; i <= records; ++i)
      r[static_cast<size_t>(i - 1)] = static_cast<int16_t>(100 * n + i);
    for (const PatternCase& p : kPatterns) {
      // Records count from 1 and each cell takes twelve, so cell 7 starts after 72 others: month 1
      // is record 73, stored at index 72.
      const int rec = (kPatternCell - 1) * 12 + p.month;
      // The second condition keeps a shortened file from being written past its end: with 23
      // records, none of cell 7's exist.
      if (p.file == n && rec <= records) r[static_cast<size_t>(rec - 1)] = p.record;
    }
    test::WriteRecords(DataFilePath(dir_.path(), n), r);
  }
  void Select(float lon, float lat) {
    loc_.SelLon = lon;
    loc_.SelLat = lat;
  }
  // The state that ReadMData must leave whenever a cell's data cannot be shown: an elevation
  // caption without a figure, blank cells, zero means and the data file closed. The latitude and
  // longitude captions are not part of it, since they are filled in regardless.
  void ExpectNoData() {
    EXPECT_EQ(loc_.NoData, 1);
    EXPECT_EQ(table_.ElevCaption, "Elevation:");
    for (int n = 0; n <= 8; ++n)
      for (int m = 1; m <= 12; ++m) EXPECT_TRUE(table_.Cells[n][m].isEmpty()) << n << " " << m;
    EXPECT_FALSE(means_.HasCell);
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(means_.TminM[m], 0.0f);
      EXPECT_EQ(means_.IRGM[m], 0);
    }
    EXPECT_FALSE(files_.File1.IsOpen());
  }

  QTemporaryDir dir_;
  RegionMaps maps_;
  DataFiles files_;
  Location loc_;
  MonthlyTable table_;
  MonthlyMeans means_;
};

TEST_F(MonthlyPanelTest, DefaultLocationHeaderAndCell2Records13To24) {
  Select(kDefaultLon, kDefaultLat);
  ReadMData(loc_, maps_, files_, table_, means_);
  EXPECT_EQ(table_.LatCaption, "Lat: 22.083 South");
  EXPECT_EQ(table_.LonCaption, "Lon: 47.917 West");
  EXPECT_EQ(table_.ElevCaption, "Elevation: 1850 m");
  EXPECT_EQ(loc_.NoData, 0);
  // RecBase is the number of records before the cell's own, (2 - 1) * 12 = 12, so month m is
  // record 12 + m.
  EXPECT_EQ(files_.RecBase, 12);
  // Record 13 of file n holds 100 n + 13.
  EXPECT_EQ(table_.Cells[0][1], "1.3  ");
  EXPECT_EQ(table_.Cells[0][12], "2.4  ");
  // Record 13 of file 3 is 313, which is 31.3 and shows as 31 because this row has no decimals.
  EXPECT_EQ(table_.Cells[3][1], "31  ");
  EXPECT_EQ(table_.Cells[5][6], "51.8  ");
  EXPECT_EQ(table_.Cells[8][12], "82  ");
  EXPECT_EQ(means_.TminM[1], 1.3f);
  EXPECT_EQ(means_.TmaxM[12], 12.4f);
  EXPECT_EQ(means_.RHM[7], 21.9f);
  // The irradiation means are whole numbers as well: record 613 is 61.3 and gives 61.
  EXPECT_EQ(means_.IRGM[1], 61);
  EXPECT_EQ(means_.IRDM[12], 82);
  EXPECT_TRUE(means_.HasCell);
  EXPECT_FALSE(files_.File1.IsOpen());
}

TEST_F(MonthlyPanelTest, NorthEastHeaderAndNegativeElevation) {
  Select(Cell(536), Cell(502));  // 89°15' E, 83°35' N: map 4 pixel (0, 0)
  ReadMData(loc_, maps_, files_, table_, means_);
  EXPECT_EQ(table_.LatCaption, "Lat: 83.583 North");
  EXPECT_EQ(table_.LonCaption, "Lon: 89.250 East");
  EXPECT_EQ(table_.ElevCaption, "Elevation: -28 m");
  EXPECT_EQ(files_.RecBase, 48);
  EXPECT_EQ(table_.Cells[0][1], "4.9  ");
}

TEST_F(MonthlyPanelTest, SeaCellShowsTheLocationOverAnEmptyTable) {
  Select(kDefaultLon, kDefaultLat);
  ReadMData(loc_, maps_, files_, table_, means_);
  // The first read must have filled the table and the means, or the blanks expected after the
  // second would prove nothing about clearing.
  ASSERT_TRUE(means_.HasCell);
  Select(Cell(-287), kDefaultLat);  // the sea cell east of it
  ReadMData(loc_, maps_, files_, table_, means_);
  EXPECT_EQ(table_.LatCaption, "Lat: 22.083 South");
  EXPECT_EQ(table_.LonCaption, "Lon: 47.750 West");
  ExpectNoData();
  EXPECT_EQ(loc_.Elev, 1850);  // the last cell found with data
}

TEST_F(MonthlyPanelTest, UnusableFilesGiveNoData) {
  files_.Usable = false;
  Select(kDefaultLon, kDefaultLat);
  ReadMData(loc_, maps_, files_, table_, means_);
  EXPECT_EQ(table_.LatCaption, "Lat: 22.083 South");
  ExpectNoData();
}

TEST_F(MonthlyPanelTest, FileShorterThanTheCellGivesNoData) {
  // Cell 2 needs records 13 to 24, and file 5 now ends at 23. The other files are complete, yet
  // one missing month has to leave the whole table empty, not just its own row.
  WriteMonthlyFile(5, 12 + 11);  // cell 2's December is missing
  Select(kDefaultLon, kDefaultLat);
  ReadMData(loc_, maps_, files_, table_, means_);
  ExpectNoData();
}

TEST_F(MonthlyPanelTest, VanishedFileGivesNoData) {
  QFile::remove(DataFilePath(dir_.path(), 8));
  Select(kDefaultLon, kDefaultLat);
  ReadMData(loc_, maps_, files_, table_, means_);
  ExpectNoData();
}

// The base fixture is a plain test, so the parameter comes in through WithParamInterface; SetUp
// and the helpers are shared unchanged.
class MonthlyPatternTest : public MonthlyPanelTest,
                           public ::testing::WithParamInterface<PatternCase> {};

TEST_P(MonthlyPatternTest, CellShowsThePatternAndMeansRoundToEven) {
  const PatternCase& p = GetParam();
  Select(Cell(121), Cell(301));  // map 3 pixel (130, 201): the pattern cell
  ReadMData(loc_, maps_, files_, table_, means_);
  ASSERT_TRUE(means_.HasCell);
  EXPECT_EQ(table_.Cells[p.file][p.month], p.shown);
  const double value = p.record / 10.0;
  // Files 0 to 2 have means in single precision, compared with the tenth rounded once to float. A
  // case of another file finds no entry here and skips the check.
  const std::map<int, float> single{
      {0, means_.TminM[p.month]}, {1, means_.TmaxM[p.month]}, {2, means_.RHM[p.month]}};
  if (single.count(p.file)) {
    EXPECT_EQ(single.at(p.file), static_cast<float>(value));
  }
  // The integers round a half to even, unlike the captions.
  const std::map<int, std::map<int16_t, int16_t>> even{{6, {{125, 12}, {135, 14}}},
                                                       {8, {{125, 12}, {135, 14}}}};
  if (even.count(p.file)) {
    // For 125 the integer is 12 while the caption of the same record says 13; for 135 both give
    // 14. The two roundings must therefore stay separate.
    const int16_t got = p.file == 6 ? means_.IRGM[p.month] : means_.IRDM[p.month];
    EXPECT_EQ(got, even.at(p.file).at(p.record));
  }
}

INSTANTIATE_TEST_SUITE_P(Patterns, MonthlyPatternTest, ::testing::ValuesIn(kPatterns),
                         [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
}  // namespace pluvo
