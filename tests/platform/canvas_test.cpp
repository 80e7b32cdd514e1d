/*
 * Draws on a canvas addressed in twips and checks the result pixel by pixel. Two pictures matter
 * throughout: the screen, read by PixelAt and Screen, and the kept picture, read by Image. With
 * persistence on a drawing reaches both; with it off it reaches the screen only, and Cls then
 * restores the screen from the kept picture. The stroke tests draw one shape in copy mode on white
 * and in invert mode on a pattern, then compare the sets of changed pixels, which exposes a pixel
 * touched twice. Later tests cover the current point that LineTo starts from, and text measured in
 * twips.
 */
#include "platform/canvas.h"

#include <QImage>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace pluvo {
namespace {

// White is also the back colour of a canvas built without one, so reading kWhite there means that
// nothing was drawn.
const ColorValue kWhite = Rgb(255, 255, 255);
const ColorValue kBlack = Rgb(0, 0, 0);
const ColorValue kRed = Rgb(255, 0, 0);
const ColorValue kBlue = Rgb(0, 0, 255);
const ColorValue kGreen = Rgb(0, 128, 0);

// A background whose every pixel differs from its neighbours, so that a
// shifted or missing copy shows.
QImage Pattern(int w, int h) {
  // Blue is fixed at 100, which none of the colour constants has, so drawing one of them in copy
  // mode over the pattern always changes the pixel.
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, 100));
  return img;
}

// Repeats the formula of Pattern as a ColorValue; the two must change together. Pixel (3, 4) gives
// red 21, green 44, blue 100.
ColorValue PatternAt(int x, int y) { return Rgb(x * 7 % 256, y * 11 % 256, 100); }

using PixelSet = std::set<std::pair<int, int>>;

// Returns the positions that differ, not the colours. The loops follow the size of a, so b must be
// at least as large.
PixelSet Differences(const QImage& a, const QImage& b) {
  PixelSet d;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) d.insert({x, y});
  return d;
}

// Twips of pixel n at 15 twips per pixel.
float T(int n) { return static_cast<float>(n * 15); }

class CanvasTest : public ::testing::Test {
 protected:
  // Pixels run from (0, 0) to (39, 29), so T(39) and T(29) address the last column and row.
  Canvas c{40, 30};  // 15 twips per pixel, white
};

// --- Background, persistence and clearing -----------------------------------

TEST_F(CanvasTest, ClearShowsTheBackgroundPicture) {
  c.SetBackground(Pattern(40, 30));
  // Covers the whole canvas, so each pattern pixel read below must have been put back by Cls.
  c.FilledBox(0, 0, T(39), T(29), kRed);
  c.Cls();
  EXPECT_EQ(c.PixelAt(3, 4), PatternAt(3, 4));
  EXPECT_EQ(c.PixelAt(39, 29), PatternAt(39, 29));
  EXPECT_EQ(c.Image().pixel(3, 4), qRgb(21, 44, 100));
  c.RemoveBackground();
  c.Cls();
  EXPECT_EQ(c.PixelAt(3, 4), kWhite);
}

TEST_F(CanvasTest, BackgroundOfAnotherSizeSitsTopLeftOnTheBackColour) {
  Canvas small(10, 6, 15, 15, kBlue);
  // The picture fills columns 0 to 3 and rows 0 to 2; (4, 2) and (3, 3) are the first pixels
  // beyond it and show the back colour.
  small.SetBackground(Pattern(4, 3));
  EXPECT_EQ(small.PixelAt(3, 2), PatternAt(3, 2));
  EXPECT_EQ(small.PixelAt(4, 2), kBlue);
  EXPECT_EQ(small.PixelAt(3, 3), kBlue);
  small.SetBackground(Pattern(50, 50));  // larger: cut at the canvas
  EXPECT_EQ(small.PixelAt(9, 5), PatternAt(9, 5));
  EXPECT_EQ(small.WidthPx(), 10);
  EXPECT_EQ(small.HeightPx(), 6);
}

TEST_F(CanvasTest, PersistentDrawingShowsAndIsInTheImage) {
  c.PSet(T(5), T(6), kRed);
  EXPECT_EQ(c.PixelAt(5, 6), kRed);
  EXPECT_EQ(FromQRgb(c.Image().pixel(5, 6)), kRed);
}

