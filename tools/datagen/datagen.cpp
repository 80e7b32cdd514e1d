/*
 * Runs the build from the source files to the two output folders. The chosen route fills one
 * climate grid and a build description; the grid's land flags then give the cell numbering, which
 * both the data files and the region maps use, so that a pixel's number finds its own records.
 * Output goes into staged folders, which are committed at the end. Errors travel as exceptions
 * through the whole run, so a failed step skips everything after it.
 */
#include "datagen.h"

#include <algorithm>
#include <fstream>
#include <functional>

#include "block_methods.h"
#include "builds.h"
#include "checksum.h"
#include "data_files.h"
#include "errors.h"
#include "parallel.h"
#include "pictures.h"
#include "progress.h"
#include "provenance.h"
#include "raster_file.h"
#include "staging.h"

namespace pluvo::datagen {

namespace {

// The IDW used for every element carried from the blocks.
constexpr IdwParams kIdw{8, 2.0};

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) throw DataError(path + ": cannot be written");
}

}  // namespace

// These names go to Commit, so a file added to or dropped from the data part of RunDataGen needs
// the same change here.
std::vector<std::string> DataFolderFiles() {
  std::vector<std::string> names;
  for (int f = 0; f <= kMonthlyVariables; ++f) names.push_back(DataFileName(f));
  names.push_back("provenance.txt");
  names.push_back("crossval.tsv");
  return names;
}

// Must match the pictures saved in RunDataGen: seven region maps, three base pictures, three
// strips, three swatches and the icon, 17 in all.
std::vector<std::string> ResourceFolderFiles() {
  std::vector<std::string> names;
  for (int k = 1; k <= 7; ++k) names.push_back("region" + std::to_string(k) + ".bmp");
  for (const char* n : {"worldmap.bmp", "zoombase.bmp", "mapbase.bmp"}) names.push_back(n);
  for (int k = 1; k <= 3; ++k) names.push_back("strip" + std::to_string(k) + ".bmp");
  for (int k = 1; k <= 3; ++k) names.push_back("swatch" + std::to_string(k) + ".bmp");
  names.push_back("icon.bmp");
  return names;
}

BuildSummary RunDataGen(const Options& options, std::ostream* out) {
  Progress progress(out);
  if (options.data.empty()) throw DataError("no data folder given (--data)");
  if (options.resources.empty()) throw DataError("no resource folder given (--resources)");
  // Keeps the thread count between 1 and 8, so 0 or a negative option still gives one thread.
  const int threads = std::clamp(options.threads, 1, 8);
  const SourcePlan plan = PlanSources(options);
  const GridLayout layout = StandardLayout();

  BuildInfo info;
  ClimateGrid grid;
  if (plan.cru10) {
    grid = BuildFromCru10(plan, layout, threads, progress, info);
  } else {
    // GDAL is set up just for this route, and before the sources are read.
    InitGdal();
    grid = BuildFromSources(plan, layout, kIdw, threads, progress, info);
  }
  // Needed on both routes, and before the provenance text is made from info.
  DescribeIrradiation(info);

  const Numbering numbering = NumberCells(layout, grid.LandFlags());
  {
    std::string counts;
    for (size_t k = 0; k < numbering.maps.size(); ++k)
      counts += (k ? ", " : "") + std::to_string(numbering.maps[k].count);
    progress.Say("numbered the maps: " + counts + " cells; highest cell number " +
                 std::to_string(numbering.highest));
  }

  progress.Say("checksums of the source files");
  // Sized beforehand so that each task writes its own element: no lock is needed and the order
  // stays that of info.files.
  std::vector<std::pair<std::string, std::string>> checksums(info.files.size());
  std::vector<std::function<void()>> tasks;
  // The index is captured by value because the loop goes on changing it before the tasks run; the
  // rest is captured by reference and must outlive RunTasks.
  for (size_t i = 0; i < info.files.size(); ++i)
    tasks.push_back([&, i] { checksums[i] = {info.files[i], Md5OfFile(info.files[i])}; });
  RunTasks(tasks, threads);

  StagedFolder data(options.data);
  progress.Say("writing the data files into " + data.path().string());
  WriteDataFiles(data.path().string(), numbering, grid);
  WriteText(data.file("provenance.txt"), ProvenanceText(info, numbering, grid, checksums));
  WriteText(data.file("crossval.tsv"), CrossValText(info.crossval));

  StagedFolder resources(options.resources);
  progress.Say("drawing the pictures into " + resources.path().string());
  // File names count from 1, so region1.bmp is the layout's first region.
  for (size_t k = 0; k < numbering.maps.size(); ++k)
    SaveBmp(RegionMapImage(numbering.maps[k]),
            resources.file("region" + std::to_string(k + 1) + ".bmp"));
  const std::vector<uint8_t> land = grid.LandFlags();
  // MapBase takes values for the whole grid, so the land cells' elevations are spread out over it;
  // sea cells stay 0.
  std::vector<int16_t> elevation(land.size(), 0);
  for (int64_t c = 0; c < grid.size(); ++c) elevation[grid.cells[c]] = grid.elevation[c];
  SaveBmp(WorldMap(land), resources.file("worldmap.bmp"));
  SaveBmp(MapBase(land, elevation), resources.file("mapbase.bmp"));
  SaveBmp(ZoomBackground(), resources.file("zoombase.bmp"));
  for (int n = 1; n <= 3; ++n) {
    SaveBmp(ColourStrip(n), resources.file("strip" + std::to_string(n) + ".bmp"));
    SaveBmp(Swatch(n), resources.file("swatch" + std::to_string(n) + ".bmp"));
  }
  SaveBmp(Icon(), resources.file("icon.bmp"));

  // Both commits wait until every file of both folders is written, so an exception in any earlier
  // step leaves neither folder committed.
  data.Commit(DataFolderFiles());
  resources.Commit(ResourceFolderFiles());

  BuildSummary summary;
  summary.numbering = numbering;
  summary.landCells = grid.size();
  summary.seconds = progress.Seconds();
  progress.Say("done: " + std::to_string(summary.landCells) + " land cells into " + options.data +
               " and " + options.resources);
  return summary;
}

}  // namespace pluvo::datagen
