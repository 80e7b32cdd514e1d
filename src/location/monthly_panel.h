#pragma once
// The monthly means panel: the selected cell's twelve months of the nine
// variables of data files 0 to 8, its header captions, and the monthly means
// the hourly models read.
#include "location/data_files.h"
#include "location/location.h"
#include "location/monthly_means.h"
#include "location/monthly_table.h"
#include "location/region_maps.h"

namespace pluvo {

// Sets the captions ("Lat: 22.083 South", "Lon: 47.917 West",
// "Elevation: 1850 m"), runs FindCell and reads the cell's 12 records from
// each of PVB0.PVB to PVB8.PVB, one file open at a time, into the table and
// into means. For a location without data, or when a record cannot be read,
// the elevation caption is "Elevation:", every cell is empty, means is zero
// with HasCell false, and loc.NoData is 1.
void ReadMData(Location& loc, const RegionMaps& maps, DataFiles& files, MonthlyTable& table,
               MonthlyMeans& means);

}  // namespace pluvo
