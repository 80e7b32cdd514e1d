#pragma once
// Small stand-ins for the program's data, written by the tests: region index
// maps of the right sizes that are white but for a few numbered pixels, and
// data files with known records.
#include <QString>
#include <cstdint>
#include <vector>

#include "location/bar_position.h"
#include "location/region_maps.h"
#include "platform/canvas.h"
#include "platform/screen_scale.h"

namespace pluvo::test {

// One pixel of region map k (1 to 7) with the colour value given.
struct MapPixel {
  int Map, X, Y;
  ColorValue Value;
};

// The colour value that numbers a cell.
inline ColorValue CellColour(int32_t cell) { return cell + 60000; }

// Writes a 24-bit Windows bitmap of width x height pixels, white but for pixels.
void WriteBmp24(const QString& path, int width, int height, const std::vector<MapPixel>& pixels);

// Writes region1.bmp .. region7.bmp into dir, each of its map's size.
void WriteRegionMaps(const QString& dir, const std::vector<MapPixel>& pixels);

// Writes a file of 16-bit little-endian records (records[0] is record 1).
void WriteRecords(const QString& path, const std::vector<int16_t>& records);

// The centre of the cell at bar position p, as the bars select it.
inline float Cell(int p) { return BarToCoord(static_cast<int16_t>(p)); }

// Writes the seven maps into dir and loads them with the index scale of
// tpp twips per pixel; throws when they do not load.
RegionMaps MakeRegionMaps(const QString& dir, const std::vector<MapPixel>& pixels,
                          int16_t tpp = 15);

// A screen scale of tpp twips per pixel on both axes.
ScreenScale Scale(int16_t tpp);

}  // namespace pluvo::test
