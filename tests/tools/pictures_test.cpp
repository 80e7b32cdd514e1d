// The stored pictures: the strips and swatches from their tables, the zoom
// background's fixed pixels, the icon, the region maps' colour coding and
// the world map and base picture drawn from a land grid.
#include "pictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "errors.h"
#include "grid.h"

using namespace pluvo::datagen;

namespace {

struct Pixel {
  int strip, x, y;
  int r, g, b;
};

class StripPixels : public ::testing::TestWithParam<Pixel> {};

TEST_P(StripPixels, FromTheTables) {
  const Pixel& p = GetParam();
  const QImage strip = ColourStrip(p.strip);
  ASSERT_EQ(strip.size(), QSize(313, 14));
  EXPECT_EQ(strip.pixel(p.x, p.y), qRgb(p.r, p.g, p.b));
}

INSTANTIATE_TEST_SUITE_P(Border, StripPixels,
                         ::testing::Values(Pixel{1, 0, 5, 0, 0, 0}, Pixel{1, 312, 5, 0, 0, 0},
                                           Pixel{2, 100, 0, 0, 0, 0}, Pixel{2, 100, 13, 0, 0, 0},
                                           Pixel{3, 0, 0, 0, 0, 0}, Pixel{3, 312, 13, 0, 0, 0}));
INSTANTIATE_TEST_SUITE_P(
    Strip1, StripPixels,
    ::testing::Values(Pixel{1, 1, 1, 255, 255, 214}, Pixel{1, 155, 6, 201, 199, 130},
                      Pixel{1, 156, 6, 183, 185, 109}, Pixel{1, 279, 12, 129, 143, 46},
                      Pixel{1, 280, 12, 111, 129, 25}, Pixel{1, 311, 1, 111, 129, 25}));
INSTANTIATE_TEST_SUITE_P(
    Strip2, StripPixels,
    ::testing::Values(Pixel{2, 1, 1, 16, 0, 90}, Pixel{2, 5, 1, 16, 0, 90},
                      Pixel{2, 6, 1, 16, 93, 140}, Pixel{2, 192, 3, 255, 111, 101},
                      Pixel{2, 197, 3, 255, 111, 101}, Pixel{2, 198, 3, 239, 178, 107},
                      Pixel{2, 305, 12, 244, 244, 236}, Pixel{2, 310, 12, 255, 255, 255}));
INSTANTIATE_TEST_SUITE_P(Strip3, StripPixels,
                         ::testing::Values(Pixel{3, 1, 1, 0, 1, 255}, Pixel{3, 64, 1, 0, 255, 255},
                                           Pixel{3, 126, 1, 0, 255, 0}, Pixel{3, 127, 1, 0, 255, 0},
                                           Pixel{3, 188, 1, 254, 255, 0},
                                           Pixel{3, 189, 1, 255, 249, 0},
                                           Pixel{3, 249, 1, 255, 0, 0}, Pixel{3, 250, 1, 255, 0, 0},
                                           Pixel{3, 311, 12, 255, 0, 252}));

TEST(Strip3, EachSegmentMovesOneWayWithinFiveLevelsOfAStraightLine) {
  struct Seg {
    int first, last, channel, from, to;  // channel 0 red, 1 green, 2 blue
  };
  const Seg segs[] = {{1, 64, 1, 1, 255},
                      {64, 126, 2, 255, 0},
                      {127, 188, 0, 0, 254},
                      {189, 249, 1, 249, 0},
                      {250, 311, 2, 0, 252}};
  const auto channel = [](QRgb c, int k) {
    return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c);
  };
  for (const Seg& s : segs) {
    int previous = s.from;
    for (int c = s.first; c <= s.last; ++c) {
      const int v = channel(StripColour(3, c), s.channel);
      const double line = s.from + (s.to - s.from) * double(c - s.first) / (s.last - s.first);
      EXPECT_LE(std::abs(v - line), 5.0) << "column " << c;
      EXPECT_TRUE(s.to > s.from ? v >= previous : v <= previous) << "column " << c;
      previous = v;
    }
  }
}

