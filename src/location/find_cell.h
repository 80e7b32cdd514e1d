#pragma once
// The lookup of the selected location: its cell, the no-data flag and the
// cell's elevation.
#include "location/data_files.h"
#include "location/location.h"
#include "location/region_maps.h"

namespace pluvo {

// CurLon, CurLat = SelLon, SelLat; then NoData = 1 when the location has no
// cell, the data files are unusable or its elevation record cannot be read
// (Elev kept), else NoData = 0 and Elev = record c of PVB9.PVB.
void FindCell(Location& loc, const RegionMaps& maps, DataFiles& files);

}  // namespace pluvo
