// The legend's tick labels and the title and month above it, checked by
// where their ink lies and against the same texts drawn alone, never
// against fixed glyphs.
#include <gtest/gtest.h>

#include <array>

#include "map/draw_map.h"
#include "map/map_fixtures.h"
#include "map/map_scales.h"

namespace pluvo::test {
namespace {

constexpr ColorValue kInk = 0x000000;

struct LabelCase {
  const char* Name;
  int16_t Var;
  // Counted from 0, while the ticks are counted from 1: Labels[0] belongs to the leftmost tick.
  std::array<const char*, 9> Labels;
};

class TickLabels : public MapTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(TickLabels, CentredOnTheirTicksNegativesTwoPixelsLeft) {
  const LabelCase& c = GetParam();
  const QFont font = picture16.Font();
  Draw(c.Var == 0 ? 6 : 0, 2, 2);  // an earlier map with other labels
  Draw(c.Var, 1, 1);
  EXPECT_EQ(picture16.Font(), font);  // only the title and month were at 10 points
  const QImage img = picture16.Image();
  for (int i = 1; i <= 9; ++i) {
    // Ticks lie 31 pixels apart, from 295 to 543. The search area below is also 31 wide, so
    // neighbours meet without overlapping: 280 to 310 for tick 1, 311 to 341 for tick 2.
    const int tick = 295 + 31 * (i - 1);
    const QString label = QString::fromLatin1(c.Labels[i - 1]);
    SCOPED_TRACE(label.toStdString());
    // Rows 262 to 277: above the tick marks.
    const QRect ink = InkBox(img, QRect(tick - 15, 262, 31, 16), kInk);
    // The same label alone with its left edge at x 100, its top at y 2.
    Canvas alone(200, 20, kTpp, kTpp);
    alone.Print(100 * kTpp, 2 * kTpp, label);
    const QRect own = InkBox(alone.Image(), QRect(0, 0, 200, 16), kInk);
    // Two empty boxes would pass the size comparison, so a label that leaves no ink has to stop
    // the test here.
    ASSERT_FALSE(own.isEmpty());
    ASSERT_EQ(ink.size(), own.size());
    EXPECT_EQ(img.copy(ink), alone.Image().copy(own));
    // TextWidth answers in twips, the ink boxes are in pixels. A label 13 pixels wide on tick 326
    // starts at 319.5, or at 317.5 with a minus sign. Adding own.left() - 100 allows for the gap
    // between the text's left edge and its first ink, and the tolerance of 0.5 for landing on a
    // whole pixel.
    const double width = alone.TextWidth(label) / kTpp;
    const double shift = label.startsWith('-') ? 2 : 0;
    EXPECT_NEAR(ink.left(), tick - width / 2 - shift + (own.left() - 100), 0.5);
    // Both offsets count from the top of their search area. The lone label is printed at y 2, so
    // the one on the map must have its top at row 264.
    EXPECT_EQ(ink.top() - 262, own.top());
  }
}

// The labels are the nine inner tenths of each scale: -40 to 40 on a scale from -50 to 50, or
// steps of 26 on one that ends at 260.
INSTANTIATE_TEST_SUITE_P(
    Map, TickLabels,
    ::testing::Values(
        LabelCase{"MinimumTemperature", 0, {"-40", "-30", "-20", "-10", "0", "10", "20", "30", "40"}},
        LabelCase{"MaximumTemperature", 1, {"-40", "-30", "-20", "-10", "0", "10", "20", "30", "40"}},
        LabelCase{"Humidity", 2, {"10", "20", "30", "40", "50", "60", "70", "80", "90"}},
        LabelCase{"Precipitation", 3, {"50", "100", "150", "200", "250", "300", "350", "400", "450"}},
        LabelCase{"Wind", 4, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        LabelCase{"Sunshine", 5, {"10", "20", "30", "40", "50", "60", "70", "80", "90"}},
        LabelCase{"Global", 6, {"26", "52", "78", "104", "130", "156", "182", "208", "234"}},
        LabelCase{"Beam", 7, {"19", "38", "57", "76", "95", "114", "133", "152", "171"}},
        LabelCase{"Diffuse", 8, {"12", "24", "36", "48", "60", "72", "84", "96", "108"}}),
    [](const auto& tp) { return std::string(tp.param.Name); });

struct TitleCase {
  const char* Name;
  int16_t Var;
  MapTitles Titles;
  int16_t Month;
  const char* Title;  // UTF-8
};

class Titles : public MapTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(Titles, TitleAndMonthAtTenPointsLeftOfTheBar) {
  const TitleCase& c = GetParam();
  const QString title = QString::fromUtf8(c.Title);
  // The wording is checked apart from the drawing, and the comparison picture uses the literal, so
  // a wrong title fails in both places.
  EXPECT_EQ(c.Titles == MapTitles::Frame ? FrameTitle(c.Var, names) : MapTitle(c.Var, names),
            title);
  Draw(c.Var, c.Month, 3, c.Titles);
  // The two texts alone on the white legend area.
  Canvas alone(587, 304, kTpp, kTpp);
  alone.Print(25 * kTpp, 264 * kTpp, title, 10);
  alone.Print(25 * kTpp, 279 * kTpp, names.MonthName[c.Month], 10);
  // Ends at column 261, one short of the bar's black outline at 262, which the lone canvas does
  // not have.
  const QRect left(22, 261, 240, 39);  // the legend area left of the bar
  // Guards the comparison below, which two blank areas would also pass.
  ASSERT_FALSE(InkBox(alone.Image(), left, kInk).isEmpty());
  EXPECT_TRUE(SameArea(picture16.Image(), alone.Image(), left));
}

// Variables 5 and 6 appear with both kinds of title because their wording differs between the two,
// such as "Relative Sunshine [%]" on the map and "Sunshine" in the frame.
INSTANTIATE_TEST_SUITE_P(
    Map, Titles,
    ::testing::Values(
        TitleCase{"MinimumTemperature", 0, MapTitles::Map, 1, "Mean Minimum Temperature [°C]"},
        TitleCase{"MaximumTemperatureFrame", 1, MapTitles::Frame, 7,
                  "Mean Maximum Temperature [°C]"},
        TitleCase{"Humidity", 2, MapTitles::Map, 12, "Mean Relative Humidity [%]"},
        TitleCase{"Precipitation", 3, MapTitles::Frame, 4, "Precipitation [mm]"},
        TitleCase{"Wind", 4, MapTitles::Map, 9, "Wind Speed [m/s]"},
        TitleCase{"Sunshine", 5, MapTitles::Map, 1, "Relative Sunshine [%]"},
        TitleCase{"SunshineFrame", 5, MapTitles::Frame, 2, "Sunshine"},
        TitleCase{"Global", 6, MapTitles::Map, 6, "Global Irradiation"},
        TitleCase{"GlobalFrame", 6, MapTitles::Frame, 11, "Solar Irradiation [W/m²]"},
        TitleCase{"BeamFrame", 7, MapTitles::Frame, 3, "Beam Irradiation"},
        TitleCase{"Diffuse", 8, MapTitles::Map, 10, "Diffuse Irradiation"}),
    [](const auto& tp) { return std::string(tp.param.Name); });

}  // namespace
}  // namespace pluvo::test