TEST_F(CanvasTest, DrawingWithPersistenceOffShowsButIsNotKept) {
  c.PSet(T(1), T(1), kGreen);  // kept
  c.SetAutoRedraw(false);
  EXPECT_EQ(c.PixelAt(1, 1), kGreen) << "the screen keeps what it showed";
  c.PSet(T(5), T(6), kRed);
  EXPECT_EQ(c.PixelAt(5, 6), kRed);
  EXPECT_EQ(FromQRgb(c.Image().pixel(5, 6)), kWhite);
  // With persistence off, Cls goes back to the kept picture and not to the bare background, so the
  // green pixel drawn earlier survives.
  c.Cls();
  EXPECT_EQ(c.PixelAt(5, 6), kWhite) << "clearing removes what was not kept";
  EXPECT_EQ(c.PixelAt(1, 1), kGreen) << "and only that";
  c.Print(0, 0, "Pluvo");
  c.FilledBox(T(20), T(20), T(25), T(25), kRed);
  // Proves that the text and the box did show, so the empty difference after Cls means they were
  // removed.
  EXPECT_FALSE(Differences(c.Screen(), c.Image()).empty());
  c.Cls();
  EXPECT_TRUE(Differences(c.Screen(), c.Image()).empty()) << "text and boxes are not kept either";
  EXPECT_EQ(FromQRgb(c.Image().pixel(1, 1)), kGreen);
}

TEST_F(CanvasTest, NewBackgroundWithPersistenceOffShowsAtOnce) {
  c.SetAutoRedraw(false);
  c.PSet(T(5), T(6), kRed);
  // No Cls follows: the new background itself must replace the screen, including the red pixel
  // that was not kept.
  c.SetBackground(Pattern(40, 30));
  EXPECT_EQ(c.PixelAt(5, 6), PatternAt(5, 6));
  EXPECT_EQ(c.PixelAt(0, 0), PatternAt(0, 0));
  c.RemoveBackground();
  EXPECT_EQ(c.PixelAt(5, 6), kWhite);
}

TEST_F(CanvasTest, SwitchingPersistenceOnStartsFromTheBackground) {
  c.SetBackground(Pattern(40, 30));
  c.PSet(T(2), T(2), kRed);
  c.SetAutoRedraw(false);
  c.PSet(T(3), T(3), kRed);
  // Turning persistence on again drops both drawings, the kept pixel (2, 2) as well as the unkept
  // (3, 3).
  c.SetAutoRedraw(true);
  EXPECT_EQ(c.PixelAt(2, 2), PatternAt(2, 2));
  EXPECT_EQ(c.PixelAt(3, 3), PatternAt(3, 3));
  c.PSet(T(4), T(4), kBlue);
  EXPECT_EQ(FromQRgb(c.Image().pixel(4, 4)), kBlue);
}

TEST_F(CanvasTest, BackgroundFromAnotherCanvasIsACopy) {
  Canvas other(40, 30);
  other.PSet(T(7), T(7), kRed);
  c.SetBackground(other.Image());
  // Drawn after the image was handed over; if the background shared its pixels with the other
  // canvas, blue would appear at (8, 8).
  other.PSet(T(8), T(8), kBlue);
  c.Cls();
  EXPECT_EQ(c.PixelAt(7, 7), kRed);
  EXPECT_EQ(c.PixelAt(8, 8), kWhite);
  EXPECT_EQ(c.Point(T(7), T(7)), other.Point(T(7), T(7))) << "reading another canvas's pixel";
}

TEST_F(CanvasTest, ResizeClearsToTheBackground) {
  c.SetBackground(Pattern(40, 30));
  c.PSet(T(1), T(1), kRed);
  // The canvas grows wider than the 40-pixel picture, so column 50 shows the back colour. The red
  // pixel is lost even though it had been kept.
  c.Resize(60, 20);
  EXPECT_EQ(c.WidthPx(), 60);
  EXPECT_EQ(c.HeightPx(), 20);
  EXPECT_EQ(c.PixelAt(1, 1), PatternAt(1, 1));
  EXPECT_EQ(c.PixelAt(50, 1), kWhite);
}

