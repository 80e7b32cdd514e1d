#pragma once
// CMAP (Xie and Arkin 1997) long-term monthly mean precipitation: a netCDF
// variable precip of twelve months on 144 x 72 cells of 2.5°, centres from
// 1.25° E and 88.75° N.
#include <string>
#include <vector>

#include "interpolation.h"

namespace pluvo::datagen {

// The twelve months as mm per month: a rate in mm/day (the variable's units)
// times the month's days, mm/month as it is. Other units, another grid or a
// file GDAL cannot read stop with an error naming the file.
std::vector<RegularGrid> ReadCmap(const std::string& file);

}  // namespace pluvo::datagen
