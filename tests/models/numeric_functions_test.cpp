// ArcSen, ArcCos, FPvsPa and TOrv at the values the models rely on.
#include <gtest/gtest.h>

#include <cmath>

#include "models/numeric_functions.h"

namespace pluvo {
namespace {

constexpr float kHalfPiF = 1.5707964f;
constexpr float kPiF = 3.1415927f;

struct ArcCase {
  const char* name;
  float (*fn)(float&);
  float z;           // argument held in the caller's variable
  float expected;    // radians
  float clampedZ;    // the caller's variable afterwards
};

class ArcFunctionClamps : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ArcFunctionClamps, ReturnsAngleAndLeavesClampedArgument) {
  const ArcCase& c = GetParam();
  float z = c.z;
  const float result = c.fn(z);
  EXPECT_NEAR(result, c.expected, 5e-8) << c.name;
  EXPECT_EQ(z, c.clampedZ) << "caller's variable after " << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ArcFunctionClamps,
    ::testing::Values(ArcCase{"ArcSen(1.5)", ArcSen, 1.5f, kHalfPiF, 1.0f},
                      ArcCase{"ArcSen(-2)", ArcSen, -2.0f, -kHalfPiF, -1.0f},
                      ArcCase{"ArcSen(-1)", ArcSen, -1.0f, -kHalfPiF, -1.0f},
                      ArcCase{"ArcSen(0)", ArcSen, 0.0f, 0.0f, 0.0f},
                      ArcCase{"ArcSen(-0)", ArcSen, -0.0f, 0.0f, -0.0f},
                      ArcCase{"ArcSen(1)", ArcSen, 1.0f, kHalfPiF, 1.0f},
                      ArcCase{"ArcSen(0.5)", ArcSen, 0.5f, 0.5235988f, 0.5f},
                      ArcCase{"ArcCos(1.5)", ArcCos, 1.5f, 0.0f, 1.0f},
                      ArcCase{"ArcCos(-2)", ArcCos, -2.0f, kPiF, -1.0f},
                      ArcCase{"ArcCos(-1)", ArcCos, -1.0f, kPiF, -1.0f},
                      ArcCase{"ArcCos(0)", ArcCos, 0.0f, kHalfPiF, 0.0f},
                      ArcCase{"ArcCos(-0)", ArcCos, -0.0f, kHalfPiF, -0.0f},
                      ArcCase{"ArcCos(1)", ArcCos, 1.0f, 0.0f, 1.0f},
                      ArcCase{"ArcCos(0.5)", ArcCos, 0.5f, 1.0471976f, 0.5f}));

TEST(ArcFunctionSpecialValues, AreSinglePrecisionPiFractionsExactly) {
  float z = 1.0f;
  EXPECT_EQ(ArcSen(z), kHalfPiF);
  z = -1.0f;
  EXPECT_EQ(ArcCos(z), kPiF);
  z = 0.0f;
  EXPECT_EQ(ArcCos(z), kHalfPiF);
}

struct PressureCase {
  float t;         // °C
  double pws;      // Pa, to the digits given
  double tol;
};

class SaturationPressure : public ::testing::TestWithParam<PressureCase> {};

// 0 °C takes the water equation and -0.0001 °C the ice one; the two differ by
// 0.06 Pa there, so a wrong split fails the tolerance.
TEST_P(SaturationPressure, MatchesHylandWexler) {
  const PressureCase& c = GetParam();
  const float t = c.t;
  EXPECT_NEAR(FPvsPa(t), c.pws, c.tol) << "t = " << c.t;
  EXPECT_EQ(t, c.t);
}

INSTANTIATE_TEST_SUITE_P(Examples, SaturationPressure,
                         ::testing::Values(PressureCase{0.0f, 611.21, 0.005},
                                           PressureCase{-0.0001f, 611.15, 0.005},
                                           PressureCase{20.0f, 2338.80, 0.005},
                                           PressureCase{-10.0f, 259.90, 0.005}));

struct DewPointCase {
  float pv;   // kPa
  float td;   // °C, to the digits given
};

class DewPoint : public ::testing::TestWithParam<DewPointCase> {};

// 0.611 kPa exactly must take the upper equation (-0.034 °C); the lower one
// would give about -0.001 °C.
TEST_P(DewPoint, MatchesAshraeEquations) {
  const DewPointCase& c = GetParam();
  EXPECT_NEAR(TOrv(c.pv), c.td, 0.0005) << "pv = " << c.pv;
}

INSTANTIATE_TEST_SUITE_P(Examples, DewPoint,
                         ::testing::Values(DewPointCase{2.339f, 20.016f}, DewPointCase{1.0f, 6.997f},
                                           DewPointCase{0.611f, -0.034f},
                                           DewPointCase{0.3f, -8.371f},
                                           DewPointCase{0.1f, -20.312f}));

}  // namespace
}  // namespace pluvo
