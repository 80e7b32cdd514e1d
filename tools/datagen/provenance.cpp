/*
 * Turns the results of a finished build into two texts, returned as strings for the caller to
 * store. ProvenanceText takes its methods, counts and errors from the BuildInfo, the map numbers
 * from the Numbering and the value ranges from the ClimateGrid. DescribeIrradiation works the
 * other way round and adds lines to the BuildInfo, so it has to run before ProvenanceText for them
 * to appear. CrossValText lists one by one the pairs that ProvenanceText only counts.
 */
#include "provenance.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace pluvo::datagen {

namespace {

// fmt must hold exactly one conversion for a double; the result is cut at 63 characters.
std::string Format(const char* fmt, double a) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, a);
  return buf;
}

// Both tables are indexed by variable number, 0 to kMonthlyVariables - 1, and must stay in the
// same order. The elevation has the number kMonthlyVariables and so no entry here; the code below
// handles it apart.
constexpr const char* kUnits[] = {"°C", "°C", "%", "mm", "m/s", "%", "kWh/m²", "kWh/m²", "kWh/m²"};
constexpr const char* kStored[] = {"tenths of °C",
                                   "tenths of °C",
                                   "tenths of %",
                                   "tenths of mm",
                                   "tenths of m/s",
                                   "tenths of % of day length",
                                   "tenths of kWh/m² per month",
                                   "tenths of kWh/m² per month",
                                   "tenths of kWh/m² per month"};

}  // namespace

// The formulas are plain text and nothing evaluates them, so a change to the calculation has to be
// repeated here by hand. As written, RS = 0.5 gives KT = 0.145 + 0.4225 - 0.07 = 0.4975.
void DescribeIrradiation(BuildInfo& info) {
  info.Describe(
      "IRG", {"estimated from RS: IRG = KT x ET",
              "ET = sum over the days n of the month (no leap year) of H0 = (24/pi) x 1.367 x (1 + "
              "0.033 cos(2 pi n/365)) x (cos(lat) cos(d) sin(ws) + ws sin(lat) sin(d)) kWh/m², d = "
              "23.45° x sin(2 pi (284 + n)/365) (Cooper 1969), ws = arccos(-tan(lat) tan(d)) in "
              "radians, its argument limited to [-1, 1]",
              "KT = 0.145 + 0.845 RS - 0.28 RS² (Akinoglu and Ecevit 1993), RS the stored relative "
              "sunshine as a fraction",
              "a month of polar night (ET = 0) has 0"});
  info.Describe("IRB", {"estimated: IRB = IRG - IRD; a month of polar night has 0"});
  // With KT = 0.4975 and ws = 90° the second formula applies and gives Kd = 0.43, so 43 % of IRG
  // is diffuse and IRB is the other 57 %. The middle day of a 31-day month is its 16th, 1 + 15.
  info.Describe(
      "IRD",
      {"estimated: IRD = Kd x IRG, Kd the diffuse fraction of the monthly mean day (Erbs, "
       "Klein and Duffie 1982) with ws in degrees on the month's middle day (first day + "
       "floor(days / 2)): ws <= 81.4°: Kd = 1.391 - 3.560 KT + 4.189 KT² - 2.137 KT³, "
       "otherwise Kd = 1.311 - 3.022 KT + 3.427 KT² - 1.821 KT³; a month of polar night has 0"});
}

