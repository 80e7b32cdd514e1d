#pragma once
// The CRU CL 2.0 10' files (New, Lister, Hulme and Makin 2002),
// grid_10min_<element>.dat.gz: one line per land cell with its latitude,
// longitude and the element's values (twelve months, January first; the
// elevation file one value, in km).
#include <cstdint>
#include <string>
#include <vector>

namespace pluvo::datagen {

struct Cru10Field {
  std::string file;
  int valuesPerCell = 0;
  std::vector<int32_t> slot;   // per grid cell (row * kGridCols + col): first value, or -1
  std::vector<double> values;  // double, so that decimal halves such as 0.8405 km stay halves
  bool has(size_t cell) const { return slot[cell] >= 0; }
  double at(size_t cell, int i) const { return values[static_cast<size_t>(slot[cell]) + i]; }
};

// Reads one file. Each line must hold a 10' cell centre and valuesPerCell
// numbers (or, where extraValuesPerCell is not 0, that many more, which are
// skipped: the precipitation file may carry its coefficients of variation).
// A missing or truncated file, a malformed line or a cell given twice stops
// with an error naming the file and the line.
Cru10Field ReadCru10File(const std::string& path, int valuesPerCell, int extraValuesPerCell = 0);

// The file name of an element: "grid_10min_" + element + ".dat.gz".
std::string Cru10FileName(const std::string& element);

}  // namespace pluvo::datagen
