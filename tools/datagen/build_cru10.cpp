// The build from the CRU CL 2.0 10' files: their cells are the land cells,
// their values and elevations the data.
#include <cmath>
#include <cstdio>
#include <functional>

#include "builds.h"
#include "cru_10min.h"
#include "errors.h"
#include "parallel.h"
#include "platform/rounding.h"

namespace pluvo::datagen {

namespace {

// One row per source file: how many values a cell has there (twelve months, or one for the
// elevation) and the limits they must keep. The limits apply before any conversion, so elv is in
// km.
struct Element {
  const char* name;
  int values;
  double low, high;  // plausible range in the file's units
};

// In the order of Cru10Elements(): tmp, dtr, reh, pre, wnd, sunp, elv.
constexpr Element kElements[] = {
    {"tmp", 12, -80, 60}, {"dtr", 12, 0, 50},   {"reh", 12, 0, 100}, {"pre", 12, 0, 5000},
    {"wnd", 12, 0, 50},   {"sunp", 12, 0, 100}, {"elv", 1, -0.5, 9},
};

// Names a cell in error messages by its centre, latitude first. g counts row by row: with 2160
// columns, 4321 is row 2, column 1.
std::string CellText(size_t g) {
  const int row = static_cast<int>(g / kGridCols), col = static_cast<int>(g % kGridCols);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f %.3f", RowLat(row), ColLon(col));
  return buf;
}

}  // namespace

ClimateGrid BuildFromCru10(const SourcePlan& plan, const GridLayout& layout, int threads,
                           Progress& progress, BuildInfo& info) {
  progress.Say("reading the CRU CL 2.0 10' files of " + plan.cruDir);
  const auto& names = Cru10Elements();
  // Sized before the tasks exist, so each task fills its own element and no lock is needed. The
  // index e is captured by value because the loop has moved on by the time a task runs.
  std::vector<Cru10Field> fields(names.size());
  std::vector<std::function<void()>> tasks;
  for (size_t e = 0; e < names.size(); ++e) {
    tasks.push_back([&, e] {
      const std::string file = plan.cruDir + "/grid_10min_" + names[e] + ".dat.gz";
      // The precipitation file may carry twelve coefficients of variation after the means.
      fields[e] = ReadCru10File(file, kElements[e].values, names[e] == "pre" ? 12 : 0);
    });
  }
  RunTasks(tasks, threads);
  // The numeric indices here and below follow the order of Cru10Elements(); a change there must be
  // carried to kElements and to these indices.
  const Cru10Field &tmp = fields[0], &dtr = fields[1];

  std::vector<uint8_t> land(static_cast<size_t>(kGridCols) * kGridRows, 0);
  for (int row = kFirstDataRow; row <= kLastDataRow; ++row) {
    for (int col = 0; col < kGridCols; ++col) {
      const size_t g = static_cast<size_t>(row) * kGridCols + col;
      // Temperature alone decides what is land. A land cell that lacks one of the other elements
      // is an error below, not a sea cell.
      land[g] = Covered(layout, row, col) && tmp.has(g) && dtr.has(g) ? 1 : 0;
    }
  }
  ClimateGrid grid;
  grid.SetLand(kGridCols, kGridRows, land);
  const int64_t n = grid.size();
  progress.Say("land: " + std::to_string(n) + " CRU cells with temperature");
  if (n == 0) throw DataError(tmp.file + ": gives no land cell within the maps");
  info.landMask =
      "the cells of the CRU CL 2.0 10' files with mean temperature and diurnal range, rows "
      "centred from 83°35' N to 59°05' S, within the seven maps";

  // Each range writes only the slots of its own cells, so the threads share the grid without a
  // lock.
  ParallelFor(n, threads, [&](int64_t begin, int64_t end) {
    for (int64_t c = begin; c < end; ++c) {
      const size_t g = static_cast<size_t>(grid.cells[c]);
      for (size_t e = 0; e < fields.size(); ++e) {
        // Presence is tested before the values are read, and every element is checked before the
        // cell's first value is stored.
        if (!fields[e].has(g))
          throw DataError(fields[e].file + ": lacks the land cell at " + CellText(g));
        for (int i = 0; i < kElements[e].values; ++i)
          CheckRange(fields[e].at(g, i), kElements[e].low, kElements[e].high, fields[e].file,
                     std::string("value of ") + kElements[e].name + " at " + CellText(g));
      }
      for (int m = 0; m < kMonths; ++m) {
        const size_t i = static_cast<size_t>(c) * kMonths + m;
        // A mean of 10 with a range of 8 gives 6 and 14. The check above has made sure that d is
        // not negative, so Tmin cannot exceed Tmax here.
        const double t = tmp.at(g, m), d = dtr.at(g, m);
        grid.monthly[kTmin][i] = ToTenths(t - d / 2, VariableName(kTmin));
        grid.monthly[kTmax][i] = ToTenths(t + d / 2, VariableName(kTmax));
        grid.monthly[kRH][i] = ToTenths(fields[2].at(g, m), VariableName(kRH));
        grid.monthly[kRain][i] = ToTenths(fields[3].at(g, m), VariableName(kRain));
        grid.monthly[kWind][i] = ToTenths(fields[4].at(g, m), VariableName(kWind));
        grid.monthly[kRS][i] = ToTenths(fields[5].at(g, m), VariableName(kRS));
      }
      grid.elevation[c] = pluvo::CInt(fields[6].at(g, 0) * 1000.0);  // km to m
      // Comes after the month loop because it reads the sunshine stored there.
      StoreIrradiation(grid, c);
    }
  });

  const std::string cru =
      "CRU CL 2.0 10' (New, Lister, Hulme and Makin 2002, Climate Research 21:1-25), 1961-1990, ";
  info.Describe("Tmin", {cru + "tmp - dtr/2, °C"});
  info.Describe("Tmax", {cru + "tmp + dtr/2, °C"});
  info.Describe("RH", {cru + "reh, %"});
  info.Describe("Rain", {cru + "pre, mm per month"});
  info.Describe("Wind", {cru + "wnd, m/s at 10 m"});
  info.Describe("RS", {cru + "sunp, % of day length"});
  info.Describe("Elev", {cru + "elv, km to whole metres (rounded half to even)"});
  for (const Cru10Field& f : fields) info.files.push_back(f.file);
  return grid;
}

}  // namespace pluvo::datagen
