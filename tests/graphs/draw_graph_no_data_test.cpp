// The graph canvas for a location without data: the header and "No Data",
// nothing else.
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "graphs/draw_graph_no_data.h"
#include "graphs_fixture.h"

namespace pluvo {
namespace {

using testing::kWhite;
using testing::T;

// Checks the picture drawn for a location without data in two steps: first the list of texts with
// their places, then the drawn pixels against such a list. The same canvas serves for measuring
// the texts and for drawing them, so the boxes computed from the list fit the ink.
class GraphNoData : public ::testing::Test {
 protected:
  Canvas picture = testing::GraphCanvas();
  Location loc = testing::DefaultLocation();
  NameLists names = testing::GraphNames();
};

TEST_F(GraphNoData, PrintsTheHeaderWithoutElevationAndNoDataInTheMiddle) {
  const GraphTexts texts = GraphNoDataTexts(picture, loc, names, 4);
  ASSERT_EQ(texts.size(), 5u);
  const char* lines[] = {"Pluvo 1.0", "Diffuse Irradiance [W/m²]", "Latitude: 22.08 South",
                         "Longitude: 47.92 West"};
  const int tops[] = {12, 27, 49, 64};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(texts[i].Text, QString::fromUtf8(lines[i]));
    EXPECT_EQ(texts[i].X, T(11));
    EXPECT_EQ(texts[i].Y, T(tops[i]));
  }
  EXPECT_EQ(texts[4].Text, QStringLiteral("No Data"));
  // Half the measured width added to the left edge gives the text's middle, wanted at x 258; the
  // next line does the same for y 150.
  EXPECT_NEAR(texts[4].X + picture.TextWidth(texts[4].Text) / 2, T(258), 0.01);
  EXPECT_NEAR(texts[4].Y + picture.TextHeight(texts[4].Text) / 2, T(150), 0.01);
  EXPECT_EQ(GraphNoDataTexts(picture, loc, names, -1)[1].Text, QStringLiteral("Air Temperature [°C]"));
}

// Whatever the canvas showed before is gone, and every drawn pixel belongs
// to one of the texts.
TEST_F(GraphNoData, DrawsOnlyItsTextsOnAClearedCanvas) {
  QImage red(514, 301, QImage::Format_RGB32);
  red.fill(qRgb(255, 0, 0));
  // Both a background and a drawn box are put on, because clearing just one of them would leave
  // the other behind.
  picture.SetBackground(red);
  picture.FilledBox(T(0), T(0), T(513), T(300), Rgb(0, 128, 0));
  DrawGraphNoData(picture, loc, names, 0);
  EXPECT_TRUE(picture.Background().isNull());

  const GraphTexts texts = GraphNoDataTexts(picture, loc, names, 0);
  auto inText = [&](int x, int y) {
    return std::any_of(texts.begin(), texts.end(), [&](const GraphText& t) {
      // Places and text sizes are in twips, 15 to the pixel, while the scan below runs in pixels.
      const double left = t.X / 15.0, top = t.Y / 15.0;
      const double right = left + picture.TextWidth(t.Text) / 15.0;
      const double bottom = top + picture.TextHeight(t.Text) / 15.0;
      return x >= left - 1 && x <= right + 1 && y >= top - 1 && y <= bottom + 1;
    });
  };
  int inked = 0, inkedNoData = 0;
  for (int y = 0; y < picture.HeightPx(); ++y)
    for (int x = 0; x < picture.WidthPx(); ++x) {
      if (picture.PixelAt(x, y) == kWhite) continue;
      ASSERT_TRUE(inText(x, y)) << "stray pixel at " << x << ", " << y;
      ++inked;
      // The last header line starts at y 64 and "No Data" is centred on y 150, so y 120 parts the
      // two.
      if (y > 120) ++inkedNoData;
    }
  EXPECT_GT(inkedNoData, 0);  // "No Data" is drawn, below the header
  // Holds only if some ink lies at or above y 120, which shows that the header was drawn too.
  EXPECT_GT(inked, inkedNoData);
}

}  // namespace
}  // namespace pluvo
