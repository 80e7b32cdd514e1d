/*
 * Reads one band of a raster through GDAL into floats and turns each failure it detects into a
 * DataError that names the file. InitGdal has to run before ReadRaster, which can open a file only
 * with registered drivers. CheckGrid then compares the size and geotransform of the Raster
 * returned with the grid the caller expects.
 */
#include "raster_file.h"

#include <cpl_error.h>
#include <gdal_priv.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "errors.h"

namespace pluvo::datagen {

namespace {

// The quiet handler stops the printing, but GDAL still records the last message, which is picked
// up here; the result is empty if there is none.
std::string GdalMessage() {
  const char* msg = CPLGetLastErrorMsg();
  return msg && *msg ? std::string(" (GDAL: ") + msg + ")" : std::string();
}

// Lets a unique_ptr close the dataset on every way out of ReadRaster, exceptions included.
struct DatasetCloser {
  void operator()(GDALDataset* d) const { GDALClose(d); }
};

}  // namespace

void InitGdal() {
  GDALAllRegister();
  CPLSetErrorHandler(CPLQuietErrorHandler);
  GDALDriverManager* drivers = GetGDALDriverManager();
  for (const char* name : {"netCDF", "GTiff", "EHdr"}) {
    if (drivers->GetDriverByName(name) == nullptr)
      throw DataError(std::string("GDAL has no ") + name +
                      " driver: install GDAL with it (Debian: libgdal-dev, gdal-plugins)");
  }
}

Raster ReadRaster(const std::string& path, const std::string& file, int band) {
  // The test uses file and not path, because a subdataset name is not a file on disk.
  if (!std::filesystem::is_regular_file(file)) throw DataError(file + ": file is missing");
  // Clears older errors, so that a message quoted below belongs to this call.
  CPLErrorReset();
  std::unique_ptr<GDALDataset, DatasetCloser> ds(
      GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  if (!ds) throw DataError(file + ": not a raster GDAL can read" + GdalMessage());
  Raster r;
  r.file = file;
  r.width = ds->GetRasterXSize();
  r.height = ds->GetRasterYSize();
  r.bands = ds->GetRasterCount();
  if (band < 1 || band > r.bands)
    throw DataError(file + ": has " + std::to_string(r.bands) + " bands, band " +
                    std::to_string(band) + " expected");
  if (ds->GetGeoTransform(r.transform) != CE_None)
    throw DataError(file + ": has no georeferencing");
  GDALRasterBand* b = ds->GetRasterBand(band);
  if (const char* unit = b->GetUnitType()) r.units = unit;
  // Widened before multiplying, so that the product is not computed as an int.
  r.values.resize(static_cast<size_t>(r.width) * r.height);
  CPLErrorReset();
  if (b->RasterIO(GF_Read, 0, 0, r.width, r.height, r.values.data(), r.width, r.height, GDT_Float32,
                  0, 0) != CE_None)
    throw DataError(file + ": truncated or unreadable" + GdalMessage());
  int hasNoData = 0;
  const double noData = b->GetNoDataValue(&hasNoData);
  const double scale = b->GetScale(), offset = b->GetOffset();
  // No-data is compared with the raw value, before scaling: with a scale of 0.1 a raw 253 becomes
  // 25.3, while a no-data -9999 becomes NaN and not -999.9. A huge marker such as -3.4e38 may
  // differ in its last digits from the stored float, so beyond 1e30 the magnitude alone decides.
  const float nodataF = static_cast<float>(noData);
  for (float& v : r.values) {
    if ((hasNoData && (v == nodataF || (std::fabs(noData) > 1e30 && std::fabs(v) > 1e30))) ||
        !std::isfinite(v))
      v = std::nanf("");
    else if (scale != 1.0 || offset != 0.0)
      v = static_cast<float>(v * scale + offset);
  }
  return r;
}

void CheckGrid(const Raster& r, int width, int height, double west, double north, double step,
               const std::string& what) {
  // The origin within a hundredth of a cell; the step within 1e-4 of itself,
  // since some files store coordinates in single precision.
  const double tol = step * 1e-2;
  // For 10' cells (step 0.1667) the origin may be off by 0.00167° and the step by 0.0000167°.
  // Elements 2 and 4 are the rotation terms, and element 5 is negative in a north-up raster, hence
  // the plus sign.
  const bool ok = r.width == width && r.height == height && r.transform[2] == 0 &&
                  r.transform[4] == 0 && std::fabs(r.transform[0] - west) < tol &&
                  std::fabs(r.transform[3] - north) < tol &&
                  std::fabs(r.transform[1] - step) < step * 1e-4 &&
                  std::fabs(r.transform[5] + step) < step * 1e-4;
  if (!ok)
    throw DataError(r.file + ": not " + what + " (found " + std::to_string(r.width) + " x " +
                    std::to_string(r.height) + " cells from " + std::to_string(r.transform[0]) +
                    ", " + std::to_string(r.transform[3]) + " in steps of " +
                    std::to_string(r.transform[1]) + ")");
}

}  // namespace pluvo::datagen
