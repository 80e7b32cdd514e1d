#pragma once
// The 2° block table of CRU CL 2.0 (cru_cl2_2deg.tsv): one row per block
// with its key (block centre "lat,lon"), the land centroid of its 10' cells,
// their mean elevation and twelve monthly values of six elements.
#include <array>
#include <string>
#include <vector>

namespace pluvo::datagen {

using Monthly = std::array<double, 12>;  // January first

struct CruBlock {
  std::string key;  // "lat,lon" of the block centre, as written
  double centreLat = 0, centreLon = 0;
  double lat = 0, lon = 0;                              // land centroid, degrees
  double elevation = 0;                                 // m
  Monthly tmean{}, dtr{}, pre{}, reh{}, sunp{}, wnd{};  // °C, °C, mm, %, %, m/s
};

// Reads and checks the table; a missing file, a wrong header or any
// malformed line stops with an error naming the file and the line.
std::vector<CruBlock> ReadCruBlocks(const std::string& path);

// Block lattice position of a block centre or of any point inside its box:
// 90 rows from the south, 180 columns from the west.
constexpr int kBlockRows = 90;
constexpr int kBlockCols = 180;
int BlockRow(double lat);
int BlockCol(double lon);

}  // namespace pluvo::datagen
