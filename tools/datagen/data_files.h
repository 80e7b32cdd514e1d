#pragma once
// The data files PVB0.PVB to PVB9.PVB: headerless little-endian 16-bit
// records. Files 0 to 8 hold record (c - 1) x 12 + m of cell c, month m;
// file 9 record c, the elevation. Records of numbers that no map holds are 0.
#include <string>

#include "climate_grid.h"
#include "grid.h"

namespace pluvo::datagen {

// "PVB0.PVB" to "PVB9.PVB".
std::string DataFileName(int file);

// Writes the ten files into dir, each numbered pixel's cell at its records.
void WriteDataFiles(const std::string& dir, const Numbering& numbering, const ClimateGrid& grid);

}  // namespace pluvo::datagen
