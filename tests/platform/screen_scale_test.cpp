#include "platform/screen_scale.h"

#include <gtest/gtest.h>

#include "platform/rounding.h"

namespace pluvo {
namespace {

struct ScaleCase {
  int widthPx, heightPx;
  double dpiX, dpiY;
  int32_t scrWidth, scrHeight;
  int16_t tppX, tppY;
};

class MeasureScreenScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(MeasureScreenScaleTest, GivesTwipsAndTwipsPerPixel) {
  const auto& c = GetParam();
  const ScreenScale s = MeasureScreenScale(c.widthPx, c.heightPx, c.dpiX, c.dpiY);
  EXPECT_EQ(s.ScrWidth, c.scrWidth);
  EXPECT_EQ(s.ScrHeight, c.scrHeight);
  EXPECT_EQ(s.HorzRes, c.widthPx);
  EXPECT_EQ(s.VertRes, c.heightPx);
  EXPECT_EQ(s.TwipsPerPixelX, c.tppX);
  EXPECT_EQ(s.TwipsPerPixelY, c.tppY);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MeasureScreenScaleTest,
    ::testing::Values(
        ScaleCase{1920, 1080, 96, 96, 28800, 16200, 15, 15},
        ScaleCase{1920, 1080, 120, 120, 23040, 12960, 12, 12},
        ScaleCase{1024, 768, 96, 96, 15360, 11520, 15, 15},
        // Wider than 32767 twips: measured in the wider integer.
        ScaleCase{2560, 1440, 96, 96, 38400, 21600, 15, 15},
        ScaleCase{3840, 2160, 144, 144, 38400, 21600, 10, 10},
        // Twips rounded half to even: 1 px at 2880 / 3 dpi is 1.5 twips -> 2;
        // 5 px at 960 dpi is 7.5 twips -> 8; 3 px at 960 dpi is 4.5 -> 4.
        ScaleCase{1, 5, 960, 960, 2, 8, 2, 2},
        ScaleCase{3, 3, 960, 960, 4, 4, 1, 1},
        // A quotient ending in one half goes to even: 29 twips over 2 px is
        // 14.5 -> 14, 31 over 2 is 15.5 -> 16 (dpi chosen so that the twips
        // come out whole).
        ScaleCase{2, 2, 2 * 1440.0 / 29, 2 * 1440.0 / 31, 29, 31, 14, 16}));

TEST(MeasureScreenScaleTest, ReportsAScreenItCannotMeasure) {
  EXPECT_THROW(MeasureScreenScale(0, 1080, 96, 96), OverflowError);
  EXPECT_THROW(MeasureScreenScale(40000, 1080, 96, 96), OverflowError);  // pixels are 16-bit
}

struct TwipsCase {
  int pixels;
  int16_t tpp;
  float twips;
};

class PixelsToTwipsTest : public ::testing::TestWithParam<TwipsCase> {};

TEST_P(PixelsToTwipsTest, MultipliesInSixteenBits) {
  EXPECT_EQ(PixelsToTwips(GetParam().pixels, GetParam().tpp), GetParam().twips);
}

INSTANTIATE_TEST_SUITE_P(Table, PixelsToTwipsTest,
                         ::testing::Values(TwipsCase{807, 15, 12105.0f}, TwipsCase{436, 15, 6540.0f},
                                           TwipsCase{807, 12, 9684.0f}, TwipsCase{-4, 15, -60.0f},
                                           TwipsCase{0, 15, 0.0f}, TwipsCase{2184, 15, 32760.0f},
                                           TwipsCase{-2184, 15, -32760.0f}));

TEST(PixelsToTwipsTest, OverflowsOutsideSixteenBits) {
  EXPECT_THROW(PixelsToTwips(2185, 15), OverflowError);
  EXPECT_THROW(PixelsToTwips(-2185, 15), OverflowError);
  EXPECT_THROW(PixelsToTwips(2731, 12), OverflowError);
  EXPECT_EQ(PixelsToTwips(2730, 12), 32760.0f);
}

}  // namespace
}  // namespace pluvo