TEST_F(CanvasTest, ReportsEveryChangeOfTheScreen) {
  int calls = 0;
  c.SetOnChanged([&] { ++calls; });
  c.Line(0, 0, T(3), T(3));
  c.Box(0, 0, T(3), T(3), kRed);
  c.FilledBox(0, 0, T(3), T(3), kRed);
  c.Circle(T(10), T(10), T(3));
  c.PSet(0, 0, kRed);
  c.Print(0, 0, "x");
  c.Cls();
  c.SetBackground(Pattern(4, 4));
  c.SetAutoRedraw(false);
  c.RemoveBackground();
  // Ten calls above, ten notifications: a box that reported each of its sides, or a switch of
  // persistence that stayed silent, would upset the total.
  EXPECT_EQ(calls, 10);
}

// --- Reading pixels and addressing -------------------------------------------

struct ReadCase {
  int x, y;
  bool inside;
};

class CanvasReadTest : public ::testing::TestWithParam<ReadCase> {};

// The blue back colour makes an inside read distinct from the -1 that marks a position off the
// canvas. Point must agree with PixelAt after converting twips, so T(-1), which is -15, must not
// round to pixel 0.
TEST_P(CanvasReadTest, ReadsMinusOneOutside) {
  Canvas c(40, 30, 15, 15, kBlue);
  const auto& p = GetParam();
  EXPECT_EQ(c.PixelAt(p.x, p.y), p.inside ? kBlue : -1);
  EXPECT_EQ(c.Point(T(p.x), T(p.y)), p.inside ? kBlue : -1);
}

INSTANTIATE_TEST_SUITE_P(Table, CanvasReadTest,
                         ::testing::Values(ReadCase{0, 0, true}, ReadCase{39, 29, true},
                                           ReadCase{40, 0, false}, ReadCase{0, 30, false},
                                           ReadCase{-1, 5, false}, ReadCase{5, -1, false},
                                           ReadCase{100000, 5, false}));

struct PxCase {
  float twips;
  int16_t tpp;
  int px;
};

class CanvasToPxTest : public ::testing::TestWithParam<PxCase> {};

TEST_P(CanvasToPxTest, RoundsTwipsToTheNearestPixel) {
  const auto& p = GetParam();
  Canvas c(10, 10, p.tpp, p.tpp);
  EXPECT_EQ(c.ToPxX(p.twips), p.px);
  EXPECT_EQ(c.ToPxY(p.twips), p.px);
}

// A half goes up, also below zero: 22.5 / 15 is 1.5 and gives 2, -7.5 / 15 is -0.5 and gives 0,
// while -7.6 gives -1. Huge values stop at 1 << 29, which keeps the pixel number within int.
INSTANTIATE_TEST_SUITE_P(Table, CanvasToPxTest,
                         ::testing::Values(PxCase{0, 15, 0}, PxCase{15, 15, 1}, PxCase{22.4f, 15, 1},
                                           PxCase{22.5f, 15, 2}, PxCase{-7.5f, 15, 0},
                                           PxCase{-7.6f, 15, -1}, PxCase{4350, 15, 290},
                                           PxCase{18, 12, 2}, PxCase{17.9f, 12, 1},
                                           PxCase{1e30f, 15, 1 << 29}));

TEST(CanvasScaleTest, ScalesAddressTheSamePixelsForTheSamePixelCounts) {
  for (int16_t tpp : {int16_t{15}, int16_t{12}}) {
    Canvas c(40, 30, tpp, tpp);
    // Positions are pixel counts times the scale, so both rounds must touch identical pixels
    // although their twips differ.
    auto at = [tpp](int n) { return static_cast<float>(n * tpp); };
    c.FilledBox(at(3), at(4), at(7), at(9), kRed);
    c.Line(at(10), at(20), at(30), at(20), kBlue);
    c.PSet(at(39), at(29), kGreen);
    SCOPED_TRACE(tpp);
    EXPECT_EQ(c.PixelAt(3, 4), kRed);
    EXPECT_EQ(c.PixelAt(7, 9), kRed);
    EXPECT_EQ(c.PixelAt(8, 9), kWhite);
    EXPECT_EQ(c.PixelAt(10, 20), kBlue);
    EXPECT_EQ(c.PixelAt(30, 20), kBlue);
    EXPECT_EQ(c.PixelAt(31, 20), kWhite);
    EXPECT_EQ(c.PixelAt(39, 29), kGreen);
  }
}

