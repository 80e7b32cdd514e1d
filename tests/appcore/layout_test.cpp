// The centring rule of the panels on screens of several sizes and scales.
#include <gtest/gtest.h>

#include "app/core/layout.h"

namespace pluvo {
namespace {

// Checks where panels are placed on a screen, going from its size and twips per pixel to a left
// and top in pixels. Half of the free width goes to the left of a panel, but a third of the free
// height above it: on 1024 x 768, (1024 - 617) / 2 = 203.5 and (768 - 377) / 3 = 130.33.
struct Screen {
  int width, height;
  int16_t tpp;
  double placedLeftPx, placedTopPx;  // placed panels, 617 x 377 px
  double storedLeftPx, storedTopPx;  // stored panels, 9255 x 5655 twips
};

class PanelCentring : public ::testing::TestWithParam<Screen> {};

TEST_P(PanelCentring, PanelsStandWhereTheRulePutsThem) {
  const Screen& s = GetParam();
  const double dpi = 1440.0 / s.tpp;
  const ScreenScale scale = MeasureScreenScale(s.width, s.height, dpi, dpi);
  ASSERT_EQ(scale.TwipsPerPixelX, s.tpp);
  ASSERT_EQ(scale.TwipsPerPixelY, s.tpp);
  // Places come back in twips, hence the division; 0.005 covers expected values rounded to two
  // decimals.
  EXPECT_NEAR(CentredLeft(scale, PlacedPanelWidthTwips(scale)) / s.tpp, s.placedLeftPx, 0.005);
  EXPECT_NEAR(CentredTop(scale, PlacedPanelHeightTwips(scale)) / s.tpp, s.placedTopPx, 0.005);
  EXPECT_NEAR(CentredLeft(scale, kStoredPanelWidthTwips) / s.tpp, s.storedLeftPx, 0.005);
  EXPECT_NEAR(CentredTop(scale, kStoredPanelHeightTwips) / s.tpp, s.storedTopPx, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PanelCentring,
    ::testing::Values(Screen{1024, 768, 15, 203.5, 130.33, 203.5, 130.33},
                      Screen{1280, 1024, 12, 331.5, 215.67, 254.375, 184.25},
                      Screen{800, 600, 15, 91.5, 74.33, 91.5, 74.33},
                      Screen{640, 480, 15, 11.5, 34.33, 11.5, 34.33}));

TEST(PanelSize, StoredPanelsGrowWithTheScale) {
  // 9255 / 12 keeps its .25 only while the constant is a floating-point number.
  EXPECT_DOUBLE_EQ(kStoredPanelWidthTwips / 12, 771.25);
  EXPECT_DOUBLE_EQ(kStoredPanelHeightTwips / 12, 471.25);
}

}  // namespace
}  // namespace pluvo