TEST(Strips, RowsOneToTwelveAreAlike) {
  for (int n = 1; n <= 3; ++n) {
    const QImage strip = ColourStrip(n);
    for (int x = 1; x <= 311; ++x)
      for (int y = 2; y <= 12; ++y)
        ASSERT_EQ(strip.pixel(x, y), strip.pixel(x, 1)) << n << " " << x;
  }
}

TEST(Swatches, GreyFrameAndTheScaleResampledToFiftyColumns) {
  const QRgb dark = qRgb(128, 128, 128), light = qRgb(212, 208, 200);
  for (int n = 1; n <= 3; ++n) {
    const QImage s = Swatch(n);
    ASSERT_EQ(s.size(), QSize(51, 16));
    for (int x = 0; x <= 50; ++x) {
      EXPECT_EQ(s.pixel(x, 0), dark);
      EXPECT_EQ(s.pixel(x, 15), dark);
      EXPECT_EQ(s.pixel(x, 1), light);
      EXPECT_EQ(s.pixel(x, 14), light);
    }
    for (int y = 1; y <= 14; ++y) EXPECT_EQ(s.pixel(0, y), light);
    for (int y = 3; y <= 13; ++y) EXPECT_EQ(s.pixel(25, y), s.pixel(25, 2));
  }
  // The ends are the strips' ends.
  const QImage s1 = Swatch(1), s2 = Swatch(2), s3 = Swatch(3);
  EXPECT_EQ(s1.pixel(1, 2), qRgb(255, 255, 214));
  EXPECT_EQ(s1.pixel(50, 13), qRgb(111, 129, 25));
  EXPECT_EQ(s2.pixel(1, 2), qRgb(16, 0, 90));
  EXPECT_EQ(s2.pixel(50, 13), qRgb(255, 255, 255));
  EXPECT_EQ(s3.pixel(1, 2), qRgb(0, 1, 255));
  EXPECT_EQ(s3.pixel(50, 13), qRgb(255, 0, 252));
  // Column 45 shows strip position 1 + 44 x 310/49 = 279.367, between class 9
  // (column 279) and class 10 (280): blended 0.633 : 0.367.
  EXPECT_EQ(s1.pixel(45, 7), qRgb(122, 138, 38));
  // Column 25 shows position 152.84, inside class 5.
  EXPECT_EQ(s1.pixel(25, 7), qRgb(201, 199, 130));
}

TEST(ZoomBackground, GridLinesGroundMiddleCellSwatches) {
  const QImage z = ZoomBackground();
  ASSERT_EQ(z.size(), QSize(264, 281));
  const QRgb grey = qRgb(128, 128, 128), ground = qRgb(240, 236, 227), black = qRgb(0, 0, 0);
  for (int i = 0; i <= 29; ++i) {
    if (i == 14 || i == 15) continue;  // the middle cell's black outline
    EXPECT_EQ(z.pixel(11 + 8 * i, 34), grey) << i;
    EXPECT_EQ(z.pixel(15, 30 + 8 * i), grey) << i;
  }
  EXPECT_EQ(z.pixel(11, 30), grey);
  EXPECT_EQ(z.pixel(243, 262), grey);
  EXPECT_EQ(z.pixel(15, 34), ground);    // interior of cell (0, 0)
  EXPECT_EQ(z.pixel(239, 258), ground);  // interior of cell (28, 28)
  EXPECT_EQ(z.pixel(127, 146), ground);  // the middle cell's centre
  for (int t = 142; t <= 150; ++t) {
    EXPECT_EQ(z.pixel(123, t), black);
    EXPECT_EQ(z.pixel(131, t), black);
    EXPECT_EQ(z.pixel(t - 19, 142), black);
    EXPECT_EQ(z.pixel(t - 19, 150), black);
  }
  // The location swatch: a black outline 2 px wide round (13, 10)..(21, 18).
  for (int t = 8; t <= 20; ++t) {
    EXPECT_EQ(z.pixel(11, t), black);
    EXPECT_EQ(z.pixel(12, t), black);
    EXPECT_EQ(z.pixel(22, t), black);
    EXPECT_EQ(z.pixel(23, t), black);
  }
  EXPECT_EQ(z.pixel(17, 14), ground);
  // The data and water swatches are there, above the grid.
  bool green = false, cyan = false;
  for (int x = 24; x < 264; ++x) {
    green = green || z.pixel(x, 14) == qRgb(0, 192, 0);
    cyan = cyan || z.pixel(x, 14) == qRgb(0, 255, 255);
  }
  EXPECT_TRUE(green);
  EXPECT_TRUE(cyan);
  // The arrows: below the grid at the middle column, right of it at the middle row.
  EXPECT_EQ(z.pixel(127, 275), black);
  EXPECT_EQ(z.pixel(255, 146), black);
}

