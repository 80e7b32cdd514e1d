// The animation: January built on screen only, February to December each
// shown whole as the visible canvas's background, the December frame kept.
#include <gtest/gtest.h>

#include <vector>

#include "map/animate_map.h"
#include "map/map_fixtures.h"
#include "map/map_scales.h"

namespace pluvo::test {
namespace {

class Animation : public MapTest {
 protected:
  // Watches the two canvases while the animation runs: what the screen shows
  // once January is complete, and each background the frames bring.
  void Run(int16_t var, int16_t scheme = 1) {
    picture16.SetOnChanged([this] {
      ++changes16;
      const QImage& bg = picture16.Background();
      if (bg.cacheKey() != lastBackground) {
        lastBackground = bg.cacheKey();
        frames.push_back(bg);
      }
    });
    picture12.SetOnChanged([this] {
      // The buffer's first clear after January was drawn on the screen.
      if (january.isNull() && changes16 > 2) {
        january = picture16.Screen();
        januaryKept = picture16.Image();
      }
    });
    lastBackground = picture16.Background().cacheKey();
    monthIdx = 0;
    AnimateMap(picture16, picture12, monthIdx, var, scheme, strips, geometry, maps, files, names);
    picture16.SetOnChanged(nullptr);
    picture12.SetOnChanged(nullptr);
  }

  // Title and month of a drawn map, as the two texts draw alone.
  bool Titled(const QImage& map, const QString& title, int month) const {
    Canvas alone(587, 304, kTpp, kTpp);
    alone.Print(25 * kTpp, 264 * kTpp, title, 10);
    alone.Print(25 * kTpp, 279 * kTpp, names.MonthName[month], 10);
    return SameArea(map, alone.Image(), QRect(22, 261, 240, 39));
  }

  std::unique_ptr<Canvas> canvas12 = MapCanvas();
  Canvas& picture12 = *canvas12;
  int16_t monthIdx = 0;
  int changes16 = 0;
  qint64 lastBackground = 0;
  std::vector<QImage> frames;
  QImage january, januaryKept;
};

struct TitleCase {
  int16_t Var;
  const char* January;  // UTF-8
  const char* Later;
};

class AnimationTitles : public Animation, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(AnimationTitles, JanuaryHasTheMapTitleLaterFramesTheirOwn) {
  const TitleCase& c = GetParam();
  Run(c.Var == 7 ? 6 : 7);  // an animation of another variable before
  frames.clear();
  january = QImage();
  changes16 = 0;
  Run(c.Var);
  ASSERT_FALSE(january.isNull());
  EXPECT_TRUE(Titled(january, QString::fromUtf8(c.January), 1));
  ASSERT_EQ(frames.size(), 11u);
  for (int m = 2; m <= 12; ++m)
    EXPECT_TRUE(Titled(frames[static_cast<size_t>(m - 2)], QString::fromUtf8(c.Later), m)) << m;
}

INSTANTIATE_TEST_SUITE_P(Map, AnimationTitles,
                         ::testing::Values(TitleCase{5, "Relative Sunshine [%]", "Sunshine"},
                                           TitleCase{6, "Global Irradiation",
                                                     "Solar Irradiation [W/m²]"},
                                           TitleCase{7, "Beam Irradiation", "Beam Irradiation"},
                                           TitleCase{8, "Diffuse Irradiation",
                                                     "Diffuse Irradiation"}));

TEST_F(Animation, EachFrameShowsItsMonthsValue) {
  Land(10.25f, 45.25f, 2);
  for (int m = 1; m <= 12; ++m) Put(2, 2, m, static_cast<int16_t>(80 * m));  // 8 % steps
  Run(2, 3);
  ASSERT_FALSE(january.isNull());
  auto column = [](int m) { return static_cast<int>(263 + 8 * m * 3.09 + 0.5) - 262; };
  EXPECT_EQ(FromQRgb(january.pixel(315, 80)), StripColour(3, column(1)));
  ASSERT_EQ(frames.size(), 11u);
  for (int m = 2; m <= 12; ++m)
    EXPECT_EQ(FromQRgb(frames[static_cast<size_t>(m - 2)].pixel(315, 80)),
              StripColour(3, column(m)))
        << m;
}

TEST_F(Animation, DecemberStaysAsBackgroundAndPersistentImage) {
  Run(0);
  EXPECT_EQ(monthIdx, 13);
  EXPECT_TRUE(picture16.AutoRedraw());
  ASSERT_FALSE(frames.empty());
  const QImage december = frames.back();
  EXPECT_TRUE(Titled(december, MapTitle(0, names), 12));
  EXPECT_EQ(picture16.Image(), december);
  EXPECT_EQ(picture16.Background(), december);
  // January was on the screen only; the buffer keeps its base picture.
  EXPECT_EQ(januaryKept, MapCanvas()->Image());
  EXPECT_EQ(picture12.Background(), BasePicture().convertToFormat(QImage::Format_RGB32));
  // A later clear shows December again; a map then drawn persists.
  picture16.Cls();
  EXPECT_EQ(picture16.Image(), december);
  Draw(2, 3, 1);
  EXPECT_TRUE(Titled(picture16.Image(), MapTitle(2, names), 3));
  EXPECT_FALSE(files.File1.IsOpen());
}

}  // namespace
}  // namespace pluvo::test