// --- Strokes ----------------------------------------------------------------

struct BoxCase {
  int x1, y1, x2, y2;  // pixels, in the order drawn
};

class CanvasBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(CanvasBoxTest, BoxesIncludeBothCorners) {
  const auto& b = GetParam();
  // The corners may come in either order, so the expected area is built from sorted edges.
  const int l = std::min(b.x1, b.x2), r = std::max(b.x1, b.x2);
  const int t = std::min(b.y1, b.y2), bo = std::max(b.y1, b.y2);
  Canvas filled(40, 30), outline(40, 30);
  filled.FilledBox(T(b.x1), T(b.y1), T(b.x2), T(b.y2), kRed);
  outline.Box(T(b.x1), T(b.y1), T(b.x2), T(b.y2), kRed);
  // Runs one pixel beyond the canvas on each side; those positions read -1 and are skipped.
  for (int y = -1; y <= 30; ++y)
    for (int x = -1; x <= 40; ++x) {
      const bool in = x >= l && x <= r && y >= t && y <= bo;
      const bool edge = in && (x == l || x == r || y == t || y == bo);
      if (filled.PixelAt(x, y) == -1) continue;  // outside the canvas
      EXPECT_EQ(filled.PixelAt(x, y), in ? kRed : kWhite) << "filled " << x << "," << y;
      EXPECT_EQ(outline.PixelAt(x, y), edge ? kRed : kWhite) << "outline " << x << "," << y;
    }
  // The current point is the second corner as passed, not the lower right one: for the box from
  // (10, 12) to (3, 4) it ends at (3, 4).
  EXPECT_EQ(filled.CurrentX(), T(b.x2));
  EXPECT_EQ(outline.CurrentY(), T(b.y2));
}

INSTANTIATE_TEST_SUITE_P(Table, CanvasBoxTest,
                         ::testing::Values(BoxCase{3, 4, 10, 12}, BoxCase{10, 12, 3, 4},
                                           BoxCase{10, 4, 3, 12}, BoxCase{5, 5, 5, 5},
                                           BoxCase{2, 7, 20, 7}, BoxCase{6, 1, 6, 20},
                                           BoxCase{-5, -5, 3, 3}, BoxCase{35, 25, 60, 60}));

struct LineCase {
  int x1, y1, x2, y2;
};

class CanvasLineTest : public ::testing::TestWithParam<LineCase> {};

// In copy mode and in invert mode the same pixels are touched, each once.
TEST_P(CanvasLineTest, InvertTouchesEachPixelOfTheStrokeOnce) {
  const auto& l = GetParam();
  Canvas copy(40, 30), inv(40, 30);
  inv.SetBackground(Pattern(40, 30));
  copy.Line(T(l.x1), T(l.y1), T(l.x2), T(l.y2), kBlack);
  inv.SetDrawMode(DrawMode::Invert);
  inv.Line(T(l.x1), T(l.y1), T(l.x2), T(l.y2), kBlack);
  const PixelSet drawn = Differences(copy.Screen(), Canvas(40, 30).Screen());
  // A pixel inverted twice is back at its pattern colour and drops out of this set, so the
  // comparison with the copy-mode stroke fails if a pixel is touched an even number of times.
  const PixelSet inverted = Differences(inv.Screen(), Pattern(40, 30));
  EXPECT_EQ(drawn, inverted);
  for (auto [x, y] : inverted) EXPECT_EQ(inv.PixelAt(x, y), PatternAt(x, y) ^ 0xFFFFFF);
  // End pixels count as part of the line, but can be read only on the canvas; the line from (-10,
  // 5) to (50, 25) has both ends outside.
  if (copy.PixelAt(l.x1, l.y1) != -1) {
    EXPECT_EQ(copy.PixelAt(l.x1, l.y1), kBlack);
  }
  if (copy.PixelAt(l.x2, l.y2) != -1) {
    EXPECT_EQ(copy.PixelAt(l.x2, l.y2), kBlack);
  }
  // Drawn again it restores the picture.
  inv.Line(T(l.x1), T(l.y1), T(l.x2), T(l.y2), kBlack);
  EXPECT_TRUE(Differences(inv.Screen(), Pattern(40, 30)).empty());
}