std::string ProvenanceText(const BuildInfo& info, const Numbering& numbering,
                           const ClimateGrid& grid,
                           const std::vector<std::pair<std::string, std::string>>& checksums) {
  std::string t;
  t += "Pluvo 1.0 data: provenance\n";
  t += "Written by pluvo-data with PVB0.PVB to PVB9.PVB and the region index maps of the same "
       "run.\n\n";
  t += "Grid: 10' cells; land cells: " + info.landMask + ".\n";
  t += "Land cells: " + std::to_string(grid.size()) + "; highest cell number " +
       std::to_string(numbering.highest) + ".\n\n";

  t += "Cell count per map (numbered in raster order; map 1's last two columns repeat map 2's "
       "first two under map 1's numbers):\n";
  // Summed from the counts of the maps, while the land cell number above comes from the grid, so
  // the two figures are independent of each other.
  int64_t total = 0;
  for (size_t k = 0; k < numbering.maps.size(); ++k) {
    const NumberedMap& m = numbering.maps[k];
    char line[160];
    std::snprintf(line, sizeof line, "  map %zu  %d x %d  cells %lld  first %d  last %d\n", k + 1,
                  m.area.width, m.area.height, static_cast<long long>(m.count), m.first, m.last);
    t += line;
    total += m.count;
  }
  t += "  all maps: " + std::to_string(total) + " numbered pixels\n\n";

  t += "Sources and methods per variable:\n";
  for (const auto& [name, lines] : info.variables) {
    std::string heading = name;
    // Finds the variable's number from its name, since the number gives both the file and the
    // stored unit: 3 becomes "PVB3.PVB, tenths of mm". The loop includes kMonthlyVariables for the
    // elevation, and a name that matches no variable keeps its bare heading.
    for (int v = 0; v <= kMonthlyVariables; ++v) {
      if (VariableName(v) != name) continue;
      heading += " (PVB" + std::to_string(v) + ".PVB, " +
                 (v == kMonthlyVariables ? std::string("whole metres") : kStored[v]) + ")";
    }
    t += "  " + heading + ":\n";
    for (const std::string& l : lines) t += "    - " + l + "\n";
  }
  t += "\nSource files (md5):\n";
  for (const auto& [file, md5] : checksums) t += "  " + md5 + "  " + file + "\n";
  if (!info.methods.empty()) {
    t += "\nMethods:\n";
    for (const std::string& m : info.methods) t += "  - " + m + "\n";
  }
  t += "  - stored values rounded half to even (tenths; whole metres for the elevation)\n";

  t += "\nRanges of the stored values (all land cells, all months):\n";
  for (int v = 0; v < kMonthlyVariables; ++v) {
    const auto [lo, hi] = std::minmax_element(grid.monthly[v].begin(), grid.monthly[v].end());
    // An empty grid yields end iterators, which must not be dereferenced below.
    if (lo == grid.monthly[v].end()) continue;
    char line[128];
    // Stored values are tenths, so -125 prints as -12.5; the elevation further down is in whole
    // metres and is printed undivided.
    std::snprintf(line, sizeof line, "  %-5s %8.1f to %7.1f %s\n",
                  std::string(VariableName(v)).c_str(), *lo / 10.0, *hi / 10.0, kUnits[v]);
    t += line;
  }
  if (!grid.elevation.empty()) {
    const auto [lo, hi] = std::minmax_element(grid.elevation.begin(), grid.elevation.end());
    char line[128];
    std::snprintf(line, sizeof line, "  %-5s %8d to %7d m\n", "Elev", *lo, *hi);
    t += line;
  }

  t += "\nTmin > Tmax in a month, both set to their mean: " +
       std::to_string(info.tminAboveTmaxCells) + " cells (" +
       std::to_string(info.tminAboveTmaxMonths) + " cell-months)\n";

  t += "\nCross-validation (leave one block out: each block predicted from its neighbours "
       "alone; pairs in crossval.tsv):\n";
  if (info.rmse.empty()) t += "  not applicable: no value is interpolated from the blocks\n";
  for (const auto& entry : info.rmse) {
    // A plain reference rather than a structured binding, because the lambda below captures name
    // and C++17 does not allow that for a binding.
    const std::string& name = entry.first;
    const double rmse = entry.second;
    const size_t n = static_cast<size_t>(
        std::count_if(info.crossval.begin(), info.crossval.end(),
                      [&name](const CrossValPair& p) { return p.variable == name; }));
    // RH is the one name given in %; any other name in the list is printed as a temperature.
    t += "  " + name + " RMSE " + Format("%.3f", rmse) + (name == "RH" ? " %" : " °C") + " (" +
         std::to_string(n) + " block-months)\n";
  }
  return t;
}

std::string CrossValText(const std::vector<CrossValPair>& pairs) {
  std::string t = "key\tlat\tlon\tvariable\tmonth\tpredicted\tcru\n";
  char line[160];
  for (const CrossValPair& p : pairs) {
    std::snprintf(line, sizeof line, "%s\t%.3f\t%.3f\t%s\t%d\t%.2f\t%.2f\n", p.key.c_str(), p.lat,
                  p.lon, p.variable.c_str(), p.month, p.predicted, p.observed);
    t += line;
  }
  return t;
}

}  // namespace pluvo::datagen
