// The 3D bar chart: bar heights from the range, the faces and dotted lines
// at the places the projection fixes, and its texts.
#include <gtest/gtest.h>

#include <vector>

#include "graphs/draw_graph3d.h"
#include "graphs_fixture.h"

namespace pluvo {
namespace {

using testing::GraphCanvas;
using testing::kWhite;
using testing::T;
using testing::Uniform;

const ColorValue kLight = Rgb(240, 240, 240);
const ColorValue kMid = Rgb(170, 170, 170);
const ColorValue kDark = Rgb(130, 130, 130);

class Graph3D : public ::testing::Test {
 protected:
  Canvas picture = GraphCanvas();
  Location loc = testing::DefaultLocation();
  NameLists names = testing::GraphNames();
};

struct HeightCase {
  float rangeMin, rangeMax, v, wantPx;
};

class BarHeights : public ::testing::TestWithParam<HeightCase> {};

TEST_P(BarHeights, RunFromNothingAtRangeMinTo120PxAtRangeMax) {
  const HeightCase& c = GetParam();
  EXPECT_FLOAT_EQ(BarHeight(Uniform(0, c.rangeMin, c.rangeMax), c.v), c.wantPx);
}

INSTANTIATE_TEST_SUITE_P(Values, BarHeights,
                         ::testing::Values(HeightCase{-4, 29, -4, 0}, HeightCase{-4, 29, 29, 120},
                                           HeightCase{-4, 29, 12.5f, 60}, HeightCase{0, 763.5f, 763.5f, 120},
                                           // An empty range: flat bars, no division by zero.
                                           HeightCase{5, 5, 5, 0}));

// Pixels of bars all at RangeMin (flat) or all at RangeMax (full height).
struct BarPixelCase {
  const char* what;
  bool full;
  int x, y;
  ColorValue want;
};

class BarPixels : public Graph3D, public ::testing::WithParamInterface<BarPixelCase> {};

TEST_P(BarPixels, FaceStandsWhereTheProjectionPutsIt) {
  const BarPixelCase& c = GetParam();
  DrawGraph3D(picture, c.full ? Uniform(29, -4, 29) : Uniform(-4, -4, 29), 0, loc, names);
  EXPECT_EQ(picture.PixelAt(c.x, c.y), c.want) << c.what;
}

// Month 12, hour 1, the front right bar: X 274, foot 269, front face x 266
// to 286 from y 276 up, right face x 286 to 294; flat bars leave the floor
// of top faces there.
INSTANTIATE_TEST_SUITE_P(
    FlatAndFull, BarPixels,
    ::testing::Values(
        BarPixelCase{"flat front face is a line at the foot + 7", false, 276, 276, kMid},
        BarPixelCase{"flat top face lies on the foot", false, 276, 275, kLight},
        BarPixelCase{"no right face above a flat bar, only the floor", false, 290, 200, kLight},
        BarPixelCase{"right face of a full bar", true, 290, 200, kDark},
        BarPixelCase{"full front face foot", true, 276, 276, kMid},
        BarPixelCase{"full front face top, 120 px up", true, 276, 156, kMid},
        BarPixelCase{"full top face above it", true, 276, 155, kLight},
        // Month 1: the left wall reaches full height beside a flat bar.
        BarPixelCase{"left wall beside a flat first month", false, 46, 200, kDark},
        BarPixelCase{"full first month's front face there", true, 46, 200, kMid},
        BarPixelCase{"nothing left of the first month", false, 45, 200, kWhite},
        // Back wall of month 6 (x 338 to 358) from y 11, the full-height level.
        BarPixelCase{"back wall top, flat bars", false, 348, 11, kMid},
        BarPixelCase{"back wall is a line above full bars", true, 348, 11, kMid},
        BarPixelCase{"nothing above the back wall", true, 348, 10, kWhite},
        // Dots between month 1's and month 2's front faces, every 4 px.
        BarPixelCase{"dot between months at the face's top", true, 66, 156, kWhite},
        BarPixelCase{"face between two dots", true, 66, 158, kMid},
        BarPixelCase{"dot between months 4 px lower", true, 66, 160, kWhite},
        // Dots right of the month-12 bar of hour 2 (edge x 294), drawn last.
        BarPixelCase{"dot on the right faces", true, 295, 150, kWhite},
        BarPixelCase{"right face between the dots", true, 295, 152, kDark},
        BarPixelCase{"dot on the right faces 4 px lower", true, 295, 154, kWhite}));

TEST_F(Graph3D, EmptyRangeDrawsFlatBars) {
  DrawGraph3D(picture, Uniform(5, 5, 5), 0, loc, names);
  EXPECT_EQ(picture.PixelAt(276, 276), kMid);
  EXPECT_EQ(picture.PixelAt(290, 200), kLight);
}

// --- Texts -------------------------------------------------------------------

struct ScaleCase {
  float rangeMin, rangeMax;
  std::vector<const char*> labels;  // ticks 0, 2, ..., 10 from the top
};

class ScaleLabels : public Graph3D, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleLabels, EverySecondTickFromRangeMaxDownToRangeMin) {
  const ScaleCase& c = GetParam();
  const GraphTexts texts = Graph3DTexts(picture, Uniform(0, c.rangeMin, c.rangeMax), 0, loc, names);
  ASSERT_GE(texts.size(), 11u);
  for (int n = 0; n <= 5; ++n) {
    const GraphText& t = texts[5 + static_cast<size_t>(n)];
    EXPECT_EQ(t.Text, QString::fromLatin1(c.labels[static_cast<size_t>(n)])) << "tick " << 2 * n;
    // Right edge 7 px left of the scale, top 6 px above the tick.
    EXPECT_FLOAT_EQ(t.X + picture.TextWidth(t.Text), T(39)) << "tick " << 2 * n;
    EXPECT_EQ(t.Y, T(155 + 24 * n - 6)) << "tick " << 2 * n;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ScaleLabels,
    ::testing::Values(ScaleCase{-4, 29, {"29", "22", "16", "9", "3", "-4"}},
                      // Ranges from 0 whose tenth is inexact: the foot is 0, not
                      // "-0" from rounding errors gathered over ten steps.
                      ScaleCase{0, 1, {"1", "1", "1", "0", "0", "0"}},
                      ScaleCase{0, 2.1f, {"2", "2", "1", "1", "0", "0"}},
                      ScaleCase{0, 763.5f, {"764", "611", "458", "305", "153", "0"}}));

TEST_F(Graph3D, HeaderMonthInitialsAndHourLabelsStandAtTheirPlaces) {
  const GraphTexts texts = Graph3DTexts(picture, Uniform(0, -4, 29), 0, loc, names);
  ASSERT_EQ(texts.size(), 5u + 6u + 12u + 8u);

  const char* header[] = {"Pluvo 1.0", "Air Temperature [°C]", "Latitude: 22.08 South",
                          "Longitude: 47.92 West", "Elevation: 640 m"};
  const int headerY[] = {12, 27, 49, 64, 79};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(texts[i].Text, QString::fromUtf8(header[i]));
    EXPECT_EQ(texts[i].X, T(11));
    EXPECT_EQ(texts[i].Y, T(headerY[i]));
  }