// Covers both directions, flat and steep slopes, exact diagonals, a single point and a line that
// crosses the canvas from outside.
INSTANTIATE_TEST_SUITE_P(Table, CanvasLineTest,
                         ::testing::Values(LineCase{2, 3, 30, 3}, LineCase{30, 3, 2, 3},
                                           LineCase{5, 2, 5, 25}, LineCase{1, 1, 20, 20},
                                           LineCase{20, 1, 1, 20}, LineCase{0, 0, 39, 7},
                                           LineCase{39, 29, 3, 2}, LineCase{4, 0, 9, 29},
                                           LineCase{7, 7, 7, 7}, LineCase{-10, 5, 50, 25}));

TEST(CanvasLineSizeTest, CountsPixelsOfStraightLines) {
  Canvas c(40, 30);
  c.Line(T(2), T(3), T(30), T(3));
  c.Line(T(5), T(5), T(5), T(25));
  c.Line(T(10), T(10), T(20), T(20));
  // Both ends count: columns 2 to 30 make 29 pixels, rows 5 to 25 make 21, and the diagonal from
  // 10 to 20 makes 11. The lines share no pixel, so the sums add up.
  EXPECT_EQ(Differences(c.Screen(), Canvas(40, 30).Screen()).size(), 29u + 21u + 11u);
}

TEST(CanvasLineSizeTest, FarCoordinatesDrawTheVisiblePartQuickly) {
  Canvas c(40, 30);
  // Stepping through every pixel of such a length would take far too long, so the work has to be
  // limited to the visible part.
  c.Line(-1e30f, T(10), 1e30f, T(10), kRed);
  c.Line(T(20), -3e9f, T(20), 3e9f, kBlue);
  for (int x = 0; x < 40; ++x)
    if (x != 20) {
      EXPECT_EQ(c.PixelAt(x, 10), kRed) << x;
    }
  for (int y = 0; y < 30; ++y) EXPECT_EQ(c.PixelAt(20, y), kBlue) << y;
}

TEST(CanvasInvertTest, CrossingLinesRestoreTheirCommonPixel) {
  Canvas c(40, 30);
  c.SetBackground(Pattern(40, 30));
  c.SetDrawMode(DrawMode::Invert);
  c.Line(T(5), T(10), T(25), T(10));  // horizontal through (15, 10)
  c.Line(T(15), T(0), T(15), T(20));  // vertical through (15, 10)
  // Both lines invert this pixel, and the second inversion undoes the first.
  EXPECT_EQ(c.PixelAt(15, 10), PatternAt(15, 10));
  EXPECT_EQ(c.PixelAt(14, 10), PatternAt(14, 10) ^ 0xFFFFFF);
  EXPECT_EQ(c.PixelAt(15, 9), PatternAt(15, 9) ^ 0xFFFFFF);
  c.SetDrawMode(DrawMode::Copy);
  c.PSet(T(1), T(1), kRed);
  EXPECT_EQ(c.PixelAt(1, 1), kRed) << "copy mode draws the colour again";
}

TEST(CanvasInvertTest, BoxesAndPixelsInvertOnce) {
  Canvas c(40, 30);
  c.SetBackground(Pattern(40, 30));
  c.SetDrawMode(DrawMode::Invert);
  c.Box(T(2), T(2), T(12), T(9), kRed);
  c.FilledBox(T(20), T(2), T(30), T(9), kRed);
  c.PSet(T(35), T(20), kRed);
  EXPECT_EQ(c.PixelAt(2, 2), PatternAt(2, 2) ^ 0xFFFFFF) << "a corner shared by two sides";
  EXPECT_EQ(c.PixelAt(12, 9), PatternAt(12, 9) ^ 0xFFFFFF);
  EXPECT_EQ(c.PixelAt(5, 5), PatternAt(5, 5));
  EXPECT_EQ(c.PixelAt(25, 5), PatternAt(25, 5) ^ 0xFFFFFF);
  EXPECT_EQ(c.PixelAt(35, 20), PatternAt(35, 20) ^ 0xFFFFFF);
  // The outline is 11 by 8 pixels, 2 * 11 + 2 * 8 less 4 shared corners, so 34; the filled box is
  // 11 * 8 = 88; PSet adds 1. The red passed in plays no part in invert mode.
  EXPECT_EQ(Differences(c.Screen(), Pattern(40, 30)).size(), 34u + 88u + 1u);
}

