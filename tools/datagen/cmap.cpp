/*
 * Reads twelve monthly precipitation bands through GDAL and turns them into regular grids in mm
 * per month, ready for interpolation.
 */
#include "cmap.h"

#include <cmath>

#include "builds.h"
#include "errors.h"
#include "irradiation.h"
#include "raster_file.h"

namespace pluvo::datagen {

std::vector<RegularGrid> ReadCmap(const std::string& file) {
  // GDAL's name for a single variable inside a netCDF file.
  const std::string sub = "NETCDF:\"" + file + "\":precip";
  std::vector<RegularGrid> months;
  for (int m = 1; m <= kMonths; ++m) {
    const Raster r = ReadRaster(sub, file, m);
    CheckGrid(r, 144, 72, 0.0, 90.0, 2.5, "a 2.5° grid of 144 x 72 cells from 0° E, 90° N");
    if (r.bands != kMonths)
      throw DataError(file + ": precip has " + std::to_string(r.bands) + " months, 12 expected");
    double factor = 0;
    // A rate of 3 mm/day in a month of 31 days becomes 93 mm.
    if (r.units == "mm/day")
      factor = MonthDays(m);
    else if (r.units == "mm/month" || r.units == "mm")
      factor = 1;
    else
      throw DataError(file + ": precip has units \"" + r.units + "\"; mm/day or mm/month expected");
    RegularGrid g;
    g.cols = r.width;
    g.rows = r.height;
    // Cell centres lie half a cell inside the edges: 0 + 1.25 and 90 - 1.25. The latitude step is
    // negative because rows run south.
    g.lon0 = 1.25;
    g.dLon = 2.5;
    g.lat0 = 88.75;
    g.dLat = -2.5;
    g.values = r.values;
    for (float& v : g.values) {
      v = static_cast<float>(v * factor);
      if (!std::isnan(v)) CheckRange(v, 0, 6000, file, "a monthly precipitation (mm)");
    }
    months.push_back(std::move(g));
  }
  return months;
}

}  // namespace pluvo::datagen
