// The rule between a coordinate and a coordinate-bar position.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

#include "location/bar_position.h"
#include "location/location.h"

namespace pluvo {
namespace {

// An empty expected value means that the coordinate has no bar position. PrintTo makes a failing
// case show its name in place of its raw bytes.
struct ToBarCase {
  const char* name;
  float coord;
  std::optional<int16_t> expected;
  friend void PrintTo(const ToBarCase& c, std::ostream* os) { *os << c.name; }
};

// A position spans 10 arc minutes, so 1.0 degree (60') is the edge between cells 6 and 7, and the
// even one is expected; 180 gives 1080, not 1081, in the same way. A third of a degree (20') is
// the edge between 2 and 3, but the nearest float is slightly above it and so belongs to 3.
const ToBarCase kToBar[] = {
    {"East180TieFallsInside", 180.0f, 1080},
    {"West180TieFallsInside", -180.0f, -1080},
    {"North90TieFallsInside", 90.0f, 540},
    {"South60TieFallsInside", -60.0f, -360},
    {"OneDegreeTieGoesEven", 1.0f, 6},
    {"ThirdOfADegreeSinglePrecision", 1.0f / 3.0f, 3},
    {"MinusThirdOfADegree", -1.0f / 3.0f, -3},
    {"DefaultLongitude", kDefaultLon, -288},
    {"DefaultLatitude", kDefaultLat, -133},
    {"ZeroHasNoPosition", 0.0f, std::nullopt},
    {"BeyondTheIntegerRange", 1.0e6f, std::nullopt},
    {"NotANumber", std::numeric_limits<float>::quiet_NaN(), std::nullopt},
};

class CoordToBarTest : public ::testing::TestWithParam<ToBarCase> {};

TEST_P(CoordToBarTest, GivesThePositionOfTheCell) {
  EXPECT_EQ(CoordToBar(GetParam().coord), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Coordinates, CoordToBarTest, ::testing::ValuesIn(kToBar),
                         [](const auto& tp) { return std::string(tp.param.name); });

struct ToCoordCase {
  const char* name;
  int16_t pos;
  double minutes;  // the cell centre in arc minutes
  friend void PrintTo(const ToCoordCase& c, std::ostream* os) { *os << c.name; }
};

// The centre lies 5' inside the cell's outer edge: position -288 gives -(288 * 10 - 5) = -2875 arc
// minutes.
const ToCoordCase kToCoord[] = {
    {"FirstEast", 1, 5},
    {"FirstWest", -1, -5},
    {"DefaultLongitude", -288, -2875},  // 47°55' W
    {"DefaultLatitude", -133, -1325},   // 22°05' S
    {"EastEnd", 1080, 10795},
    {"WestEnd", -1080, -10795},
    {"NorthEnd", 540, 5395},
    {"SouthEnd", -360, -3595},
};

class BarToCoordTest : public ::testing::TestWithParam<ToCoordCase> {};

TEST_P(BarToCoordTest, GivesTheCellCentre) {
  // Near 180 degrees neighbouring floats are about 0.0009 arc minutes apart, so a centre held in a
  // float cannot match exactly; 0.001 allows for that.
  EXPECT_NEAR(BarToCoord(GetParam().pos) * 60.0, GetParam().minutes, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Positions, BarToCoordTest, ::testing::ValuesIn(kToCoord),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Every cell centre a bar selects leads back to its own position, on both
// bars' whole ranges.
TEST(BarPositionRoundTrip, EveryCellCentreKeepsItsPosition) {
  for (int p = -1080; p <= 1080; ++p) {
    // Cells -1 and 1 meet at the zero line, so no cell has position 0.
    if (p == 0) continue;
    const float c = BarToCoord(static_cast<int16_t>(p));
    ASSERT_EQ(CoordToBar(c), std::optional<int16_t>(static_cast<int16_t>(p))) << p;
  }
}

}  // namespace
}  // namespace pluvo
