#pragma once
// Raster sources read through GDAL (GeoTIFF, ESRI BIL, netCDF), with the
// checks that turn a missing, truncated or unexpected file into an error
// naming the file.
#include <string>
#include <vector>

namespace pluvo::datagen {

// Registers GDAL's drivers, silences its own printing (its messages go into
// ours) and checks that the netCDF, GTiff and EHdr drivers are present.
void InitGdal();

struct Raster {
  std::string file;  // the file, for messages
  int width = 0;
  int height = 0;
  int bands = 0;
  double transform[6] = {0, 1, 0, 0, 0, 1};  // GDAL geotransform
  std::string units;                         // band unit, if the file gives one
  std::vector<float> values;                 // one band, row by row; NaN = no data
};

// Opens path (a file, or a GDAL subdataset name of file) and reads band
// (from 1) as floats, the band's no-data value as NaN.
Raster ReadRaster(const std::string& path, const std::string& file, int band = 1);

// Checks that the raster is a grid of width x height cells whose outer edge
// starts at (west, north) with cells of step degrees; throws naming the file.
void CheckGrid(const Raster& r, int width, int height, double west, double north, double step,
               const std::string& what);

}  // namespace pluvo::datagen
