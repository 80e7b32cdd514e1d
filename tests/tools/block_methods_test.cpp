// Carrying the 2° blocks to the cells: block means of a 10' field, the IDW
// of the nearest blocks, the delta method and the leave-one-block-out check;
// and the cell elevation from the 5' points.
#include "block_methods.h"

#include <gtest/gtest.h>

#include <cmath>

#include "elevation.h"
#include "grid.h"
#include "interpolation.h"

using namespace pluvo::datagen;

namespace {

CruBlock Block(const std::string& key, double lat, double lon) {
  CruBlock b;
  b.key = key;
  b.lat = lat;
  b.lon = lon;
  return b;
}

Monthly Flat(double v) {
  Monthly m;
  m.fill(v);
  return m;
}

TEST(BlockMeans, MeanOverEachBlocksCellsAndNoneForAnEmptyBlock) {
  // Cells: three in block 0, one in block 1, one in no block; block 2 empty.
  const std::vector<int> cellBlock = {0, 1, 0, -1, 0};
  std::vector<Monthly> values = {Flat(1), Flat(10), Flat(2), Flat(100), Flat(6)};
  values[4][11] = 12;  // December differs
  std::vector<int> count;
  const auto mean = BlockMeans(3, cellBlock, values, count);
  EXPECT_EQ(count, (std::vector<int>{3, 1, 0}));
  EXPECT_DOUBLE_EQ(mean[0][0], 3.0);
  EXPECT_DOUBLE_EQ(mean[0][11], 5.0);
  EXPECT_DOUBLE_EQ(mean[1][5], 10.0);
  EXPECT_TRUE(std::isnan(mean[2][0]));
}

TEST(BlockMeans, ACellMonthWithoutValueIsLeftOutOfThatMonthOnly) {
  // Block 0: cells 4 and 8, but the second has no value in March; block 1's
  // only cell has none in March either.
  const std::vector<int> cellBlock = {0, 0, 1};
  std::vector<Monthly> values = {Flat(4), Flat(8), Flat(1)};
  values[1][2] = values[2][2] = std::nan("");
  std::vector<int> count;
  const auto mean = BlockMeans(2, cellBlock, values, count);
  EXPECT_EQ(count, (std::vector<int>{2, 1}));
  EXPECT_DOUBLE_EQ(mean[0][0], 6.0);
  EXPECT_DOUBLE_EQ(mean[0][2], 4.0);
  EXPECT_TRUE(std::isnan(mean[1][2]));
  EXPECT_DOUBLE_EQ(mean[1][3], 1.0);
}

TEST(Combine, ABlockWithoutValueThatMonthIsLeftOutAndTheRestRenormalised) {
  std::vector<Monthly> perBlock = {Flat(10), Flat(20), Flat(30)};
  perBlock[0][4] = std::nan("");
  perBlock[0][7] = perBlock[2][7] = std::nan("");
  const std::vector<BlockIdw::Weight> w = {{0, 0.5}, {2, 0.25}, {1, 0.25}};
  const Monthly out = Combine(w, perBlock);
  EXPECT_DOUBLE_EQ(out[0], 0.5 * 10 + 0.25 * 30 + 0.25 * 20);
  EXPECT_DOUBLE_EQ(out[4], (0.25 * 30 + 0.25 * 20) / 0.5);
  EXPECT_DOUBLE_EQ(out[7], 20.0);
  perBlock[1][7] = std::nan("");
  EXPECT_TRUE(std::isnan(Combine(w, perBlock)[7]));
}

TEST(BlockIdw, WeightsOfTheNearestMembersByGreatCircleDistance) {
  // Along the equator: members at 1° and 3° E, and 10° E; block 1 (2° E) is
  // not a member. From 0° E the two nearest members are at 1° and 3°.
  const std::vector<CruBlock> blocks = {Block("a", 0, 1), Block("b", 0, 2), Block("c", 0, 3),
                                        Block("d", 0, 10)};
  const BlockIdw idw(blocks, {0, 2, 3}, IdwParams{2, 2.0});
  std::vector<BlockIdw::Weight> w;
  idw.Weights(0, 0, -1, w);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0].block, 0);
  EXPECT_EQ(w[1].block, 2);
  EXPECT_NEAR(w[0].w, 0.9, 1e-9);  // 1/1² : 1/3² = 9 : 1
  EXPECT_NEAR(w[1].w, 0.1, 1e-9);
  // Leaving out block 0, the nearest are 3° and 10°: 1/9 : 1/100.
  idw.Weights(0, 0, 0, w);
  EXPECT_EQ(w[0].block, 2);
  EXPECT_EQ(w[1].block, 3);
  EXPECT_NEAR(w[0].w, (1.0 / 9) / (1.0 / 9 + 1.0 / 100), 1e-9);
}