TEST(Icon, ThirtyTwoSquareWith256Colours) {
  const QImage icon = Icon();
  ASSERT_EQ(icon.size(), QSize(32, 32));
  EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
  EXPECT_EQ(icon.colorCount(), 256);
  QTemporaryDir dir;
  const std::string path = dir.filePath("icon.bmp").toStdString();
  SaveBmp(icon, path);
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray header = f.read(54);
  EXPECT_EQ(static_cast<unsigned char>(header[28]), 8);  // bits per pixel
}

TEST(RegionMaps, WhiteForSeaAndCellNumberPlus60000AsTheColourValue) {
  NumberedMap map;
  map.area = {0, 0, 3, 2};
  map.numbers = {0, 2, 566822, 196609, 0, 65536 - 60000};
  const QImage img = RegionMapImage(map);
  const auto value = [&](int x, int y) {
    const QRgb c = img.pixel(x, y);
    return qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c);
  };
  EXPECT_EQ(value(0, 0), 0xFFFFFF);
  EXPECT_EQ(value(1, 0), 60002);
  EXPECT_EQ(value(2, 0), 626822);
  EXPECT_EQ(value(0, 1), 256609);
  EXPECT_EQ(img.pixel(2, 1), qRgb(0, 0, 1));  // 65536: blue 1 only
  // Written as a 24-bit BMP that reads back exactly.
  QTemporaryDir dir;
  const std::string path = dir.filePath("region1.bmp").toStdString();
  SaveBmp(img, path);
  const QImage back(QString::fromStdString(path));
  EXPECT_EQ(back.depth(), 32);  // as Qt loads 24-bit pictures
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(back.pixel(x, y) & 0xFFFFFF, img.pixel(x, y) & 0xFFFFFF);
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(static_cast<unsigned char>(f.read(54)[28]), 24);
}

TEST(SaveBmp, AnUnwritableFileIsNamed) {
  try {
    SaveBmp(ColourStrip(1), "/nonexistent/strip1.bmp");
    FAIL();
  } catch (const DataError& e) {
    EXPECT_STREQ(e.what(), "/nonexistent/strip1.bmp: cannot be written");
  }
}

// A land grid: a block of 4 x 4 cells under interior pixel (300, 150), and
// 9 of the 16 cells under pixel (310, 150), 8 under (320, 150).
std::vector<uint8_t> LandGrid() {
  std::vector<uint8_t> land(static_cast<size_t>(kGridCols) * kGridRows, 0);
  const auto set = [&](int x, int y, int n) {
    for (int k = 0; k < n; ++k)
      land[static_cast<size_t>(4 * y - 52 + k / 4) * kGridCols + 4 * x - 120 + k % 4] = 1;
  };
  set(300, 150, 16);
  set(310, 150, 9);
  set(320, 150, 8);
  return land;
}

TEST(WorldMap, LandWhereMostCellsAreLandOnTheNavyOcean) {
  const QImage w = WorldMap(LandGrid());
  ASSERT_EQ(w.size(), QSize(587, 267));
  const QRgb ocean = qRgb(0, 0, 96), green = qRgb(144, 238, 144);
  EXPECT_EQ(w.pixel(kMapLeft, kMapTop), ocean);
  EXPECT_EQ(w.pixel(kMapRight, kMapBottom), ocean);
  EXPECT_EQ(w.pixel(300, 150), green);
  EXPECT_EQ(w.pixel(310, 150), green);
  EXPECT_EQ(w.pixel(320, 150), ocean);  // 8 of 16 is not most
  EXPECT_EQ(w.pixel(301, 150), ocean);
  // Pixel (300, 150) spans longitudes 0 to 0.67 and latitudes -1.33 to -2.
  EXPECT_EQ(LonCol(0.01), 4 * 300 - 120);
  EXPECT_EQ(LonCol(0.66), 4 * 300 - 117);
  EXPECT_EQ(LatRow(-1.34), 4 * 150 - 52);
  EXPECT_EQ(LatRow(-1.99), 4 * 150 - 49);
  // The frame: black and white in turn round the interior.
  EXPECT_EQ(w.pixel(23, 100), qRgb(0, 0, 0));
  EXPECT_NE(w.pixel(28, 13), w.pixel(25, 13));  // checkered: inner and outer halves differ
  EXPECT_NE(w.pixel(28, 13), w.pixel(28, 28));  // and so do neighbouring segments
}

