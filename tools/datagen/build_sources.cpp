// The build from the public sources: WorldClim 10' temperatures brought to
// the CRU 1961-1990 level by the delta method, humidity, sunshine, wind and
// precipitation from the CRU 2° blocks, ETOPO5 elevations.
#include <cmath>
#include <functional>
#include <mutex>

#include "builds.h"
#include "cmap.h"
#include "elevation.h"
#include "errors.h"
#include "irradiation.h"
#include "parallel.h"
#include "platform/rounding.h"
#include "raster_file.h"

namespace pluvo::datagen {

namespace {

// The cell size in degrees.
constexpr double kTenMinutes = 1.0 / 6.0;

// Twelve monthly grids of kGridCols x kGridRows, °C.
using MonthGrids = std::vector<std::vector<float>>;

// NaN marks a cell without data and is passed over here, since CheckRange would reject it.
void CheckValues(const Raster& r, double low, double high, const std::string& what) {
  for (size_t i = 0; i < r.values.size(); ++i) {
    const float v = r.values[i];
    if (!std::isnan(v)) CheckRange(v, low, high, r.file, what);
  }
}

// WorldClim 2.1 Tmin: 2160 x 1080 GeoTIFF, °C; only the rows down to 60° S are kept.
std::vector<float> ReadTmin(const std::string& file) {
  Raster r = ReadRaster(file, file);
  // The origin and step are checked first because the cut below relies on row 0 lying at 90° N.
  CheckGrid(r, kGridCols, 1080, -180.0, 90.0, kTenMinutes,
            "a 10' grid of 2160 x 1080 cells from 180° W, 90° N");
  // Rows run from north to south, so cutting the tail drops the southernmost ones: 180 rows of
  // 1/6° are the 30° from 60° S to the pole. The index of a cell is then the same as in the Tmax
  // grids.
  r.values.resize(static_cast<size_t>(kGridCols) * kGridRows);
  CheckValues(r, -90, 60, "a minimum temperature (°C)");
  // The values are a member of r, not a local variable, so without std::move the whole grid would
  // be copied.
  return std::move(r.values);
}

// WorldClim 1.4 Tmax: 2160 x 900 ESRI BIL, °C x 10.
std::vector<float> ReadTmax(const std::string& file) {
  Raster r = ReadRaster(file, file);
  CheckGrid(r, kGridCols, kGridRows, -180.0, 90.0, kTenMinutes,
            "a 10' grid of 2160 x 900 cells from 180° W, 90° N");
  // Scaled before the check, whose limits are in °C: 253 becomes 25.3, while the raw number would
  // be refused as above 70. NaN stays NaN.
  for (float& v : r.values) v /= 10.0f;
  CheckValues(r, -90, 70, "a maximum temperature (°C)");
  return std::move(r.values);
}

// ETOPO5: 4320 x 2161 points of 5', row 0 at 90° N, column 0 at 0° E, metres.
std::vector<float> ReadEtopo(const std::string& file) {
  Raster r = ReadRaster(file, file);
  constexpr double kFive = 1.0 / 12.0;
  // The points are cell centres but the grid is described by its outer edges, so the origin lies
  // half a step, 1/24°, west of 0° E and north of 90° N.
  CheckGrid(r, kEtopoCols, kEtopoRows, -kFive / 2, 90.0 + kFive / 2, kFive,
            "a 5' grid of 4320 x 2161 points from 0° E, 90° N");
  // A file that states no units is accepted; the range check below still applies to it.
  if (!r.units.empty() && r.units != "meters" && r.units != "m")
    throw DataError(file + ": ROSE has units \"" + r.units + "\"; meters expected");
  CheckValues(r, -12000, 9000, "an elevation (m)");
  return std::move(r.values);
}

}  // namespace

ClimateGrid BuildFromSources(const SourcePlan& plan, const GridLayout& layout, IdwParams params,
                             int threads, Progress& progress, BuildInfo& info) {
  // Reading: the 24 temperature grids, the block table, CMAP and ETOPO5 at once.
  progress.Say("reading WorldClim Tmin and Tmax (24 grids), the CRU blocks, CMAP and ETOPO5");
  // Both lists get their twelve elements before the tasks start, so each task assigns its own grid
  // and needs no lock.
  MonthGrids tmin(kMonths), tmax(kMonths);
  std::vector<CruBlock> blocks;
  std::vector<RegularGrid> cmap;
  std::vector<float> etopo;
  std::vector<std::function<void()>> tasks;
  for (int m = 0; m < kMonths; ++m) {
    tasks.push_back([&, m] { tmin[m] = ReadTmin(plan.tminFiles[m]); });
    tasks.push_back([&, m] { tmax[m] = ReadTmax(plan.tmaxFiles[m]); });
  }
  tasks.push_back([&] { blocks = ReadCruBlocks(plan.blocksFile); });
  // Without the option cmap stays empty, so later code must test plan.cmap before indexing it.
  if (plan.cmap) tasks.push_back([&] { cmap = ReadCmap(plan.cmapFile); });
  tasks.push_back([&] { etopo = ReadEtopo(plan.etopoFile); });
  // The tasks hold references to the locals above, and everything below needs their results, so
  // all of them have to finish here.
  RunTasks(tasks, threads);

  // Land: both temperatures in every month, in the rows and maps the data covers.
  std::vector<uint8_t> land(static_cast<size_t>(kGridCols) * kGridRows, 0);
  for (int row = kFirstDataRow; row <= kLastDataRow; ++row) {
    for (int col = 0; col < kGridCols; ++col) {
      if (!Covered(layout, row, col)) continue;
      const size_t g = static_cast<size_t>(row) * kGridCols + col;
      // A single missing month drops the cell. The temperatures taken over below are therefore
      // free of NaN, which the comparison of Tmin with Tmax relies on.
      bool all = true;
      for (int m = 0; m < kMonths && all; ++m)
        all = !std::isnan(tmin[m][g]) && !std::isnan(tmax[m][g]);
      land[g] = all ? 1 : 0;
    }
  }
  ClimateGrid grid;
  // From here on c numbers the land cells, and grid.cells[c] gives the place in the full grid, row
  // * kGridCols + col.
  grid.SetLand(kGridCols, kGridRows, land);
  const int64_t n = grid.size();
  progress.Say("land mask: " + std::to_string(n) + " cells with both WorldClim temperatures");
  if (n == 0) throw DataError("the WorldClim temperatures give no land cell");
  info.landMask =
      "cells with both WorldClim temperatures in all twelve months, rows centred from 83°35' N "
      "to 59°05' S, within the seven maps";

  // The cells' 10' temperatures and their blocks.
  std::vector<Monthly> t10min(n), t10max(n);
  std::vector<int> cellBlock(n, -1);
  // A lookup from 2° position to block index, so that finding a cell's block takes one step and no
  // search. Positions without a block stay -1.
  std::vector<int> blockAt(kBlockRows * kBlockCols, -1);
  for (size_t b = 0; b < blocks.size(); ++b)
    blockAt[BlockRow(blocks[b].centreLat) * kBlockCols + BlockCol(blocks[b].centreLon)] =
        static_cast<int>(b);
  for (int64_t c = 0; c < n; ++c) {
    const size_t g = static_cast<size_t>(grid.cells[c]);
    for (int m = 0; m < kMonths; ++m) {
      t10min[c][m] = tmin[m][g];
      t10max[c][m] = tmax[m][g];
    }
    const double lat = RowLat(grid.cells[c] / kGridCols), lon = ColLon(grid.cells[c] % kGridCols);
    // The cell's centre decides its block. The result is -1 where the table has no block, and
    // BlockMeans then ignores the cell.
    cellBlock[c] = blockAt[BlockRow(lat) * kBlockCols + BlockCol(lon)];
  }
  // Swapping with an empty temporary frees the memory, which clear() would keep. The 24 grids of
  // 2160 x 900 floats take about 187 MB and are not used again.
  MonthGrids().swap(tmin);
  MonthGrids().swap(tmax);

  // The delta method: per block and month, CRU minus the 10' mean over the block's cells.
  // A cell-month where the two 10' sources contradict each other (Tmin above
  // Tmax: WorldClim 2.1 gives coasts of the polar seas near-freezing winter
  // minima) is left out of both means, lest its error spread to the
  // neighbouring cells through the deltas.
  std::vector<Monthly> agreeMin = t10min, agreeMax = t10max;
  int64_t contradicting = 0;
  for (int64_t c = 0; c < n; ++c) {
    for (int m = 0; m < kMonths; ++m) {
      if (t10min[c][m] <= t10max[c][m]) continue;
      // Both are blanked together, so the two means of a block rest on the same cell-months.
      agreeMin[c][m] = agreeMax[c][m] = std::nan("");
      ++contradicting;
    }
  }
  const size_t nb = blocks.size();
  std::vector<Monthly> cruTmin(nb), cruTmax(nb), dMin(nb), dMax(nb), reh(nb), pre(nb), wnd(nb),
      sunp(nb);
  std::vector<int> count;
  const std::vector<Monthly> meanMin = BlockMeans(nb, cellBlock, agreeMin, count);
  // count is overwritten by this call, but with the same numbers: the two fields have NaN in the
  // same places.
  const std::vector<Monthly> meanMax = BlockMeans(nb, cellBlock, agreeMax, count);
  std::vector<int> withCells, all;
  for (size_t b = 0; b < nb; ++b) {
    const CruBlock& k = blocks[b];
    for (int m = 0; m < kMonths; ++m) {
      // As in the other build, a mean of 10 with a range of 8 gives 6 and 14.
      cruTmin[b][m] = k.tmean[m] - k.dtr[m] / 2;
      cruTmax[b][m] = k.tmean[m] + k.dtr[m] / 2;
      // With a CRU value of 6.0 and a 10' mean of 7.2 the delta is -1.2. A month without a mean
      // gives a NaN delta, which Combine leaves out.
      dMin[b][m] = cruTmin[b][m] - meanMin[b][m];
      dMax[b][m] = cruTmax[b][m] - meanMax[b][m];
    }
    reh[b] = k.reh;
    pre[b] = k.pre;
    wnd[b] = k.wnd;
    sunp[b] = k.sunp;
    all.push_back(static_cast<int>(b));
    // A block without a usable cell has no delta in any month. As a member it would take one of
    // the places among the nearest neighbours and add nothing.
    if (count[b] > 0) withCells.push_back(static_cast<int>(b));
  }
  if (withCells.empty())
    throw DataError(plan.blocksFile + ": no block holds a WorldClim land cell");
  // Two searches over different members: deltas exist only where a block has cells, while the CRU
  // elements are there for every block.
  const BlockIdw deltaIdw(blocks, withCells, params);
  const BlockIdw blockIdw(blocks, all, params);
  int64_t blocklessCells = 0;
  for (int b : cellBlock) blocklessCells += b < 0 ? 1 : 0;
  progress.Say(std::to_string(nb) + " CRU blocks, " + std::to_string(withCells.size()) +
               " of them with WorldClim land cells; " + std::to_string(blocklessCells) +
               " land cells lie in no block");

  // Every cell: deltas and block elements by IDW, CMAP where no block, ETOPO5.
  progress.Say("interpolating to the land cells (" + std::to_string(threads) + " threads)");
  std::mutex countMutex;
  // Cell results go to separate slots. The counters are kept per range and added to info at the
  // end, so the lock is taken once per range and not once per cell.
  ParallelFor(n, threads, [&](int64_t begin, int64_t end) {
    std::vector<BlockIdw::Weight> w;
    int64_t swappedCells = 0, swappedMonths = 0, cmapCells = 0, seaCells = 0;
    for (int64_t c = begin; c < end; ++c) {
      const int row = grid.cells[c] / kGridCols, col = grid.cells[c] % kGridCols;
      const double lat = RowLat(row), lon = ColLon(col);
      // One search gives the weights for both delta fields; -1 leaves no block out, unlike in the
      // cross-validation.
      deltaIdw.Weights(lat, lon, -1, w);
      Monthly lowD = Combine(w, dMin), highD = Combine(w, dMax);
      // A delta of 0 keeps the cell's own 10' temperature for that month, where NaN would spoil
      // the stored value.
      for (int m = 0; m < kMonths; ++m) {
        // None of the nearest blocks has a 10' mean that month: no delta.
        if (std::isnan(lowD[m])) lowD[m] = 0;
        if (std::isnan(highD[m])) highD[m] = 0;
      }
      blockIdw.Weights(lat, lon, -1, w);
      const Monthly rh = Combine(w, reh), wind = Combine(w, wnd), sun = Combine(w, sunp);
      Monthly rain = Combine(w, pre);
      // CMAP replaces the precipitation alone. Humidity, wind and sunshine of such a cell still
      // come from the nearest blocks, however far away they are.
      if (plan.cmap && cellBlock[c] < 0) {
        for (int m = 0; m < kMonths; ++m) rain[m] = Bilinear(cmap[m], lat, lon);
        ++cmapCells;
      }
      bool swapped = false;
      for (int m = 0; m < kMonths; ++m) {
        // The two deltas differ, so they can push the temperatures past each other: -2.0 + 1.5 =
        // -0.5 for the minimum and -1.0 + 0.1 = -0.9 for the maximum are both stored as -0.7.
        double lo = t10min[c][m] + lowD[m], hi = t10max[c][m] + highD[m];
        if (lo > hi) {
          lo = hi = (lo + hi) / 2;
          ++swappedMonths;
          swapped = true;
        }
        // Months of a cell lie side by side: cell 5, month index 2 is element 62.
        const size_t i = static_cast<size_t>(c) * kMonths + m;
        grid.monthly[kTmin][i] = ToTenths(lo, VariableName(kTmin));
        grid.monthly[kTmax][i] = ToTenths(hi, VariableName(kTmax));
        grid.monthly[kRH][i] = ToTenths(rh[m], VariableName(kRH));
        grid.monthly[kRain][i] = ToTenths(rain[m], VariableName(kRain));
        grid.monthly[kWind][i] = ToTenths(wind[m], VariableName(kWind));
        grid.monthly[kRS][i] = ToTenths(sun[m], VariableName(kRS));
      }
      // Counts the cell once, however many of its months were averaged.
      swappedCells += swapped ? 1 : 0;
      const double elev = EtopoCellElevation(etopo, row, col);
      // NaN means that the points gave no elevation to use; the cell is then stored as 0 m and
      // counted for the provenance text.
      if (std::isnan(elev)) ++seaCells;
      grid.elevation[c] = std::isnan(elev) ? 0 : pluvo::CInt(elev);
      // Has to follow the month loop, which stores the sunshine it reads.
      StoreIrradiation(grid, c);
    }
    std::lock_guard lock(countMutex);
    info.tminAboveTmaxCells += swappedCells;
    info.tminAboveTmaxMonths += swappedMonths;
    info.cmapCells += cmapCells;
    info.seaLevelCells += seaCells;
  });

  // Leave-one-block-out check of the delta method and of the block IDW.
  progress.Say("cross-validating (leave one block out)");
  // Runs one variable through the check, keeping both the single pairs and their error. An empty
  // base stands for 0.
  const auto check = [&](const char* name, const BlockIdw& idw, const std::vector<Monthly>& values,
                         const std::vector<Monthly>& base, const std::vector<Monthly>& observed) {
    const auto pairs = CrossValidate(blocks, idw, values, base, observed, name);
    info.rmse.emplace_back(name, Rmse(pairs));
    info.crossval.insert(info.crossval.end(), pairs.begin(), pairs.end());
  };
  // The prediction is the block's own 10' mean plus the delta of its neighbours, set against the
  // CRU value. With its own delta the block would reproduce that value exactly, so it must be left
  // out.
  check("Tmin", deltaIdw, dMin, meanMin, cruTmin);
  check("Tmax", deltaIdw, dMax, meanMax, cruTmax);
  // The same field serves as values and as observed. That is still a real test because each block
  // is predicted from the others.
  check("RH", blockIdw, reh, {}, reh);

  // Provenance.
  const std::string idwText = "inverse-distance weighting of the " +
                              std::to_string(params.neighbours) +
                              " nearest blocks' land centroids, weight 1/d^" +
                              std::to_string(static_cast<int>(params.power)) +
                              ", d the great-circle distance (haversine, R = 6371 km)";
  const std::string cruBlocks =
      "CRU CL 2.0 (New, Lister, Hulme and Makin 2002, Climate Research 21:1-25), 1961-1990, "
      "2° blocks of its 10' land cells (" +
      std::to_string(nb) + " blocks), " + plan.blocksFile;
  const std::string delta =
      "delta method: T = T10'(cell) + D(cell); per block and month D = CRU value (Tmin, Tmax = "
      "tmean -/+ dtr/2) minus the mean of the 10' source over the block's land cells (" +
      std::to_string(withCells.size()) +
      " blocks with cells), leaving out the cell-months where the two 10' sources contradict "
      "each other (WorldClim Tmin above WorldClim Tmax: " +
      std::to_string(contradicting) + " cell-months); D carried to the cell by " + idwText;
  info.Describe("Tmin", {"WorldClim 2.1 (Fick and Hijmans 2017, Int. J. Climatology "
                         "37:4302-4315), 1970-2000, 10' GeoTIFF, °C: spatial detail",
                         cruBlocks + ": level", delta});
  info.Describe("Tmax", {"WorldClim 1.4 release 3 (Hijmans, Cameron, Parra, Jones and Jarvis "
                         "2005, Int. J. Climatology 25:1965-1978), 1950-2000, 10' ESRI BIL, "
                         "°C x 10: spatial detail",
                         cruBlocks + ": level", delta});
  info.Describe("RH", {cruBlocks + ", relative humidity %", idwText});
  std::vector<std::string> rainLines = {cruBlocks + ", precipitation mm per month", idwText};
  // The counts quoted in these texts are final only after the parallel loop, so the descriptions
  // have to be written after it.
  if (plan.cmap)
    rainLines.push_back(
        "where a cell lies in no block (" + std::to_string(info.cmapCells) +
        " cells): CMAP (Xie and Arkin 1997, Bull. Amer. Meteor. Soc. 78:2539-2558), "
        "1981-2010, 2.5°, mm/day x days of the month, bilinear interpolation to the cell "
        "centre (longitudes wrapping), " +
        plan.cmapFile);
  info.Describe("Rain", rainLines);
  info.Describe("Wind", {cruBlocks + ", wind speed m/s at 10 m", idwText});
  info.Describe("RS", {cruBlocks + ", relative sunshine % of day length", idwText});
  info.Describe("Elev",
                {"ETOPO5 (NOAA NGDC 1988, public domain; Debian package ferret-datasets), "
                 "5' relief ROSE in m, " +
                     plan.etopoFile,
                 "mean of the 5' points inside the cell (centre 1, edges 1/2, corners "
                 "1/4: each point's share of the cell), rounded half to even to whole "
                 "metres",
                 "a land cell is not the sea floor: the mean of its points at or above "
                 "sea level; where it has none, the mean of all its points when that is "
                 "not below -160 m (a depression: Caspian shore, Qattara, Turfan); otherwise "
                 "(a small island or coast ETOPO5 does not resolve) 0 m: " +
                     std::to_string(info.seaLevelCells) + " cells"});
  info.methods.push_back("IDW: " + idwText);
  info.methods.push_back(
      "Tmin > Tmax in a month (sources of different periods): both set to their mean");
  for (const std::string& f : plan.tminFiles) info.files.push_back(f);
  for (const std::string& f : plan.tmaxFiles) info.files.push_back(f);
  info.files.push_back(plan.blocksFile);
  // The file is listed as a source only if a cell took its precipitation from it, while the Rain
  // text above goes by the option alone and may report 0 cells.
  if (plan.cmap && info.cmapCells > 0) info.files.push_back(plan.cmapFile);
  info.files.push_back(plan.etopoFile);
  return grid;
}

}  // namespace pluvo::datagen
