// The 2D colour matrix: cells in the colours of their values read back from
// the legend copied from strip 3, December at the top, and its texts.
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphs/draw_graph2d.h"
#include "graphs_fixture.h"

namespace pluvo {
namespace {

using testing::GraphCanvas;
using testing::kBlack;
using testing::kBlue;
using testing::kMagenta;
using testing::kWhite;
using testing::Strip3Column;
using testing::T;
using testing::Uniform;

// Centre pixel of the cell of month m, hour h.
int CellX(int h) { return 56 + 18 * (h - 1) + 9; }
int CellY(int m) { return 246 - 18 * m + 9; }

class Graph2D : public ::testing::Test {
 protected:
  void Draw(const YearMatrix& g, int16_t hourVar = 0) {
    DrawGraph2D(picture, g, hourVar, strip, loc, names);
  }
  Canvas picture = GraphCanvas();
  Canvas strip = testing::Strip3();
  Location loc = testing::DefaultLocation();
  NameLists names = testing::GraphNames();
};

// Over 0 to 310 every whole value falls on its own legend pixel, so a cell
// shows strip column v + 1 when it is drawn in its own row and column.
TEST_F(Graph2D, EveryCellShowsTheStripColourOfItsValueDecemberAtTheTop) {
  YearMatrix g = Uniform(0, 0, 310);
  for (int m = 1; m <= 12; ++m)
    for (int h = 0; h <= 24; ++h) g.Values[m][h] = static_cast<float>((m - 1) * 24 + (h == 0 ? 23 : h - 1));
  Draw(g);
  for (int m = 1; m <= 12; ++m)
    for (int h = 1; h <= 24; ++h) {
      const int v = (m - 1) * 24 + h - 1;
      ASSERT_EQ(picture.PixelAt(CellX(h), CellY(m)), Strip3Column(v + 1)) << "month " << m << " hour " << h;
    }
}

struct ColourCase {
  float rangeMin, rangeMax, v;
  ColorValue want;
};

class Graph2DValueColour : public Graph2D, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(Graph2DValueColour, CellTakesTheLegendColourOfItsValue) {
  const ColourCase& c = GetParam();
  YearMatrix g = Uniform(c.rangeMin, c.rangeMin, c.rangeMax);
  g.Values[7][13] = c.v;
  Draw(g);
  EXPECT_EQ(picture.PixelAt(CellX(13), CellY(7)), c.want);
  EXPECT_EQ(picture.PixelAt(CellX(12), CellY(7)), kBlue);  // a neighbour at RangeMin
}

INSTANTIATE_TEST_SUITE_P(
    Values, Graph2DValueColour,
    ::testing::Values(ColourCase{-4, 29, -4, kBlue}, ColourCase{-4, 29, 29, kMagenta},
                      ColourCase{0, 763.5f, 763.5f, kMagenta},
                      // Outside the range: the nearer end.
                      ColourCase{-4, 29, -10, kBlue}, ColourCase{-4, 29, 40, kMagenta},
                      // Strip columns 64 and 127, cyan and pure green.
                      ColourCase{0, 310, 63, Rgb(0, 255, 255)}, ColourCase{0, 310, 126, Rgb(0, 255, 0)}));

TEST_F(Graph2D, LegendIsACopyOfTheStripBetweenX176And486) {
  Draw(Uniform(0, 0, 310));
  for (int x = 176; x <= 486; ++x)
    for (int y : {268, 274, 275}) ASSERT_EQ(picture.PixelAt(x, y), Strip3Column(x - 175)) << x << ", " << y;
  EXPECT_EQ(picture.PixelAt(300, 280), Strip3Column(125));  // between two ticks
  EXPECT_EQ(picture.PixelAt(300, 281), kWhite);
  EXPECT_EQ(picture.PixelAt(175, 274), kWhite);  // the strip's border is not copied
  EXPECT_EQ(picture.PixelAt(487, 274), kWhite);
  EXPECT_EQ(picture.PixelAt(300, 267), kWhite);
}

TEST_F(Graph2D, TenBlackTicksBelowTheReadBackRow) {
  Draw(Uniform(0, 0, 310));
  for (int i = 0; i <= 9; ++i) {
    const int x = static_cast<int>(std::lround(176 + i * 310.0 / 9));
    for (int y = 276; y <= 282; ++y) ASSERT_EQ(picture.PixelAt(x, y), kBlack) << "tick " << i << " y " << y;
    EXPECT_EQ(picture.PixelAt(x, 274), Strip3Column(x - 175)) << "tick " << i;
  }
}

TEST_F(Graph2D, CellOutlinesAreBlack) {
  Draw(Uniform(0, 0, 310));
  EXPECT_EQ(picture.PixelAt(56, 39), kBlack);
  EXPECT_EQ(picture.PixelAt(488, 39), kBlack);
  EXPECT_EQ(picture.PixelAt(65, 30), kBlack);
  EXPECT_EQ(picture.PixelAt(65, 246), kBlack);
  EXPECT_EQ(picture.PixelAt(74, 48), kBlack);
  EXPECT_EQ(picture.PixelAt(55, 39), kWhite);
  EXPECT_EQ(picture.PixelAt(65, 247), kWhite);
}

// An empty range (every value equal) must draw, every cell at the low end.
TEST_F(Graph2D, EmptyRangeDrawsEveryCellInTheLowColour) {
  Draw(Uniform(5, 5, 5));
  for (int m = 1; m <= 12; ++m)
    for (int h = 1; h <= 24; ++h) ASSERT_EQ(picture.PixelAt(CellX(h), CellY(m)), kBlue) << m << " " << h;
}

TEST_F(Graph2D, RedrawLeavesNoTraceOfTheCanvasBefore) {
  QImage red(514, 301, QImage::Format_RGB32);
  red.fill(qRgb(255, 0, 0));
  picture.SetBackground(red);
  picture.FilledBox(T(0), T(0), T(513), T(300), Rgb(0, 128, 0));
  Draw(Uniform(0, 0, 310));
  EXPECT_EQ(picture.PixelAt(5, 295), kWhite);
  EXPECT_EQ(picture.PixelAt(508, 5), kWhite);
  EXPECT_EQ(picture.PixelAt(500, 150), kWhite);
  EXPECT_TRUE(picture.Background().isNull());
}

// --- Texts -------------------------------------------------------------------

struct TickCase {
  float rangeMin, rangeMax;
  std::vector<const char*> labels;
};

class Graph2DTicks : public Graph2D, public ::testing::WithParamInterface<TickCase> {};

TEST_P(Graph2DTicks, TenLabelsFromRangeMinToRangeMaxCentredOnTheirTicks) {
  const TickCase& c = GetParam();
  const GraphTexts texts = Graph2DTexts(picture, Uniform(c.rangeMin, c.rangeMin, c.rangeMax), 0, loc, names);
  ASSERT_GE(texts.size(), 10u);
  for (int i = 0; i <= 9; ++i) {
    const GraphText& t = texts[texts.size() - 10 + static_cast<size_t>(i)];
    EXPECT_EQ(t.Text, QString::fromLatin1(c.labels[static_cast<size_t>(i)])) << "tick " << i;
    EXPECT_NEAR(t.X + picture.TextWidth(t.Text) / 2, T(176 + i * 310.0 / 9), 0.01) << "tick " << i;
    EXPECT_EQ(t.Y, T(283));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, Graph2DTicks,
    ::testing::Values(TickCase{0, 27, {"0", "3", "6", "9", "12", "15", "18", "21", "24", "27"}},
                      // Halves away from zero: 5.5 is drawn as 6.
                      TickCase{0, 49.5f, {"0", "6", "11", "17", "22", "28", "33", "39", "44", "50"}},
                      // The last label is RangeMax itself (19.5, 21.5), not a hair
                      // below it.
                      TickCase{8.3f, 19.5f, {"8", "10", "11", "12", "13", "15", "16", "17", "18", "20"}},
                      TickCase{6.6f, 21.5f, {"7", "8", "10", "12", "13", "15", "17", "18", "20", "22"}}));

TEST_F(Graph2D, TitleHourAndMonthLabelsAndSignatureStandAtTheirPlaces) {
  const GraphTexts texts = Graph2DTexts(picture, Uniform(0, -4, 29), 0, loc, names);
  ASSERT_EQ(texts.size(), 1u + 24u + 12u + 1u + 10u);

  const GraphText& title = texts[0];
  EXPECT_EQ(title.Text, QStringLiteral("Air Temperature [°C]     Lat: 22.08 South     Lon: 47.92 West     "
                                       "Elevation: 640 m"));
  EXPECT_NEAR(title.X + picture.TextWidth(title.Text) / 2, T(258), 0.01);
  EXPECT_EQ(title.Y, T(9));

  // Hour numbers at the left edge of their columns, a blank each side; the
  // single digits 3 px further right; the 24th column carries the unit.
  for (int n = 1; n <= 24; ++n) {
    const GraphText& t = texts[static_cast<size_t>(n)];
    const int k = n - 1;
    EXPECT_EQ(t.Text, n == 24 ? QStringLiteral("   h") : QStringLiteral(" %1 ").arg(n)) << n;
    EXPECT_EQ(t.X, T(56 + 18 * k + (n <= 9 ? 3 : 0))) << n;
    EXPECT_EQ(t.Y, T(249)) << n;
  }
  EXPECT_EQ(texts[24].X, T(470));

  const char* months[] = {"Dec", "Nov", "Oct", "Sep", "Aug", "Jul", "Jun", "May", "Apr", "Mar", "Feb", "Jan"};
  for (int k = 0; k <= 11; ++k) {
    const GraphText& t = texts[25 + static_cast<size_t>(k)];
    EXPECT_EQ(t.Text, QString::fromLatin1(months[k]));
    EXPECT_EQ(t.X, T(31));
    EXPECT_EQ(t.Y, T(30 + 18 * k + 2));
  }

  EXPECT_EQ(texts[37].Text, QStringLiteral("PLUVO 1.0 (2006)"));
  EXPECT_EQ(texts[37].X, T(31));
  EXPECT_EQ(texts[37].Y, T(271));
}

TEST_F(Graph2D, TitleNamesTheChosenVariable) {
  EXPECT_TRUE(Graph2DTexts(picture, Uniform(0, 0, 1), 5, loc, names)[0].Text.startsWith(
      QStringLiteral("Beam Irradiance [W/m²]     Lat: ")));
  EXPECT_TRUE(Graph2DTexts(picture, Uniform(0, 0, 1), -1, loc, names)[0].Text.startsWith(
      QStringLiteral("Air Temperature [°C]     Lat: ")));
}

}  // namespace
}  // namespace pluvo
