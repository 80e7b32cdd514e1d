/*
 * Compares the comma-separated texts that MonthlyText and HourlyText build from the fixtures with
 * expected files byte for byte, then checks single lines for edge cases. The monthly text has 21
 * lines with January at index 5, and the hourly text has 33 with hour 1 at index 5, hence the
 * index 4 + m or 4 + h throughout. Monthly values come from the table's ready-made cells, while
 * hourly values are formatted from the HourlyDay and just the captions come from the table. The
 * last fixture changes the process-wide default locale and puts it back after the test.
 */
#include "tables/clipboard_text.h"

#include <QLocale>
#include <gtest/gtest.h>

#include "tables/hourly_table.h"
#include "tables_fixture.h"

namespace pluvo {
namespace {

using namespace pluvo::testing;

// --- Monthly text -------------------------------------------------------------

TEST(MonthlyTextTest, MatchesTheExpectedTextByteForByte) {
  const QString text = MonthlyText(FixtureMonthlyTable(), FixtureNames());
  // If the file cannot be opened, ExpectedText returns a message with its name, so the comparison
  // fails and shows which file is absent.
  EXPECT_EQ(text.toUtf8(), ExpectedText("monthly_text.txt"));
  EXPECT_EQ(Lines(text).size(), 21);
  EXPECT_TRUE(text.endsWith(QStringLiteral("[kWh/m²]\n")));
}

TEST(MonthlyTextTest, EachValueFieldKeepsTheCaptionsTwoBlanks) {
  const QStringList lines = Lines(MonthlyText(FixtureMonthlyTable(), FixtureNames()));
  // Stops here on a wrong line count, since the indexing below would otherwise run past the list.
  ASSERT_EQ(lines.size(), 21);
  for (int m = 1; m <= 12; ++m) {
    const QStringList fields = lines[4 + m].split(QLatin1Char(','));
    // One month name and nine values make ten fields; a decimal comma inside a value would raise
    // the count.
    ASSERT_EQ(fields.size(), 10) << lines[4 + m].toStdString();
    EXPECT_FALSE(fields[0].endsWith(QLatin1Char(' '))) << "month field of row " << m;
    for (int f = 1; f < 10; ++f) {
      EXPECT_TRUE(fields[f].endsWith(QStringLiteral("  "))) << "row " << m << " field " << f;
      EXPECT_FALSE(fields[f].startsWith(QLatin1Char(' '))) << "row " << m << " field " << f;
    }
  }
}

TEST(MonthlyTextTest, PanelNeverFilledGivesEmptyFields) {
  const QStringList lines = Lines(MonthlyText(MonthlyTable{}, FixtureNames()));
  ASSERT_EQ(lines.size(), 21);
  EXPECT_EQ(lines[2], QStringLiteral("          "));  // three empty captions, five blanks apart
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // An empty cell adds no blanks of its own, so a row is the month name and nine bare commas.
  for (int m = 1; m <= 12; ++m)
    EXPECT_EQ(lines[4 + m].toStdString(), std::string(months[m - 1]) + ",,,,,,,,,");
}

// --- Hourly text --------------------------------------------------------------

TEST(HourlyTextTest, MatchesTheExpectedTextByteForByte) {
  const QString text = HourlyText(FixtureHourlyCaptions(), kFixtureMonth, FixtureDay(), true, FixtureNames());
  EXPECT_EQ(text.toUtf8(), ExpectedText("hourly_text.txt"));
  EXPECT_EQ(Lines(text).size(), 33);
  EXPECT_TRUE(text.endsWith(QStringLiteral("[kLux]\n")));
}

TEST(HourlyTextTest, NightHourWithOneDecimalVapourPressure) {
  // Only three values of hour 3 are set; the expected line relies on the other variables of a new
  // HourlyDay being 0.
  HourlyDay day;
  day.DBT[3] = 18.24f;
  day.RH[3] = 87.59f;
  day.VP[3] = 18.361f;
  const QStringList lines = Lines(HourlyText(FixtureHourlyCaptions(), 1, day, true, FixtureNames()));
  ASSERT_EQ(lines.size(), 33);
  // The text gives vapour pressure one decimal, 18.361 as 18.4, where the table shows 18.36. A
  // zero is written as 0, without a decimal.
  EXPECT_EQ(lines[7], QStringLiteral("3,18.2,87.6,18.4,0,0,0,0,0"));
}

class HourlyTextHeaderTest : public ::testing::TestWithParam<int> {};

TEST_P(HourlyTextHeaderTest, NamesTheMonthOfTheTable) {
  const NameLists names = FixtureNames();
  // Months count from 1 because MonthName holds "Animation" at index 0, so the number indexes the
  // list directly.
  const auto month = static_cast<int16_t>(GetParam());
  const QString text = HourlyText(FixtureHourlyCaptions(), month, FixtureDay(), true, names);
  EXPECT_EQ(Lines(text).first(),
            QStringLiteral("PLUVO     World Climatic Data  [1961-1990]  Estimated Mean Hourly Values of ") +
                names.MonthName[month] + QStringLiteral(" Typical Day"));
}

INSTANTIATE_TEST_SUITE_P(Months, HourlyTextHeaderTest, ::testing::Values(1, 2, 9, 12));

TEST(HourlyTextTest, LocationWithoutDataKeepsHoursAndLegendOnly) {
  HourlyTable captions = FixtureHourlyCaptions();
  captions.ElevCaption = HourlyNoDataElevCaption();
  // The day still holds another cell's values; none may be copied.
  const QStringList lines = Lines(HourlyText(captions, kFixtureMonth, FixtureDay(), false, FixtureNames()));
  const QStringList full = Lines(QString::fromUtf8(ExpectedText("hourly_text.txt")));
  ASSERT_EQ(lines.size(), 33);
  ASSERT_EQ(full.size(), 33);
  EXPECT_EQ(lines[2], QStringLiteral("Latitude: 22.083 South     Longitude: 47.917 West     Elevation:"));
  // These are the lines around the captions (index 2) and the 24 hour rows (5 to 28); they must
  // not depend on whether there is data.
  for (int i : {0, 1, 3, 4, 29, 30, 31, 32}) EXPECT_EQ(lines[i], full[i]) << "line " << i + 1;
  for (int h = 1; h <= 24; ++h) EXPECT_EQ(lines[4 + h], QString("%1,,,,,,,,").arg(h));
}

// --- Locale --------------------------------------------------------------------

// A German default locale writes decimal commas; the texts and the table
// must still carry points, or a comma-separated line falls apart.
class GermanLocaleTest : public ::testing::Test {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
  void TearDown() override { QLocale::setDefault(saved_); }

