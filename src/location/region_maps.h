#pragma once
// The seven region index maps: one pixel per 10' cell, the pixel holding the
// cell's number (its record in the data files), and the lookup of a
// location's cell in them. The maps are held in memory, so a lookup reads
// neither a file nor the screen.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/screen_scale.h"

namespace pluvo {

struct RegionMap {
  int Width = 0, Height = 0;
  float West = 0, North = 0;   // centre of the first pixel column and row, degrees
  std::vector<int32_t> Cells;  // cell number per pixel, row by row; 0 = no data
};

struct RegionMaps {
  std::array<RegionMap, 8> Map;        // maps 1 to 7; element 0 unused
  float IdxScaleX = 0, IdxScaleY = 0;  // 6 pixels per degree, in screen twips
  int32_t HighestCell = 0;             // highest cell number of all seven maps
  bool Loaded = false;                 // false: every lookup finds no cell
};

// Longitude of map k's first pixel column and latitude of its first pixel
// row (k = 1 to 7), single precision as the maps were made.
float RegionWest(int k);
float RegionNorth(int k);
// The picture size of map k in pixels.
int RegionMapWidth(int k);
int RegionMapHeight(int k);
// File name of map k: "region1.bmp" to "region7.bmp".
QString RegionMapFileName(int k);

// Loads region1.bmp .. region7.bmp from resourceDir. A white pixel is a cell
// without data; any other pixel's colour value R + 256 G + 65536 B minus
// 60000 is its cell number (below 1: no cell). When any picture is missing,
// unreadable, of the wrong size or not an uncompressed 24-bit bitmap (the
// one format that keeps every number exactly), one line per bad file goes
// to *errors and the maps stay unloaded; the index scale is kept either way.
bool LoadRegionMaps(const QString& resourceDir, RegionMaps& maps, QStringList* errors);

// IdxScaleX = 6 x TwipsPerPixelX, IdxScaleY = 6 x TwipsPerPixelY.
void StoreIndexScale(RegionMaps& maps, const ScreenScale& scale);

// The cell number of the location (degrees, east and north positive), or 0
// for no cell: outside every region, off the chosen map, or a sea pixel.
int32_t CellLookup(const RegionMaps& maps, float lon, float lat);

}  // namespace pluvo
