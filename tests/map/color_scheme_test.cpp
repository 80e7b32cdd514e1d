// The stepper's ends wrap round the three schemes.
#include <gtest/gtest.h>

#include "map/color_scheme.h"

namespace pluvo {
namespace {

struct WrapCase {
  int16_t Value, Scheme;
};

class ColorSchemeWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(ColorSchemeWrap, EndsWrapToTheOtherEnd) {
  EXPECT_EQ(WrapColorScheme(GetParam().Value), GetParam().Scheme);
}

// Stepping down from scheme 1 gives 0, which becomes 3, and stepping up from 3 gives 4, which
// becomes 1; the values 1 to 3 must come back unchanged.
INSTANTIATE_TEST_SUITE_P(Map, ColorSchemeWrap,
                         ::testing::Values(WrapCase{0, 3}, WrapCase{1, 1}, WrapCase{2, 2},
                                           WrapCase{3, 3}, WrapCase{4, 1}));

}  // namespace
}  // namespace pluvo
