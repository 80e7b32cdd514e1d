#pragma once
// Cell elevation from ETOPO5, whose 5' points lie on the corners, edge
// middles and centre of every 10' cell.
#include <vector>

namespace pluvo::datagen {

constexpr int kEtopoCols = 4320;  // 0° E to 359°55' E
constexpr int kEtopoRows = 2161;  // 90° N to 90° S

// A cell wholly below sea level is a depression down to this level (the
// Turfan depression, -154 m, the deepest dry basin outside the Dead Sea
// rift, whose cells also hold points above sea level); deeper, it is sea.
constexpr double kDeepestDepression = -160.0;  // m

// The mean of the 5' points inside the cell centred on point (row, col) of a
// grid of width x height points (longitudes wrapping): the centre point
// weighs 1, the four edge points 1/2 and the four corner points 1/4, since
// the cell holds that share of each point's 5' box. Missing (NaN) points and
// points below lowest are left out; NaN when all are.
double MeanOf5MinutePoints(const std::vector<float>& points, int width, int height, int row,
                           int col, double lowest);

// The elevation in metres of 10' land cell (row, col) from ETOPO5 points
// (kEtopoCols x kEtopoRows, row 0 at 90° N, column 0 at 0° E). A land cell
// is not the sea floor: the mean of its points at or above sea level; where
// it has none, the mean of all its points when that is not below
// kDeepestDepression (a depression such as the Caspian shore); otherwise NaN (a
// small island or coast that ETOPO5 does not resolve).
double EtopoCellElevation(const std::vector<float>& etopo, int row, int col);

}  // namespace pluvo::datagen