 private:
  // Takes the default locale when the fixture is constructed, which is before SetUp replaces it.
  QLocale saved_;
};

TEST_F(GermanLocaleTest, TextsAndTableKeepTheDecimalPoint) {
  // Without this check the test would pass without proving anything if the German locale were not
  // in force.
  ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
  EXPECT_EQ(MonthlyText(FixtureMonthlyTable(), FixtureNames()).toUtf8(), ExpectedText("monthly_text.txt"));
  EXPECT_EQ(HourlyText(FixtureHourlyCaptions(), kFixtureMonth, FixtureDay(), true, FixtureNames()).toUtf8(),
            ExpectedText("hourly_text.txt"));
  HourlyTable table;
  FillHTableRows(1, FixtureDay(), true, table);
  // Column 3 is VP, and row 3 is hour 3 because the window starts at hour 1.
  EXPECT_EQ(table.Rows[3][3], QStringLiteral("18.36  "));
  EXPECT_EQ(HourlyLatCaption(-22.083333f), QStringLiteral("Latitude: 22.083 South"));
  // Four digits also reveal a group separator, which German formatting would write as -1.234.
  EXPECT_EQ(HourlyElevCaption(-1234), QStringLiteral("Elevation: -1234 m"));
}

}  // namespace
}  // namespace pluvo
