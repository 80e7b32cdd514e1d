#include "location/find_cell.h"

#include <optional>

namespace pluvo {

void FindCell(Location& loc, const RegionMaps& maps, DataFiles& files) {
  loc.CurLon = loc.SelLon;
  loc.CurLat = loc.SelLat;
  const int32_t CellNo = CellLookup(maps, loc.CurLon, loc.CurLat);
  if (CellNo == 0 || !files.Usable) {
    loc.NoData = 1;
    return;
  }
  files.File1.Close();
  std::optional<int16_t> elev;
  if (files.File1.Open(DataFilePath(files.DataDir, kElevationFile)))
    elev = files.File1.Read(CellNo);
  files.File1.Close();
  // A file that vanished or shrank since the start-up check: no data here.
  if (!elev) {
    loc.NoData = 1;
    return;
  }
  loc.NoData = 0;
  loc.Elev = *elev;
}

}  // namespace pluvo
