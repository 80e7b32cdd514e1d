// Great-circle distance, the nearest-point search, inverse-distance weights
// and bilinear interpolation with longitudes wrapping.
#include "interpolation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace pluvo::datagen;

namespace {

constexpr double kDegreeKm = 6371.0 * 3.14159265358979323846 / 180.0;  // 111.195 km

struct DistanceCase {
  double lat1, lon1, lat2, lon2, km;
};

class GreatCircle : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(GreatCircle, KnownDistances) {
  const DistanceCase& c = GetParam();
  EXPECT_NEAR(GreatCircleKm(c.lat1, c.lon1, c.lat2, c.lon2), c.km, 1e-6 * c.km + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GreatCircle,
    ::testing::Values(DistanceCase{0, 0, 0, 1, kDegreeKm},           // along the equator
                      DistanceCase{0, 179.5, 0, -179.5, kDegreeKm},  // across the date line
                      DistanceCase{90, 0, -90, 0, 180 * kDegreeKm},  // pole to pole
                      DistanceCase{45, 10, 45, 10, 0}));

TEST(GreatCircle, AtSixtyNorthOneDegreeOfLongitudeIsHalfOfOneOfLatitude) {
  EXPECT_NEAR(GreatCircleKm(60, 0, 60, 2) / GreatCircleKm(59, 0, 61, 0), 0.5, 1e-4);
}

TEST(NearestPoints, AgreesWithAFullSearchAndLeavesOutTheSkippedPoint) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> lat(-89, 89), lon(-180, 180);
  std::vector<double> lats, lons;
  for (int i = 0; i < 500; ++i) {
    lats.push_back(lat(rng));
    lons.push_back(lon(rng));
  }
  const NearestPoints tree(lats, lons);
  std::vector<Neighbour> got;
  for (int q = 0; q < 200; ++q) {
    const double qlat = lat(rng), qlon = lon(rng);
    const int skip = q % 2 ? q : -1;
    std::vector<std::pair<double, int>> all;
    for (int i = 0; i < 500; ++i)
      if (i != skip) all.emplace_back(GreatCircleKm(qlat, qlon, lats[i], lons[i]), i);
    std::sort(all.begin(), all.end());
    tree.Find(qlat, qlon, 8, skip, got);
    ASSERT_EQ(got.size(), 8u);
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(got[k].index, all[k].second) << "query " << q << " rank " << k;
      EXPECT_NEAR(got[k].km, all[k].first, 1e-6);
    }
  }
}

TEST(NearestPoints, NearestAcrossTheDateLineAndOverThePole) {
  // From 179.9° E the point at 179.9° W (22 km) is nearer than 175° E (546 km).
  const NearestPoints tree({0, 0, 89}, {-179.9, 175, 0});
  std::vector<Neighbour> got;
  tree.Find(0, 179.9, 1, -1, got);
  EXPECT_EQ(got.at(0).index, 0);
  // From 89° N, 180° E the point at 89° N, 0° E is 2° away over the pole.
  tree.Find(89, 180, 1, -1, got);
  EXPECT_EQ(got.at(0).index, 2);
  EXPECT_NEAR(got[0].km, 2 * kDegreeKm, 1e-6);
}

TEST(IdwWeights, InverseSquareOfDistanceNormalised) {
  const auto w = IdwWeights({{0, 100}, {1, 200}, {2, 400}}, 2.0);
  // 1/100², 1/200², 1/400² = 16 : 4 : 1 (of 21).
  EXPECT_NEAR(w[0], 16.0 / 21, 1e-12);
  EXPECT_NEAR(w[1], 4.0 / 21, 1e-12);
  EXPECT_NEAR(w[2], 1.0 / 21, 1e-12);
}

TEST(IdwWeights, APointAtTheQueryTakesAllTheWeight) {
  const auto w = IdwWeights({{0, 50}, {1, 0}, {2, 10}}, 2.0);
  EXPECT_EQ(w, (std::vector<double>{0, 1, 0}));
}

// A 4 x 3 global grid of 90° cells: centres at 45°, 135°, 225°, 315° E and
// latitudes 60, 0, -60; value = 10 row + col.
RegularGrid Coarse() {
  RegularGrid g;
  g.cols = 4;
  g.rows = 3;
  g.lon0 = 45;
  g.dLon = 90;
  g.lat0 = 60;
  g.dLat = -60;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) g.values.push_back(static_cast<float>(10 * r + c));
  return g;
}

struct BilinearCase {
  double lat, lon, expected;
};

class BilinearGrid : public ::testing::TestWithParam<BilinearCase> {};

TEST_P(BilinearGrid, HandComputedValues) {
  EXPECT_NEAR(Bilinear(Coarse(), GetParam().lat, GetParam().lon), GetParam().expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BilinearGrid,
    ::testing::Values(BilinearCase{60, 45, 0},        // a grid point
                      BilinearCase{30, 90, 5.5},      // middle of four points: (0+1+10+11)/4
                      BilinearCase{0, 0, 11.5},       // between 315° E (13) and 45° E (10)
                      BilinearCase{0, -45, 13},       // -45° is 315° E
                      BilinearCase{0, 337.5, 12.25},  // a quarter of the way 315 -> 405
                      BilinearCase{80, 45, 0},        // north of the first row: edge row
                      BilinearCase{-89, 135, 21}));   // south of the last row

TEST(Bilinear, MissingNeighboursLeftOutAndTheRestRenormalised) {
  RegularGrid g = Coarse();
  g.values[1] = std::nanf("");  // (row 0, 135° E)
  // Half-way between 45° and 135° E on row 0: only 45° E (0) remains.
  EXPECT_NEAR(Bilinear(g, 60, 90), 0.0, 1e-12);
  for (float& v : g.values) v = std::nanf("");
  EXPECT_TRUE(std::isnan(Bilinear(g, 0, 0)));
}

}  // namespace