class CanvasCircleTest : public ::testing::TestWithParam<int> {};

TEST_P(CanvasCircleTest, CircleTouchesEachPixelOnceAndLiesOnItsRadius) {
  const int r = GetParam();
  Canvas copy(80, 80), inv(80, 80);
  inv.SetBackground(Pattern(80, 80));
  copy.Circle(T(40), T(40), T(r), kBlack);
  inv.SetDrawMode(DrawMode::Invert);
  inv.Circle(T(40), T(40), T(r), kBlack);
  const PixelSet drawn = Differences(copy.Screen(), Canvas(80, 80).Screen());
  EXPECT_EQ(drawn, Differences(inv.Screen(), Pattern(80, 80)));
  ASSERT_FALSE(drawn.empty());
  for (auto [x, y] : drawn) {
    const double d = std::hypot(x - 40, y - 40);
    // For radius 0 this leaves the centre pixel alone, since its nearest neighbours lie at
    // distance 1.
    EXPECT_LT(std::abs(d - r), 1.0) << x << "," << y;
  }
  // Symmetric, and reaches the four axis points.
  for (int dxy : {r, -r}) {
    EXPECT_EQ(copy.PixelAt(40 + dxy, 40), kBlack);
    EXPECT_EQ(copy.PixelAt(40, 40 + dxy), kBlack);
  }
  // Mirroring in column 40 and swapping x and y together give all eight octants. The swap works
  // because the centre lies on the diagonal, at (40, 40).
  for (auto [x, y] : drawn) EXPECT_TRUE(drawn.count({80 - x, y}) && drawn.count({y, x}));
}

// 39 is the largest radius that fits: 40 + 39 is 79, the last pixel of the canvas.
INSTANTIATE_TEST_SUITE_P(Radii, CanvasCircleTest, ::testing::Values(0, 1, 2, 3, 4, 5, 7, 10, 17, 30, 39));

TEST(CanvasCircleClipTest, ArcOfACircleCentredOutsideShows) {
  Canvas c(40, 30);
  c.Circle(T(-100), T(15), T(110), kRed);  // passes through x = 10 at y = 15
  EXPECT_EQ(c.PixelAt(10, 15), kRed);
  c.Circle(T(20), T(15), 1e30f, kRed);  // absurd: nothing, and no hang
  c.Circle(T(20), T(15), T(200), kRed);  // around the whole canvas: nothing inside
  // The expected count comes from a fresh canvas holding only the first circle. The farthest
  // corner is 25 pixels from (20, 15), so a radius of 200 passes wholly outside.
  EXPECT_EQ(Differences(c.Screen(), Canvas(40, 30).Screen()).size(),
            Differences([] {
              Canvas d(40, 30);
              d.Circle(T(-100), T(15), T(110), kRed);
              return d.Screen();
            }(), Canvas(40, 30).Screen()).size());
}

TEST(CanvasCircleScaleTest, RadiusIsInTwipsAlongX) {
  Canvas c(40, 40, 12, 15);
  // The radius uses the horizontal scale, 120 / 12 = 10 pixels; the vertical scale would give 8.
  // The circle stays round in pixels, so it also reaches 10 rows up.
  c.Circle(240, 300, 120, kRed);  // centre (20, 20), radius 10 px at 12 twips per pixel
  EXPECT_EQ(c.PixelAt(30, 20), kRed);
  EXPECT_EQ(c.PixelAt(20, 10), kRed);
}

// --- Current point ------------------------------------------------------------

