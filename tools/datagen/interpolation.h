#pragma once
// Interpolation of coarse sources to the 10' cell centres: inverse-distance
// weighting of scattered points (the 2° blocks' land centroids) by
// great-circle distance, and bilinear interpolation of regular global grids.
#include <array>
#include <cstddef>
#include <vector>

namespace pluvo::datagen {

constexpr double kEarthRadiusKm = 6371.0;

// Great-circle distance in km between two points given in degrees
// (haversine formula).
double GreatCircleKm(double lat1, double lon1, double lat2, double lon2);

struct Neighbour {
  int index = 0;  // index of the point in the set
  double km = 0;  // great-circle distance
};

// The points of a set, searchable for the nearest ones by great-circle
// distance. A k-d tree over unit vectors: the nearest by chord is the
// nearest on the sphere.
class NearestPoints {
 public:
  NearestPoints(const std::vector<double>& lats, const std::vector<double>& lons);
  int size() const { return static_cast<int>(points_.size()); }
  // The k nearest points to (lat, lon), nearest first, leaving out the point
  // with index skip (-1: none).
  void Find(double lat, double lon, int k, int skip, std::vector<Neighbour>& out) const;

 private:
  struct Node {
    std::array<double, 3> p;
    int index;
    int axis;
  };
  void Build(int begin, int end, int depth);
  void Search(int begin, int end, const std::array<double, 3>& q, int k, int skip,
              std::vector<std::pair<double, int>>& heap) const;
  std::vector<Node> points_;
  std::vector<double> lats_, lons_;
};

// Inverse-distance weights of the neighbours, summing to 1: 1 / d^power; a
// neighbour at (almost) zero distance takes the whole weight.
std::vector<double> IdwWeights(const std::vector<Neighbour>& neighbours, double power);

// A regular global grid: value(row, col) at longitude lon0 + col * dLon and
// latitude lat0 + row * dLat (cell centres; dLat negative for north-first
// rows); the columns span 360 degrees. NaN marks a missing value.
struct RegularGrid {
  int cols = 0;
  int rows = 0;
  double lon0 = 0, dLon = 0;
  double lat0 = 0, dLat = 0;
  std::vector<float> values;  // rows x cols, row by row
  float at(int row, int col) const { return values[static_cast<std::size_t>(row) * cols + col]; }
};

// Bilinear interpolation at (lat, lon): longitudes wrap round the globe;
// beyond the outermost row centres the edge row holds. Missing neighbours
// are left out and the others' weights renormalised; NaN if all are missing.
double Bilinear(const RegularGrid& grid, double lat, double lon);

}  // namespace pluvo::datagen
