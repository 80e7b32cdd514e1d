#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "location/data_files.h"
#include "location/location.h"
#include "location/region_maps.h"
#include "tables/hourly_table.h"
#include "tables_fixture.h"

namespace pluvo {
namespace {

using testing::FixtureDay;

// Every pixel of region map 5 (South America and Africa's west) is cell 2,
// the other maps hold no cell; PVB9.PVB gives cell 2 an elevation of -12 m.
class FillHTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QFile elev(dir_.filePath(QStringLiteral("PVB9.PVB")));
    ASSERT_TRUE(elev.open(QIODevice::WriteOnly));
    const char records[] = {0x00, 0x00, static_cast<char>(0xF4), static_cast<char>(0xFF)};  // 0, -12
    elev.write(records, sizeof records);
    elev.close();
    files_.DataDir = dir_.path();

    maps_.IdxScaleX = maps_.IdxScaleY = 90;
    for (int k = 1; k <= 7; ++k) {
      maps_.Map[k].West = RegionWest(k);
      maps_.Map[k].North = RegionNorth(k);
    }
    RegionMap& m = maps_.Map[5];
    m.Width = RegionMapWidth(5);
    m.Height = RegionMapHeight(5);
    m.Cells.assign(static_cast<size_t>(m.Width) * static_cast<size_t>(m.Height), 2);
    maps_.HighestCell = 2;
    maps_.Loaded = true;
  }

  QTemporaryDir dir_;
  RegionMaps maps_;
  DataFiles files_;
};

TEST_F(FillHTableTest, CellWithDataShowsCaptionsAndTheChosenHours) {
  Location loc;
  loc.SelLat = kDefaultLat;
  loc.SelLon = kDefaultLon;
  HourlyTable table;
  FillHTable(13, loc, maps_, files_, FixtureDay(), true, table);
  EXPECT_EQ(table.LatCaption, QStringLiteral("Latitude: 22.083 South"));
  EXPECT_EQ(table.LonCaption, QStringLiteral("Longitude: 47.917 West"));
  EXPECT_EQ(table.ElevCaption, QStringLiteral("Elevation: -12 m"));
  EXPECT_EQ(loc.NoData, 0);
  EXPECT_EQ(loc.CurLat, loc.SelLat);
  EXPECT_EQ(loc.CurLon, loc.SelLon);
  EXPECT_EQ(table.Rows[0][1], QStringLiteral("13   "));
  EXPECT_EQ(table.Rows[0][12], QStringLiteral("24   "));
  EXPECT_EQ(table.Rows[1][1], QStringLiteral("27.2   "));
  EXPECT_EQ(table.Rows[8][12], QStringLiteral("0.0   "));
}

// After a cell with data, a location without one must show neither that
// cell's elevation nor its hourly values, although both are still held.
TEST_F(FillHTableTest, LocationWithoutCellShowsNoValueOfTheLastCell) {
  Location loc;
  loc.SelLat = kDefaultLat;
  loc.SelLon = kDefaultLon;
  HourlyTable table;
  FillHTable(1, loc, maps_, files_, FixtureDay(), true, table);
  ASSERT_EQ(loc.Elev, -12);

  loc.SelLat = 0.083333f;  // Gulf of Guinea: map 6, which holds no cell here
  loc.SelLon = 0.083333f;
  FillHTable(1, loc, maps_, files_, FixtureDay(), true, table);
  EXPECT_EQ(loc.NoData, 1);
  EXPECT_EQ(table.LatCaption, QStringLiteral("Latitude: 0.083 North"));
  EXPECT_EQ(table.LonCaption, QStringLiteral("Longitude: 0.083 East"));
  EXPECT_EQ(table.ElevCaption, QStringLiteral("Elevation:"));
  for (int r = 1; r <= 12; ++r) {
    EXPECT_EQ(table.Rows[0][r], QString("%1   ").arg(r));
    for (int col = 1; col < 9; ++col) EXPECT_TRUE(table.Rows[col][r].isEmpty()) << "row " << r << " column " << col;
  }
}

// The cell is found, but the day holds no values of it (its monthly means
// could not be read): hours and elevation only.
TEST_F(FillHTableTest, DayWithoutValuesOfTheCellShowsHoursOnly) {
  Location loc;
  loc.SelLat = kDefaultLat;
  loc.SelLon = kDefaultLon;
  HourlyTable table;
  FillHTable(1, loc, maps_, files_, FixtureDay(), false, table);
  EXPECT_EQ(table.ElevCaption, QStringLiteral("Elevation: -12 m"));
  EXPECT_EQ(table.Rows[0][3], QStringLiteral("3   "));
  for (int col = 1; col < 9; ++col) EXPECT_TRUE(table.Rows[col][3].isEmpty()) << "column " << col;
}

}  // namespace
}  // namespace pluvo