  const char initials[] = "JFMAMJJASOND";
  for (int m = 1; m <= 12; ++m) {
    const GraphText& t = texts[10 + static_cast<size_t>(m)];
    EXPECT_EQ(t.Text, QString(QLatin1Char(initials[m - 1]))) << "month " << m;
    EXPECT_EQ(t.X, T(32 + 20 * m));
    EXPECT_EQ(t.Y, T(279));
  }

  for (int n = 1; n <= 8; ++n) {
    const int h = 3 * n;
    const GraphText& t = texts[22 + static_cast<size_t>(n)];
    EXPECT_EQ(t.Text, QStringLiteral("%1h").arg(h));
    EXPECT_EQ(t.X, T(284 + 8 * h));
    EXPECT_EQ(t.Y, T(277 - 6 * h));
  }
}

TEST_F(Graph3D, ScaleTicksAre60TwipsLongWhateverTheScale) {
  Canvas coarse(514, 301, 20, 20);  // 60 twips: 3 px here, 4 px at 15 twips per pixel
  DrawGraph3D(coarse, Uniform(-4, -4, 29), 0, loc, names);
  DrawGraph3D(picture, Uniform(-4, -4, 29), 0, loc, names);
  const ColorValue fore = picture.ForeColor();
  for (int j = 0; j <= 10; ++j) {
    const int y = 155 + 12 * j;
    // x 46 itself lies under the first month's left wall.
    EXPECT_EQ(picture.PixelAt(42, y), fore) << j;
    EXPECT_EQ(picture.PixelAt(45, y), fore) << j;
    EXPECT_EQ(picture.PixelAt(41, y), kWhite) << j;
    EXPECT_EQ(coarse.PixelAt(43, y), fore) << j;
    EXPECT_EQ(coarse.PixelAt(45, y), fore) << j;
    EXPECT_EQ(coarse.PixelAt(42, y), kWhite) << j;
  }
}

}  // namespace
}  // namespace pluvo