TEST_F(CanvasTest, LineFromTheCurrentPointContinuesTheLastLine) {
  c.Line(T(2), T(2), T(10), T(2), kRed);
  EXPECT_EQ(c.CurrentX(), T(10));
  EXPECT_EQ(c.CurrentY(), T(2));
  c.PSet(T(30), T(25), kBlue);  // leaves the current point alone
  c.LineTo(T(10), T(12), kBlue);
  EXPECT_EQ(c.PixelAt(10, 7), kBlue);
  EXPECT_EQ(c.PixelAt(10, 12), kBlue);
  EXPECT_EQ(c.CurrentY(), T(12));
  c.SetForeColor(kGreen);
  // Without a colour argument the line takes the fore colour, and it starts at (10, 12), where the
  // previous LineTo ended.
  c.LineTo(T(20), T(12));
  EXPECT_EQ(c.PixelAt(15, 12), kGreen);
  c.Cls();
  EXPECT_EQ(c.CurrentX(), 0.0f);
  EXPECT_EQ(c.CurrentY(), 0.0f);
  c.LineTo(T(0), T(5));
  EXPECT_EQ(c.PixelAt(0, 0), kGreen) << "after clearing, lines start at the origin";
}

// --- Text ---------------------------------------------------------------------

TEST_F(CanvasTest, TextDrawsOnlyRightOfAndBelowItsCorner) {
  Canvas big(200, 80);
  big.SetForeColor(kRed);
  big.Print(T(50), T(30), "Pluvo 1.0");
  const PixelSet changed = Differences(big.Screen(), Canvas(200, 80).Screen());
  ASSERT_FALSE(changed.empty());
  for (auto [x, y] : changed) {
    EXPECT_GE(x, 50);
    EXPECT_GE(y, 30);
    // Requires exactly the fore colour, so smoothed glyph edges with blended shades would fail.
    EXPECT_EQ(big.PixelAt(x, y), kRed) << "text in the fore colour only";
  }
  const float w = big.TextWidth("Pluvo 1.0");
  const float h = big.TextHeight("Pluvo 1.0");
  for (auto [x, y] : changed) {
    // The measured width is in twips, so it is divided by 15; one pixel of slack is allowed beyond
    // it.
    EXPECT_LE(x, 50 + w / 15 + 1);
    EXPECT_LE(y, 30 + h / 15 + 1);
  }
  EXPECT_EQ(FromQRgb(big.Image().pixel(changed.begin()->first, changed.begin()->second)), kRed);
}

TEST_F(CanvasTest, TextWidthGrowsWithTextAndSize) {
  const float one = c.TextWidth("0", 8);
  EXPECT_GT(one, 0.0f);
  EXPECT_GT(c.TextWidth("00", 8), one);
  EXPECT_GT(c.TextWidth("0", 14), one);
  EXPECT_GT(c.TextHeight("0", 14), c.TextHeight("0", 8));
  EXPECT_EQ(c.TextWidth("", 8), 0.0f);
  // The width is a whole number of pixels in twips.
  const float w = c.TextWidth("Latitude: 22.083 South", 8);
  EXPECT_EQ(static_cast<int>(w) % 15, 0) << w;
}

TEST(CanvasTextScaleTest, TextSizeInTwipsHardlyDependsOnTheScale) {
  Canvas c15(10, 10, 15, 15), c12(10, 10, 12, 12);
  const QString text = "Longitude: 47.917 West";
  const float w15 = c15.TextWidth(text, 10), w12 = c12.TextWidth(text, 10);
  // A twip is 1/1440 inch, so 10 points are 200 twips: about 13.3 pixels at 15 twips per pixel and
  // 16.7 at 12. Glyphs fall on whole pixels, hence the 15 % tolerance.
  EXPECT_NEAR(w12 / w15, 1.0, 0.15) << w15 << " " << w12;
  EXPECT_NEAR(c12.TextHeight(text, 10) / c15.TextHeight(text, 10), 1.0, 0.15);
}

TEST_F(CanvasTest, TextSizeZeroKeepsTheFontsSize) {
  QFont f = c.Font();
  f.setPointSizeF(12);
  c.SetFont(f);
  // Size 0 stands for the size set in the font, here 12 points; the comparison with 6 shows that
  // the size argument does take effect.
  EXPECT_EQ(c.TextWidth("Pluvo", 0), c.TextWidth("Pluvo", 12));
  EXPECT_NE(c.TextWidth("Pluvo", 0), c.TextWidth("Pluvo", 6));
}

}  // namespace
}  // namespace pluvo
