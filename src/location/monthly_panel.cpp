/*
 * Fills the monthly panel for the selected location: the coordinate captions first, then FindCell
 * for the no-data flag and the elevation, then ReadColumns for nine files of twelve records each.
 * The values are gathered in local copies and handed over only once every record has been read, so
 * a failure part way cannot leave a mixed table.
 */
#include "location/monthly_panel.h"

#include <array>
#include <cmath>

#include "location/find_cell.h"
#include "platform/number_format.h"
#include "platform/rounding.h"

namespace pluvo {

namespace {

// Column n shows data file n.
constexpr std::array<const char*, 9> kPattern{"0.0  ", "0.0  ", "0.0  ", "0  ", "0.0  ",
                                              "0.0  ", "0  ",   "0  ",   "0  "};

// The trailing space of the number pattern parts the figure from the direction word. A coordinate
// of exactly 0 gets no word.
QString HeaderCaption(const char* name, float c, const char* below, const char* above) {
  QString s = QLatin1String(name) + FormatNumber(std::fabs(c), "0.000 ");
  if (c < 0) s += QLatin1String(below);
  if (c > 0) s += QLatin1String(above);
  return s;
}

// Reads the twelve months of every column; false when a file cannot be
// opened or a record read (a file that vanished or shrank since start-up).
bool ReadColumns(DataFiles& files, MonthlyTable& table, MonthlyMeans& means) {
  for (int n = 0; n <= 8; ++n) {
    files.File1.Close();
    if (!files.File1.Open(DataFilePath(files.DataDir, n))) return false;
    for (int m = 1; m <= 12; ++m) {
      const auto record = files.File1.Read(int64_t{files.RecBase} + m);
      if (!record) {
        files.File1.Close();
        return false;
      }
      files.ReadBuf = *record;
      // Records hold tenths: 253 becomes 25.3.
      const double value = files.ReadBuf / 10.0;
      table.Cells[n][m] = FormatNumber(value, kPattern[n]);
      switch (n) {
        case 0:
          means.TminM[m] = static_cast<float>(value);
          break;
        case 1:
          means.TmaxM[m] = static_cast<float>(value);
          break;
        case 2:
          means.RHM[m] = static_cast<float>(value);
          break;
        case 6:
          // CInt rounds a half to the even number: 1445 gives 144.5 and then 144, 1455 gives 145.5
          // and then 146.
          means.IRGM[m] = CInt(value);
          break;
        case 8:
          means.IRDM[m] = CInt(value);
          break;
        default:
          break;
      }
    }
    files.File1.Close();
  }
  return true;
}

}  // namespace

void ReadMData(Location& loc, const RegionMaps& maps, DataFiles& files, MonthlyTable& table,
               MonthlyMeans& means) {
  loc.CurLon = loc.SelLon;
  loc.CurLat = loc.SelLat;
  table.LatCaption = HeaderCaption("Lat: ", loc.CurLat, "South", "North");
  table.LonCaption = HeaderCaption("Lon: ", loc.CurLon, "West", "East");
  FindCell(loc, maps, files);

  if (loc.NoData == 0) {
    const int32_t CellNo = CellLookup(maps, loc.CurLon, loc.CurLat);
    // Records count from 1: cell 1 has base 0 and records 1 to 12, cell 2 has base 12 and records
    // 13 to 24.
    files.RecBase = (CellNo - 1) * 12;
    MonthlyTable read;
    MonthlyMeans readMeans;
    if (ReadColumns(files, read, readMeans)) {
      table.ElevCaption = QStringLiteral("Elevation: %1 m").arg(loc.Elev);
      table.Cells = read.Cells;
      readMeans.HasCell = true;
      means = readMeans;
      return;
    }
    // FindCell had cleared the flag, but a monthly record could not be read.
    loc.NoData = 1;
  }
  // No data: the selected location's coordinates over an empty table, never
  // another cell's values.
  table.ElevCaption = QStringLiteral("Elevation:");
  table.Cells = {};
  means = MonthlyMeans{};
}

}  // namespace pluvo
