// FindCell: the selected location's cell, the no-data flag and the
// elevation read from PVB9.PVB.
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <ostream>

#include "location/find_cell.h"
#include "location_fixtures.h"

namespace pluvo {
namespace {

using test::Cell;
using test::CellColour;

// Elev starts with this value and must keep it when there is no data. The records of the test file
// are 4 or more, so it cannot be mistaken for one of them.
constexpr int16_t kUnchanged = -999;

// Elevation file content: record r holds 7 r - 3, so a wrong record shows.
std::vector<int16_t> ElevationRecords(int count) {
  std::vector<int16_t> r(static_cast<size_t>(count));
  for (int i = 1; i <= count; ++i) r[static_cast<size_t>(i - 1)] = static_cast<int16_t>(7 * i - 3);
  return r;
}

// Missing writes no file at all. Short stops at record 299, one before the record that the default
// location needs.
enum class Elevation { Fine, Missing, Short };

// The usable flag is the Usable value FindCell is given; file is what really lies in the folder,
// so the two can disagree.
struct FindCase {
  const char* name;
  float lon, lat;
  bool usable;
  Elevation file;
  int16_t noData, elev;
  friend void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }
};

// Cell 300 must read record 300, 7 * 300 - 3 = 2097; its neighbours hold 2090 and 2104, so an
// offset of one shows. UnusableFilesGiveNoData has a good file, so there the flag alone must
// prevent the reading.
const FindCase kCases[] = {
    {"LandCellReadsItsRecord", kDefaultLon, kDefaultLat, true, Elevation::Fine, 0, 7 * 300 - 3},
    {"FirstCellReadsRecord2", Cell(-10), Cell(301), true, Elevation::Fine, 0, 7 * 2 - 3},
    {"WhitePixelHasNoData", Cell(-11), Cell(301), true, Elevation::Fine, 1, kUnchanged},
    {"Row83d45NHasNoData", Cell(-240), Cell(503), true, Elevation::Fine, 1, kUnchanged},
    {"UnusableFilesGiveNoData", kDefaultLon, kDefaultLat, false, Elevation::Fine, 1, kUnchanged},
    {"VanishedFileGivesNoData", kDefaultLon, kDefaultLat, true, Elevation::Missing, 1, kUnchanged},
    {"ShortFileGivesNoData", kDefaultLon, kDefaultLat, true, Elevation::Short, 1, kUnchanged},
};

class FindCellTest : public ::testing::TestWithParam<FindCase> {
 protected:
  void SetUp() override {
    maps_ = test::MakeRegionMaps(dir_.path(), {{5, 267, 207, CellColour(300)},  // default location
                                               {3, 0, 201, CellColour(2)}});
    files_.DataDir = dir_.path();
  }
  QTemporaryDir dir_;
  RegionMaps maps_;
  DataFiles files_;
};

TEST_P(FindCellTest, SetsNoDataAndElevation) {
  const FindCase& c = GetParam();
  if (c.file == Elevation::Fine)
    test::WriteRecords(DataFilePath(dir_.path(), 9), ElevationRecords(400));
  if (c.file == Elevation::Short)
    test::WriteRecords(DataFilePath(dir_.path(), 9), ElevationRecords(299));
  files_.Usable = c.usable;
  Location loc;
  loc.SelLon = c.lon;
  loc.SelLat = c.lat;
  // No case uses 5 degrees, so the current location can match only if FindCell copies the selected
  // one, which it must do even without data.
  loc.CurLon = loc.CurLat = 5.0f;
  // Starts as the opposite of the expected flag, so the test fails if FindCell does not set it.
  loc.NoData = 1 - c.noData;
  loc.Elev = kUnchanged;

  FindCell(loc, maps_, files_);

  EXPECT_EQ(loc.NoData, c.noData);
  EXPECT_EQ(loc.Elev, c.elev);
  EXPECT_EQ(loc.CurLon, c.lon);
  EXPECT_EQ(loc.CurLat, c.lat);
  // The file must be closed again on each path, also after a failed or short read.
  EXPECT_FALSE(files_.File1.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Locations, FindCellTest, ::testing::ValuesIn(kCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
}  // namespace pluvo
