#pragma once
// Which source each variable comes from: the finest present, in the order
// of preference CRU CL 2.0 10' (when --cru names a folder), then the
// folders of the source directory. A variable without any source stops the
// build with a message naming the variable and the sources looked for.
#include <string>
#include <vector>

namespace pluvo::datagen {

struct Options {
  std::string sources;    // folder of the public sources (worldclim..., cru-cl2-2deg, ...)
  std::string cru;        // folder of grid_10min_*.dat.gz, or empty
  std::string etopo;      // ETOPO5 netCDF file
  std::string data;       // output folder of PVB0.PVB .. PVB9.PVB, provenance.txt, crossval.tsv
  std::string resources;  // output folder of the pictures
  int threads = 8;
};

// Default locations: the sources beside the repository, ETOPO5 of Debian's
// ferret-datasets.
std::string DefaultSourcesDir();
std::string DefaultEtopoFile();

// The sources found, by kind.
struct SourcePlan {
  bool cru10 = false;  // all variables from the CRU 10' files
  std::string cruDir;
  bool tmin10 = false;                            // WorldClim 2.1 10' Tmin
  bool tmax10 = false;                            // WorldClim 1.4 10' Tmax
  bool blocks = false;                            // CRU CL 2.0 2° block table
  bool cmap = false;                              // CMAP 2.5° precipitation
  std::vector<std::string> tminFiles, tmaxFiles;  // January first
  std::string blocksFile, cmapFile, etopoFile;
};

// The CRU 10' elements, in the order tmp, dtr, reh, pre, wnd, sunp, elv.
const std::vector<std::string>& Cru10Elements();

// Finds the sources, checks that every variable has one and that every file
// of a source found is there; throws a DataError otherwise.
SourcePlan PlanSources(const Options& options);

}  // namespace pluvo::datagen
