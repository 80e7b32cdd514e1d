#pragma once
// The methods that carry the 2° CRU blocks to the 10' cells: inverse-
// distance weighting of the nearest blocks' land centroids, the delta
// method for the temperatures and the leave-one-block-out check of both.
#include <string>
#include <vector>

#include "cru_blocks.h"
#include "interpolation.h"

namespace pluvo::datagen {

struct IdwParams {
  int neighbours = 8;  // nearest blocks taken
  double power = 2.0;  // weight = 1 / distance^power
};

// IDW among a subset of the blocks (the members), by great-circle distance
// to their land centroids.
class BlockIdw {
 public:
  struct Weight {
    int block;  // index into the block table
    double w;
  };
  BlockIdw(const std::vector<CruBlock>& blocks, std::vector<int> members, IdwParams params);
  // Weights of the nearest members at (lat, lon), leaving out block skip (-1: none).
  void Weights(double lat, double lon, int skip, std::vector<Weight>& out) const;
  const std::vector<int>& members() const { return members_; }

 private:
  std::vector<int> members_;
  std::vector<int> memberOf_;  // block index -> member index, or -1
  NearestPoints tree_;
  IdwParams params_;
};

// The weighted sum of per-block monthly values (indexed by block). A block
// without a value in a month (NaN) is left out of that month and the other
// weights renormalised; NaN when no block has one.
Monthly Combine(const std::vector<BlockIdw::Weight>& weights, const std::vector<Monthly>& perBlock);

// Per block and month, the mean of a 10' field over the block's cells:
// cellBlock gives each cell's block (-1: none), cellValues its values (NaN:
// left out of that month's mean; a month without values gives NaN).
// count receives the number of cells per block with any value.
std::vector<Monthly> BlockMeans(size_t blocks, const std::vector<int>& cellBlock,
                                const std::vector<Monthly>& cellValues, std::vector<int>& count);

// One leave-one-block-out comparison: the value predicted for a block from
// its neighbours alone against its own CRU value.
struct CrossValPair {
  std::string key;
  double lat = 0, lon = 0;
  std::string variable;
  int month = 0;
  double predicted = 0, observed = 0;
};

// For each member block b and month: predicted = base[b] + IDW of the other
// members' values at b's centroid; observed = observed[b]. For the delta
// method values are the deltas and base the block's 10' mean; for a field
// taken straight from the blocks base is empty (0).
std::vector<CrossValPair> CrossValidate(const std::vector<CruBlock>& blocks, const BlockIdw& idw,
                                        const std::vector<Monthly>& values,
                                        const std::vector<Monthly>& base,
                                        const std::vector<Monthly>& observed,
                                        const std::string& variable);

// Root mean square of predicted - observed.
double Rmse(const std::vector<CrossValPair>& pairs);

}  // namespace pluvo::datagen
