/*
 * Averages 5' elevation points over a 10' cell, first with the points at or above sea level and,
 * if there are none, with all points down to a depth limit.
 */
#include "elevation.h"

#include <cmath>

namespace pluvo::datagen {

double MeanOf5MinutePoints(const std::vector<float>& points, int width, int height, int row,
                           int col, double lowest) {
  static constexpr double kWeight[3] = {0.5, 1.0, 0.5};
  double sum = 0, weight = 0;
  for (int dr = -1; dr <= 1; ++dr) {
    const int r = row + dr;
    if (r < 0 || r >= height) continue;
    for (int dc = -1; dc <= 1; ++dc) {
      // Wraps across the seam: column -1 of 4320 becomes 4319. Rows do not wrap, so those beyond a
      // pole are skipped.
      const int c = ((col + dc) % width + width) % width;
      const float v = points[static_cast<size_t>(r) * width + c];
      if (std::isnan(v) || v < lowest) continue;
      const double w = kWeight[dr + 1] * kWeight[dc + 1];
      sum += w * v;
      weight += w;
    }
  }
  // Dividing by the weight used keeps the mean right when points are left out: a centre of 20 m
  // and one edge of 10 m give 25 / 1.5 = 16.7 m.
  return weight > 0 ? sum / weight : std::nan("");
}

double EtopoCellElevation(const std::vector<float>& etopo, int row, int col) {
  // The cell's centre, 90° - (row + 1/2)/6 and -180° + (col + 1/2)/6, is a 5' point.
  const int r = 2 * row + 1;
  // The half turn links the two origins: grid column 0 gives point 2161, which is 180°05' E or
  // 179°55' W.
  const int c = (2 * col + 1 + kEtopoCols / 2) % kEtopoCols;
  const double land = MeanOf5MinutePoints(etopo, kEtopoCols, kEtopoRows, r, c, 0.0);
  if (!std::isnan(land)) return land;
  const double all = MeanOf5MinutePoints(etopo, kEtopoCols, kEtopoRows, r, c, -1e30);
  // A NaN mean fails this comparison and so also ends as NaN.
  return all >= kDeepestDepression ? all : std::nan("");
}

}  // namespace pluvo::datagen
