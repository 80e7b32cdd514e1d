/*
 * Carries values known per block to arbitrary points and measures the error of doing so. BlockIdw
 * turns a position into weights of nearby blocks and Combine applies them to a monthly field, so
 * one search can serve several fields. BlockMeans goes the other way, from cells to blocks.
 * CrossValidate asks for the weights at a block's own centroid with that block left out, and Rmse
 * condenses the resulting pairs. A missing value is NaN throughout.
 */
#include "block_methods.h"

#include <array>
#include <cmath>

namespace pluvo::datagen {

namespace {

NearestPoints MemberTree(const std::vector<CruBlock>& blocks, const std::vector<int>& members) {
  std::vector<double> lats, lons;
  for (int b : members) {
    lats.push_back(blocks[b].lat);
    lons.push_back(blocks[b].lon);
  }
  return NearestPoints(lats, lons);
}

}  // namespace

BlockIdw::BlockIdw(const std::vector<CruBlock>& blocks, std::vector<int> members, IdwParams params)
    : members_(std::move(members)), tree_(MemberTree(blocks, members_)), params_(params) {
  // The inverse of members_: with members {4, 7}, memberOf_[7] is 1 and a block outside the subset
  // keeps -1.
  memberOf_.assign(blocks.size(), -1);
  for (size_t i = 0; i < members_.size(); ++i) memberOf_[members_[i]] = static_cast<int>(i);
}

// The tree numbers its points by position in members_, so skip is translated on the way in and the
// found indices on the way out. The thread_local buffer keeps its capacity between calls and lets
// threads share one BlockIdw.
void BlockIdw::Weights(double lat, double lon, int skip, std::vector<Weight>& out) const {
  thread_local std::vector<Neighbour> near;
  const int skipMember = skip >= 0 ? memberOf_[skip] : -1;
  tree_.Find(lat, lon, params_.neighbours, skipMember, near);
  const std::vector<double> w = IdwWeights(near, params_.power);
  out.clear();
  for (size_t i = 0; i < near.size(); ++i) out.push_back({members_[near[i].index], w[i]});
}

Monthly Combine(const std::vector<BlockIdw::Weight>& weights,
                const std::vector<Monthly>& perBlock) {
  Monthly out{}, total{};
  // Weights 0.5, 0.3 and 0.2 with the second block NaN give (0.5 a + 0.2 c) / 0.7 for that month.
  for (const auto& [block, w] : weights) {
    for (int m = 0; m < 12; ++m) {
      if (std::isnan(perBlock[block][m])) continue;
      out[m] += w * perBlock[block][m];
      total[m] += w;
    }
  }
  for (int m = 0; m < 12; ++m) out[m] = total[m] > 0 ? out[m] / total[m] : std::nan("");
  return out;
}

std::vector<Monthly> BlockMeans(size_t blocks, const std::vector<int>& cellBlock,
                                const std::vector<Monthly>& cellValues, std::vector<int>& count) {
  std::vector<Monthly> sum(blocks, Monthly{});
  std::vector<std::array<int, 12>> n(blocks, std::array<int, 12>{});
  count.assign(blocks, 0);
  for (size_t c = 0; c < cellBlock.size(); ++c) {
    const int b = cellBlock[c];
    if (b < 0) continue;
    bool any = false;
    for (int m = 0; m < 12; ++m) {
      if (std::isnan(cellValues[c][m])) continue;
      sum[b][m] += cellValues[c][m];
      ++n[b][m];
      any = true;
    }
    // One valid month is enough, so a positive count does not promise a mean in every month.
    count[b] += any ? 1 : 0;
  }
  for (size_t b = 0; b < blocks; ++b)
    for (int m = 0; m < 12; ++m) sum[b][m] = n[b][m] > 0 ? sum[b][m] / n[b][m] : std::nan("");
  return sum;
}

std::vector<CrossValPair> CrossValidate(const std::vector<CruBlock>& blocks, const BlockIdw& idw,
                                        const std::vector<Monthly>& values,
                                        const std::vector<Monthly>& base,
                                        const std::vector<Monthly>& observed,
                                        const std::string& variable) {
  std::vector<CrossValPair> pairs;
  // Leaving out the only member would leave nothing to predict from.
  if (idw.members().size() < 2) return pairs;
  std::vector<BlockIdw::Weight> w;
  for (int b : idw.members()) {
    idw.Weights(blocks[b].lat, blocks[b].lon, b, w);
    const Monthly interpolated = Combine(w, values);
    for (int m = 0; m < 12; ++m) {
      const double predicted = (base.empty() ? 0.0 : base[b][m]) + interpolated[m];
      if (std::isnan(predicted)) continue;  // no 10' value of the block that month
      pairs.push_back({blocks[b].key, blocks[b].lat, blocks[b].lon, variable, m + 1, predicted,
                       observed[b][m]});
    }
  }
  return pairs;
}

double Rmse(const std::vector<CrossValPair>& pairs) {
  if (pairs.empty()) return std::nan("");
  double sum = 0;
  for (const CrossValPair& p : pairs)
    sum += (p.predicted - p.observed) * (p.predicted - p.observed);
  return std::sqrt(sum / static_cast<double>(pairs.size()));
}

}  // namespace pluvo::datagen
