/*
 * Checks the location captions and the rows that FillHTableRows writes for a window of twelve
 * consecutive hours. Cells are addressed as Rows[column][row], with rows 1 to 12 and the columns
 * hour, DBT, RH, VP, IRG, IRD, IRB, ILG, ILD. One group of cases uses made-up values that identify
 * their hour and variable, to test the choice of cell; another uses the fixture day, to test
 * rounding and trailing blanks. The last group fills the same table twice, because old values can
 * only be seen to vanish if they were there before.
 */
#include "tables/hourly_table.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "tables_fixture.h"

namespace pluvo {
namespace {

using testing::FixtureDay;

// --- Location captions -----------------------------------------------------

struct CaptionCase {
  const char* name;
  // A plain function pointer, which the captureless lambdas below convert to; the caption is thus
  // made while the test runs, not when the cases are registered.
  QString (*make)();
  const char* text;
};

// GoogleTest finds this overload through the type's namespace, so it must stay beside the type;
// without it a failing case would be printed as raw bytes.
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class HourlyCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(HourlyCaptionTest, ReadsAsThePanelShowsIt) {
  EXPECT_EQ(GetParam().make().toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, HourlyCaptionTest,
    ::testing::Values(
        CaptionCase{"DefaultLat", [] { return HourlyLatCaption(-22.083333f); }, "Latitude: 22.083 South"},
        CaptionCase{"DefaultLon", [] { return HourlyLonCaption(-47.916666f); }, "Longitude: 47.917 West"},
        CaptionCase{"NorthLat", [] { return HourlyLatCaption(83.583333f); }, "Latitude: 83.583 North"},
        CaptionCase{"EastLon", [] { return HourlyLonCaption(179.916666f); }, "Longitude: 179.917 East"},
        // Exactly 0 takes no word; the pattern's blank stays.
        CaptionCase{"ZeroLat", [] { return HourlyLatCaption(0.0f); }, "Latitude: 0.000 "},
        CaptionCase{"ZeroLon", [] { return HourlyLonCaption(0.0f); }, "Longitude: 0.000 "},
        CaptionCase{"SmallSouth", [] { return HourlyLatCaption(-0.083333f); }, "Latitude: 0.083 South"},
        CaptionCase{"NegativeElev", [] { return HourlyElevCaption(-12); }, "Elevation: -12 m"},
        CaptionCase{"ZeroElev", [] { return HourlyElevCaption(0); }, "Elevation: 0 m"},
        CaptionCase{"HighElev", [] { return HourlyElevCaption(1850); }, "Elevation: 1850 m"},
        CaptionCase{"Int16Min", [] { return HourlyElevCaption(std::numeric_limits<int16_t>::min()); },
                    "Elevation: -32768 m"},
        CaptionCase{"NoDataElev", [] { return HourlyNoDataElevCaption(); }, "Elevation:"}),
    [](const ::testing::TestParamInfo<CaptionCase>& c) { return std::string(c.param.name); });

// --- The twelve-row window on the 24 hours ---------------------------------

// Every variable of hour h holds a value that names its hour, so a row
// showing the wrong hour, or a column the wrong variable, is seen.
HourlyDay HourNamingDay() {
  HourlyDay d;
  for (int h = 1; h <= 24; ++h) {
    d.DBT[h] = static_cast<float>(h);
    // The offsets lie 100 apart, more than the 24 hours, so no two variables share a value: 207
    // can only be VP at hour 7.
    d.RH[h] = static_cast<float>(100 + h);
    d.VP[h] = static_cast<float>(200 + h);
    d.IRG[h] = static_cast<float>(300 + h);
    d.IRD[h] = static_cast<float>(400 + h);
    d.IRB[h] = static_cast<float>(500 + h);
    d.ILG[h] = static_cast<float>(600 + h);
    d.ILD[h] = static_cast<float>(700 + h);
  }
  return d;
}

struct WindowCase {
  // The requested start, which may lie outside 1 to 13; shownFirst is the start the table must
  // actually use.
  int16_t firstHour;
  int shownFirst;  // hour of row 1
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << "firstHour " << c.firstHour; }

class HourWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(HourWindowTest, RowsShowTwelveConsecutiveHoursOfTheirOwnValues) {
  HourlyTable table;
  FillHTableRows(GetParam().firstHour, HourNamingDay(), true, table);
  for (int r = 1; r <= 12; ++r) {
    // For firstHour 14 the window starts at 13, so row 1 shows hour 13 and row 12 shows hour 13 +
    // 12 - 1 = 24.
    const int h = GetParam().shownFirst + r - 1;
    SCOPED_TRACE("row " + std::to_string(r));
    // Trailing blanks belong to each pattern: three after the hour and after one decimal, two
    // after two decimals and after whole numbers. Hour 7 gives "7.0   " for DBT, "207.00  " for VP
    // and "307  " for IRG.
    const std::array<QString, 9> expected = {
        QString("%1   ").arg(h),           QString("%1.0   ").arg(h),       QString("%1.0   ").arg(100 + h),
        QString("%1.00  ").arg(200 + h),   QString("%1  ").arg(300 + h),    QString("%1  ").arg(400 + h),
        QString("%1  ").arg(500 + h),      QString("%1.0   ").arg(600 + h), QString("%1.0   ").arg(700 + h)};
    for (int col = 0; col < 9; ++col) EXPECT_EQ(table.Rows[col][r], expected[col]) << "column " << col;
  }
}

// The last start that fits is 13, as 13 + 11 = 24; a start at 14 would need an hour 25.
INSTANTIATE_TEST_SUITE_P(HourBar, HourWindowTest,
                         ::testing::Values(WindowCase{1, 1}, WindowCase{7, 7}, WindowCase{13, 13},
                                           // Outside the bar's range: the nearest window, never
                                           // hours past 24 or before 1.
                                           WindowCase{0, 1}, WindowCase{-5, 1}, WindowCase{14, 13},
                                           WindowCase{32767, 13}));

// --- Patterns of the nine columns ------------------------------------------

struct RowCase {
  int hour;
  // The expected cells in column order, the hour first, with their trailing blanks.
  std::array<const char*, 9> cells;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << "hour " << c.hour; }

class HourRowPatternTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(HourRowPatternTest, EachColumnKeepsItsPatternAndMargin) {
  const int h = GetParam().hour;
  // Picks the window that contains the hour. Hour 12 is row 12 of the first window, and hour 13 is
  // row 13 - 13 + 1 = 1 of the second.
  const int16_t first = h <= 12 ? 1 : 13;
  HourlyTable table;
  FillHTableRows(first, FixtureDay(), true, table);
  for (int col = 0; col < 9; ++col)
    EXPECT_EQ(table.Rows[col][h - first + 1].toStdString(), GetParam().cells[col]) << "column " << col;
}

// Each cell is rounded on its own, so a row need not add up: at hour 8 the diffuse 110.5 shows as
// 111 and the beam 159.5 as 160, together 271 beside a global value of 270. Rounding halves to
// even would give 110 instead. Hours 12 and 13 lie on either side of the change of window.
INSTANTIATE_TEST_SUITE_P(
    FixtureDay, HourRowPatternTest,
    ::testing::Values(
        // Night: the five sun columns show 0 through their patterns.
        RowCase{3, {"3   ", "18.2   ", "87.6   ", "18.36  ", "0  ", "0  ", "0  ", "0.0   ", "0.0   "}},
        // Halves go away from zero: 17.75, 2.5 and 0.25.
        RowCase{5, {"5   ", "17.8   ", "88.5   ", "17.96  ", "0  ", "0  ", "0  ", "0.0   ", "0.0   "}},
        RowCase{6, {"6   ", "17.7   ", "88.7   ", "17.90  ", "3  ", "3  ", "0  ", "0.3   ", "0.3   "}},
        RowCase{8, {"8   ", "20.1   ", "77.0   ", "18.10  ", "270  ", "111  ", "160  ", "30.5   ", "13.5   "}},
        RowCase{12, {"12   ", "26.4   ", "55.0   ", "18.90  ", "760  ", "175  ", "585  ", "85.5   ", "21.4   "}},
        RowCase{13, {"13   ", "27.2   ", "52.4   ", "18.90  ", "720  ", "170  ", "550  ", "81.0   ", "20.8   "}},
        RowCase{24, {"24   ", "19.3   ", "83.8   ", "18.70  ", "0  ", "0  ", "0  ", "0.0   ", "0.0   "}}));

// --- A location without data -------------------------------------------------

class HourTableNoDataTest : public ::testing::TestWithParam<int16_t> {};

// The order of the two fills matters: in a new table the value cells could be empty anyway, and
// the test would not notice a fill that leaves old values standing. The hour column is still
// written without data, counting from the window's start.
TEST_P(HourTableNoDataTest, ShowsHourNumbersAndClearsTheLastCellsValues) {
  HourlyTable table;
  FillHTableRows(GetParam(), FixtureDay(), true, table);  // a cell with data shown before
  FillHTableRows(GetParam(), FixtureDay(), false, table);
  for (int r = 1; r <= 12; ++r) {
    EXPECT_EQ(table.Rows[0][r], QString("%1   ").arg(GetParam() + r - 1)) << "row " << r;
    for (int col = 1; col < 9; ++col) EXPECT_TRUE(table.Rows[col][r].isEmpty()) << "row " << r << " column " << col;
  }
}

// The first and the last window, which together cover all 24 hours.
INSTANTIATE_TEST_SUITE_P(HourBar, HourTableNoDataTest, ::testing::Values(int16_t{1}, int16_t{13}));

}  // namespace
}  // namespace pluvo