TEST(BlockIdw, NearestAcrossTheDateLine) {
  const std::vector<CruBlock> blocks = {Block("w", 0, -179), Block("e", 0, 170)};
  const BlockIdw idw(blocks, {0, 1}, IdwParams{1, 2.0});
  std::vector<BlockIdw::Weight> w;
  idw.Weights(0, 179.9, -1, w);
  EXPECT_EQ(w.at(0).block, 0);
}

TEST(DeltaMethod, CellsKeepTheTenMinuteDetailAndTakeTheBlockLevel) {
  // Two blocks far apart; each cell lies next to its own block's centroid,
  // so with the nearest block alone it takes that block's delta exactly.
  const std::vector<CruBlock> blocks = {Block("w", 10, 20), Block("e", 10, 60)};
  const std::vector<int> cellBlock = {0, 0, 1};
  const std::vector<Monthly> t10 = {Flat(20), Flat(24), Flat(-3)};
  const std::vector<Monthly> cru = {Flat(19), Flat(-1)};
  std::vector<int> count;
  const auto mean = BlockMeans(2, cellBlock, t10, count);
  const std::vector<Monthly> delta = {Flat(cru[0][0] - mean[0][0]), Flat(cru[1][0] - mean[1][0])};
  const BlockIdw idw(blocks, {0, 1}, IdwParams{1, 2.0});
  const double cellLat[] = {10.1, 9.9, 10.0}, cellLon[] = {20.1, 19.9, 60.1};
  std::vector<BlockIdw::Weight> w;
  std::vector<double> t;
  for (int c = 0; c < 3; ++c) {
    idw.Weights(cellLat[c], cellLon[c], -1, w);
    t.push_back(t10[c][0] + Combine(w, delta)[0]);
  }
  // Block w: mean 22, CRU 19, so D = -3: cells 17 and 21 (4 apart as in the source).
  EXPECT_DOUBLE_EQ(t[0], 17.0);
  EXPECT_DOUBLE_EQ(t[1], 21.0);
  EXPECT_DOUBLE_EQ(t[2], -1.0);
}

TEST(CrossValidate, EachBlockFromItsNeighboursAlone) {
  // Blocks at 0°, 1° and 3° E on the equator; values 10, 20, 40; with the two
  // nearest others: block 0 from 1° (w 9/10) and 3° (1/10): 22 + base 1.
  const std::vector<CruBlock> blocks = {Block("0,0", 0, 0), Block("0,1", 0, 1), Block("0,3", 0, 3)};
  const BlockIdw idw(blocks, {0, 1, 2}, IdwParams{2, 2.0});
  const std::vector<Monthly> values = {Flat(10), Flat(20), Flat(40)};
  const std::vector<Monthly> base = {Flat(1), Flat(2), Flat(3)};
  const std::vector<Monthly> observed = {Flat(25), Flat(0), Flat(0)};
  const auto pairs = CrossValidate(blocks, idw, values, base, observed, "Tmin");
  ASSERT_EQ(pairs.size(), 36u);
  EXPECT_EQ(pairs[0].key, "0,0");
  EXPECT_EQ(pairs[0].variable, "Tmin");
  EXPECT_EQ(pairs[0].month, 1);
  EXPECT_EQ(pairs[11].month, 12);
  EXPECT_NEAR(pairs[0].predicted, 1 + 0.9 * 20 + 0.1 * 40, 1e-9);
  EXPECT_DOUBLE_EQ(pairs[0].observed, 25);
  // Block 1 from 0° and 3° (1/1 : 1/4): 2 + (4 * 10 + 40) / 5.
  EXPECT_NEAR(pairs[12].predicted, 2 + (4 * 10 + 1 * 40) / 5.0, 1e-9);
  // A block without a 10' mean in a month has no pair for that month.
  std::vector<Monthly> gaps = base;
  gaps[0][3] = std::nan("");
  EXPECT_EQ(CrossValidate(blocks, idw, values, gaps, observed, "Tmin").size(), 35u);
  // Without a base the prediction is the interpolation alone.
  const auto direct = CrossValidate(blocks, idw, values, {}, observed, "RH");
  EXPECT_NEAR(direct[0].predicted, 22.0, 1e-9);
  // Errors: block 0 22 - 25; block 1 16 - 0; block 2 from 1° (1/4) and 0° (1/9).
  const double third = (20.0 / 4 + 10.0 / 9) / (1.0 / 4 + 1.0 / 9);
  EXPECT_NEAR(direct[24].predicted, third, 1e-9);
  EXPECT_NEAR(Rmse(direct), std::sqrt((9.0 + 16.0 * 16 + third * third) / 3), 1e-9);
}