TEST(MapBase, ReliefOnCyanRingBorderAndLegend) {
  // Pixel (300, 150): 16 cells of 3000 m, the summit; (303, 150), near it: 16
  // cells of 1000 m; (310, 150): 9 land cells of 1000 m and 7 sea cells.
  std::vector<uint8_t> land(static_cast<size_t>(kGridCols) * kGridRows, 0);
  std::vector<int16_t> elevation(land.size(), 0);
  const auto set = [&](int x, int y, int n, int16_t metres) {
    for (int k = 0; k < n; ++k) {
      const size_t g = static_cast<size_t>(4 * y - 52 + k / 4) * kGridCols + 4 * x - 120 + k % 4;
      land[g] = 1;
      elevation[g] = metres;
    }
  };
  set(300, 150, 16, 3000);
  set(303, 150, 16, 1000);
  set(310, 150, 9, 1000);
  const QImage b = MapBase(land, elevation);
  ASSERT_EQ(b.size(), QSize(579, 304));
  EXPECT_EQ(b.pixel(kMapLeft, kMapTop), qRgb(0, 255, 255));
  EXPECT_EQ(b.pixel(301, 150), qRgb(0, 255, 255));
  EXPECT_EQ(b.pixel(300, 150), qRgb(255, 0, 0));
  // 1000 m: strip 2 column 6 + 48 = 54.
  EXPECT_EQ(b.pixel(303, 150), StripColour(2, 54));
  EXPECT_EQ(b.pixel(310, 150), qRgb(255, 0, 0)) << "a summit of its own, 10 px away";
  // White ring, border segments of 15 px black first, black outer line.
  for (int x = 29; x <= 570; ++x) EXPECT_EQ(b.pixel(x, 12), qRgb(255, 255, 255)) << x;
  EXPECT_EQ(b.pixel(30, 9), qRgb(0, 0, 0));
  EXPECT_EQ(b.pixel(44, 9), qRgb(0, 0, 0));
  EXPECT_EQ(b.pixel(45, 9), qRgb(255, 255, 255));
  EXPECT_EQ(b.pixel(26, 13), qRgb(0, 0, 0));
  EXPECT_EQ(b.pixel(26, 28), qRgb(255, 255, 255));
  EXPECT_EQ(b.pixel(23, 150), qRgb(0, 0, 0));
  // The legend bar is strip 2's columns 1 to 310, outlined.
  for (int x = 263; x <= 572; ++x) ASSERT_EQ(b.pixel(x, 289), StripColour(2, x - 262)) << x;
  EXPECT_EQ(b.pixel(262, 289), qRgb(0, 0, 0));
  EXPECT_EQ(b.pixel(573, 283), qRgb(0, 0, 0));
  EXPECT_EQ(b.pixel(400, 295), qRgb(0, 0, 0));
  // Ticks every 24 px from 268 (0 m) to 556 (6000 m).
  EXPECT_EQ(b.pixel(268, 280), qRgb(0, 0, 0));
  EXPECT_EQ(b.pixel(556, 280), qRgb(0, 0, 0));
  EXPECT_EQ(b.pixel(280, 280), qRgb(255, 255, 255));
}

TEST(ReliefColumn, LegendTicksAndLimits) {
  EXPECT_EQ(ReliefColumn(0), 6);       // x 268
  EXPECT_EQ(ReliefColumn(6000), 294);  // x 556
  EXPECT_EQ(ReliefColumn(-400), 1);
  EXPECT_EQ(ReliefColumn(8000), 310);
}

}  // namespace
