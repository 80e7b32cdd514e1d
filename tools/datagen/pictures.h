#pragma once
// The stored pictures the program loads: the colour strips and swatches,
// the zoom map background and the icon, drawn from their fixed layouts, and
// the region index maps, the world map and the map canvas base picture,
// drawn from the data.
#include <QImage>
#include <QRgb>
#include <cstdint>
#include <string>
#include <vector>

#include "grid.h"

namespace pluvo::datagen {

constexpr int kStripWidth = 313, kStripHeight = 14;
constexpr int kSwatchWidth = 51, kSwatchHeight = 16;

// Colour of scale column 1 to 311 of strip n (1 to 3).
QRgb StripColour(int strip, int column);
// Strip n: black border 1 px wide, rows 1 to 12 of columns 1 to 311 the scale.
QImage ColourStrip(int strip);
// Swatch n: grey frame rows and column, rows 2 to 13 of columns 1 to 50 the
// strip's scale resampled to 50 columns from end to end (a column falling
// between two classes blends them).
QImage Swatch(int strip);

// The zoom map background, 264 x 281: the grid of 29 x 29 cells, the
// middle cell outlined, the legend swatches and the two arrows.
QImage ZoomBackground();

// The window icon, 32 x 32, 8 bits per pixel with a 256-colour table.
QImage Icon();

// Region index map: white = no data, otherwise colour value
// R + 256 G + 65536 B = cell number + 60000.
QImage RegionMapImage(const NumberedMap& map);
// The colour value of a cell number, as the maps store it.
QRgb CellColour(int32_t cell);

// The world map and base picture projection: x = 299.5 + 1.5 lon,
// y = 147.5 - 1.5 lat, interior x 30 to 569, y 13 to 237; interior pixel
// (x, y) covers the 4 x 4 cells of grid columns 4x - 120 .. 4x - 117 and rows
// 4y - 52 .. 4y - 49. It is land where most of them (9 or more) are land.
constexpr int kMapLeft = 30, kMapRight = 569, kMapTop = 13, kMapBottom = 237;
bool PixelIsLand(const std::vector<uint8_t>& land, int x, int y);

// World map, 587 x 267: land RGB(144, 238, 144) on RGB(0, 0, 96), a
// checkered frame, graticule labels every 30 degrees. land: grid flags.
QImage WorldMap(const std::vector<uint8_t>& land);

// The strip 2 column of an elevation in m: 6 + 0.048 e (0 m at column 6,
// 6000 m at column 294, as the legend's ticks), rounded, within 1 to 310.
int ReliefColumn(double elevation);

// Map canvas base picture, 579 x 304: relief in strip 2's colours (the
// highest summits red) on a cyan ocean, white ring, graduated border,
// graticule labels and the elevation legend. elevation: per grid cell, m.
QImage MapBase(const std::vector<uint8_t>& land, const std::vector<int16_t>& elevation);

// Saves as a BMP (24-bit, or 8-bit for an indexed image), reads it back and
// throws a DataError naming the file unless every pixel came back exact.
void SaveBmp(const QImage& image, const std::string& path);

}  // namespace pluvo::datagen