TEST(Rmse, RootMeanSquareOfTheDifferences) {
  std::vector<CrossValPair> pairs(2);
  pairs[0].predicted = 3;
  pairs[1].predicted = -4;
  EXPECT_DOUBLE_EQ(Rmse(pairs), std::sqrt(12.5));
}

// A 6 x 4 grid of 5' points, value = 10 row + col.
std::vector<float> Points() {
  std::vector<float> p;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 6; ++c) p.push_back(static_cast<float>(10 * r + c));
  return p;
}

TEST(FiveMinutePoints, CentreEdgesAndCornersWeighByTheirShareOfTheCell) {
  // Round (1, 2): centre 12 x 1, edges 2, 22, 11, 13 x 1/2, corners x 1/4:
  // symmetric, so the mean is the centre's 12.
  EXPECT_DOUBLE_EQ(MeanOf5MinutePoints(Points(), 6, 4, 1, 2, -1e9), 12.0);
  std::vector<float> p(24, 0.0f);
  p[1 * 6 + 2] = 4;   // centre
  p[0 * 6 + 2] = 8;   // an edge
  p[0 * 6 + 1] = 16;  // a corner
  EXPECT_DOUBLE_EQ(MeanOf5MinutePoints(p, 6, 4, 1, 2, -1e9), (4 + 8 * 0.5 + 16 * 0.25) / 4);
}

TEST(FiveMinutePoints, LongitudesWrapAndLowOrMissingPointsAreLeftOut) {
  // Round (1, 0): columns 5, 0, 1; symmetric in value only by wrapping.
  std::vector<float> p(24, 0.0f);
  p[1 * 6 + 5] = 6;
  p[1 * 6 + 1] = 2;
  EXPECT_DOUBLE_EQ(MeanOf5MinutePoints(p, 6, 4, 1, 0, -1e9), (6 * 0.5 + 2 * 0.5) / 4);
  p[1 * 6 + 5] = std::nanf("");
  p[0 * 6 + 0] = -50;
  // Without the NaN edge (1/2) and the edge below 0 m (1/2): weight 3 left.
  EXPECT_DOUBLE_EQ(MeanOf5MinutePoints(p, 6, 4, 1, 0, 0.0), (2 * 0.5) / 3);
  std::vector<float> none(24, -100.0f);
  EXPECT_TRUE(std::isnan(MeanOf5MinutePoints(none, 6, 4, 1, 0, 0.0)));
}

class EtopoCell : public ::testing::Test {
 protected:
  // The 9 points of the cell of the default location, 22°05' S 47°55' W.
  void SetPoints(float centre, float edge, float corner) {
    const int row = LatRow(-22.083333), col = LonCol(-47.916666);
    const int r = 2 * row + 1, c = 2 * col + 1 + kEtopoCols / 2;  // 312°05' E
    ASSERT_NEAR(90.0 - r / 12.0, -22.083333, 1e-5);
    ASSERT_NEAR(c / 12.0 - 360.0, -47.916666, 1e-5);
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc)
        etopo_[static_cast<size_t>(r + dr) * kEtopoCols + c + dc] =
            dr == 0 && dc == 0 ? centre : (dr == 0 || dc == 0 ? edge : corner);
    elevation_ = EtopoCellElevation(etopo_, row, col);
  }
  std::vector<float> etopo_ =
      std::vector<float>(static_cast<size_t>(kEtopoCols) * kEtopoRows, -9000.0f);
  double elevation_ = 0;
};

TEST_F(EtopoCell, MeanOfTheCellsPointsAtTheCellCentre) {
  SetPoints(800, 900, 600);
  EXPECT_DOUBLE_EQ(elevation_, (800 + 4 * 900 * 0.5 + 4 * 600 * 0.25) / 4);
}

TEST_F(EtopoCell, ACoastTakesItsLandPointsOnly) {
  SetPoints(40, -3000, 80);  // only the centre and the corners are land
  EXPECT_DOUBLE_EQ(elevation_, (40 + 4 * 80 * 0.25) / 2);
}

TEST_F(EtopoCell, ADepressionKeepsItsLevelAndUnresolvedSeaIsNone) {
  SetPoints(-28, -28, -28);  // the Caspian shore
  EXPECT_DOUBLE_EQ(elevation_, -28);
  SetPoints(-300, -500, -1000);  // an island ETOPO5 does not resolve
  EXPECT_TRUE(std::isnan(elevation_));
}

}  // namespace
