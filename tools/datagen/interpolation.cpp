/*
 * Finds the nearest of a set of scattered points, turns their distances into weights, and reads
 * values off a regular grid. The constructor puts the points on the unit sphere and Build orders
 * them in place as a k-d tree. Search then descends the same index ranges, so both must compute
 * the midpoint alike. Find ranks by squared chord and reports great-circle kilometres, which
 * IdwWeights takes as input. Bilinear stands apart and works on the grid alone.
 */
#include "interpolation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pluvo::datagen {

namespace {

constexpr double kDegRad = std::numbers::pi / 180.0;
// Below this distance a point counts as the query point itself.
constexpr double kSamePointKm = 1e-6;

std::array<double, 3> UnitVector(double lat, double lon) {
  const double phi = lat * kDegRad, lambda = lon * kDegRad;
  return {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
}

// Left squared: the order of distances is the same without the root, and Search compares it with
// squared plane distances.
double Chord2(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
  return dx * dx + dy * dy + dz * dz;
}

}  // namespace

double GreatCircleKm(double lat1, double lon1, double lat2, double lon2) {
  const double p1 = lat1 * kDegRad, p2 = lat2 * kDegRad;
  const double dp = p2 - p1, dl = (lon2 - lon1) * kDegRad;
  const double s = std::sin(dp / 2), t = std::sin(dl / 2);
  // Rounding can push h just above 1 for nearly opposite points, where asin would return NaN.
  const double h = std::min(1.0, s * s + std::cos(p1) * std::cos(p2) * t * t);
  return 2.0 * kEarthRadiusKm * std::asin(std::sqrt(h));
}

NearestPoints::NearestPoints(const std::vector<double>& lats, const std::vector<double>& lons)
    : lats_(lats), lons_(lons) {
  points_.reserve(lats.size());
  for (size_t i = 0; i < lats.size(); ++i)
    points_.push_back({UnitVector(lats[i], lons[i]), static_cast<int>(i), 0});
  // Build reorders points_, so each node carries its original index to look up lats_ and lons_.
  Build(0, size(), 0);
}

void NearestPoints::Build(int begin, int end, int depth) {
  if (end - begin <= 1) return;
  const int axis = depth % 3;
  const int mid = (begin + end) / 2;
  // Moves the median along the axis to mid, with no larger coordinates before it and no smaller
  // ones after it. The tree needs no child pointers: each range's root is its middle element.
  std::nth_element(points_.begin() + begin, points_.begin() + mid, points_.begin() + end,
                   [axis](const Node& a, const Node& b) { return a.p[axis] < b.p[axis]; });
  points_[mid].axis = axis;
  Build(begin, mid, depth + 1);
  Build(mid + 1, end, depth + 1);
}

void NearestPoints::Search(int begin, int end, const std::array<double, 3>& q, int k, int skip,
                           std::vector<std::pair<double, int>>& heap) const {
  if (begin >= end) return;
  const int mid = (begin + end) / 2;
  const Node& node = points_[mid];
  if (node.index != skip) {
    const double d2 = Chord2(q, node.p);
    if (static_cast<int>(heap.size()) < k) {
      heap.emplace_back(d2, node.index);
      std::push_heap(heap.begin(), heap.end());
    } else if (d2 < heap.front().first) {
      std::pop_heap(heap.begin(), heap.end());
      heap.back() = {d2, node.index};
      std::push_heap(heap.begin(), heap.end());
    }
  }
  if (end - begin == 1) return;
  const double diff = q[node.axis] - node.p[node.axis];
  const bool leftFirst = diff < 0;
  if (leftFirst)
    Search(begin, mid, q, k, skip, heap);
  else
    Search(mid + 1, end, q, k, skip, heap);
  // The other side can hold a closer point only if the splitting plane is nearer than the worst
  // one kept, or if fewer than k were found.
  if (static_cast<int>(heap.size()) < k || diff * diff < heap.front().first) {
    if (leftFirst)
      Search(mid + 1, end, q, k, skip, heap);
    else
      Search(begin, mid, q, k, skip, heap);
  }
}

void NearestPoints::Find(double lat, double lon, int k, int skip,
                         std::vector<Neighbour>& out) const {
  std::vector<std::pair<double, int>> heap;
  heap.reserve(static_cast<size_t>(k) + 1);
  Search(0, size(), UnitVector(lat, lon), k, skip, heap);
  // Sorting the max-heap leaves the nearest first. Fewer than k entries result when the set is too
  // small.
  std::sort_heap(heap.begin(), heap.end());
  out.clear();
  for (const auto& [d2, index] : heap)
    out.push_back({index, GreatCircleKm(lat, lon, lats_[index], lons_[index])});
}

std::vector<double> IdwWeights(const std::vector<Neighbour>& neighbours, double power) {
  std::vector<double> w(neighbours.size(), 0.0);
  for (size_t i = 0; i < neighbours.size(); ++i) {
    if (neighbours[i].km < kSamePointKm) {
      w[i] = 1.0;
      return w;
    }
  }
  double sum = 0;
  for (size_t i = 0; i < neighbours.size(); ++i) {
    // With power 2, distances of 100 and 200 km give 0.0001 and 0.000025, which normalise to 0.8
    // and 0.2.
    w[i] = 1.0 / std::pow(neighbours[i].km, power);
    sum += w[i];
  }
  for (double& x : w) x /= sum;
  return w;
}

double Bilinear(const RegularGrid& grid, double lat, double lon) {
  double fx = std::fmod((lon - grid.lon0) / grid.dLon, grid.cols);
  if (fx < 0) fx += grid.cols;
  // Adding cols to a tiny negative fx can round to cols itself; the limit keeps c0 in the grid,
  // and tx = 1 then selects column 0.
  const int c0 = std::min(static_cast<int>(std::floor(fx)), grid.cols - 1);
  const int c1 = (c0 + 1) % grid.cols;
  const double tx = fx - c0;
  const double fy = std::clamp((lat - grid.lat0) / grid.dLat, 0.0, grid.rows - 1.0);
  const int r0 = std::min(static_cast<int>(std::floor(fy)), grid.rows - 1);
  const int r1 = std::min(r0 + 1, grid.rows - 1);
  const double ty = fy - r0;
  const double v[4] = {grid.at(r0, c0), grid.at(r0, c1), grid.at(r1, c0), grid.at(r1, c1)};
  const double w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
  double sum = 0, weight = 0;
  for (int i = 0; i < 4; ++i) {
    if (std::isnan(v[i])) continue;
    sum += w[i] * v[i];
    weight += w[i];
  }
  // The weight is also 0 when the only valid corners have zero weight, which gives NaN too.
  return weight > 0 ? sum / weight : std::nan("");
}

}  // namespace pluvo::datagen
