/*
 * Decides which input files a build reads and checks that they are present before any is opened.
 * PlanSources either takes everything from the --cru folder or looks through the sources folder
 * kind by kind. Variables without a source are gathered into one error, and only when there are
 * none are the individual files of the monthly sets checked.
 */
#include "sources.h"

#include <cstdio>
#include <filesystem>

#include "errors.h"

namespace fs = std::filesystem;

namespace pluvo::datagen {

namespace {

std::string Join(const fs::path& dir, const std::string& name) { return (dir / name).string(); }

void RequireFiles(const std::vector<std::string>& files) {
  for (const std::string& f : files)
    if (!fs::is_regular_file(f)) throw DataError(f + ": file is missing");
}

// One line for a variable without a source: the variable and where it was
// looked for.
std::string NoSource(const std::string& variable, const std::vector<std::string>& looked) {
  // For Rain with two places a and b this gives "Rain: no source found; looked for a; b".
  std::string msg = variable + ": no source found; looked for";
  for (size_t i = 0; i < looked.size(); ++i) msg += (i ? "; " : " ") + looked[i];
  return msg;
}

}  // namespace

std::string DefaultSourcesDir() {
  // The ".." is resolved in the text alone, without reading the disk: /x/repo/../shared/data
  // becomes /x/shared/data.
  return (fs::path(PLUVO_SOURCE_DIR) / ".." / "shared" / "data").lexically_normal().string();
}

std::string DefaultEtopoFile() { return "/usr/share/ferret-vis/data/etopo5.cdf"; }

const std::vector<std::string>& Cru10Elements() {
  // Built once, at the first call, so the reference returned stays valid for the rest of the run.
  static const std::vector<std::string> kElements = {"tmp", "dtr",  "reh", "pre",
                                                     "wnd", "sunp", "elv"};
  return kElements;
}

SourcePlan PlanSources(const Options& options) {
  SourcePlan plan;
  // A --cru folder settles the whole plan: the sources folder is not looked at, and the remaining
  // fields keep their defaults.
  if (!options.cru.empty()) {
    if (!fs::is_directory(options.cru))
      throw DataError(options.cru + ": the folder given with --cru does not exist");
    plan.cru10 = true;
    plan.cruDir = options.cru;
    std::vector<std::string> files;
    for (const std::string& e : Cru10Elements())
      files.push_back(Join(options.cru, "grid_10min_" + e + ".dat.gz"));
    RequireFiles(files);
    return plan;
  }

  const fs::path src(options.sources);
  if (!fs::is_directory(src))
    throw DataError(options.sources +
                    ": the sources folder does not exist (give it with --sources, or the CRU "
                    "CL 2.0 10' files with --cru)");
  const fs::path tminDir = src / "worldclim21-tmin-10m";
  const fs::path tmaxDir = src / "worldclim14-tmax-10m";
  const fs::path blocks = src / "cru-cl2-2deg" / "cru_cl2_2deg.tsv";
  const fs::path cmap = src / "cmap-precip-ltm-2.5deg" / "precip.mon.ltm.nc";
  // These flags say only that the folder or file exists; whether all twelve months are in a folder
  // is checked at the end.
  plan.tmin10 = fs::is_directory(tminDir);
  plan.tmax10 = fs::is_directory(tmaxDir);
  plan.blocks = fs::exists(blocks);
  plan.cmap = fs::exists(cmap);
  plan.blocksFile = blocks.string();
  plan.cmapFile = cmap.string();
  plan.etopoFile = options.etopo.empty() ? DefaultEtopoFile() : options.etopo;
  // The two sets name their months differently: March is wc2.1_10m_tmin_03.tif but tmax3.bil. The
  // lists are filled even if a folder is absent.
  for (int m = 1; m <= 12; ++m) {
    char name[32];
    std::snprintf(name, sizeof name, "wc2.1_10m_tmin_%02d.tif", m);
    plan.tminFiles.push_back(Join(tminDir, name));
    plan.tmaxFiles.push_back(Join(tmaxDir, "tmax" + std::to_string(m) + ".bil"));
  }

  const std::string cru10 = "the CRU CL 2.0 10' files (none given with --cru)";
  const std::string blockTable = plan.blocksFile + " (CRU CL 2.0 2° blocks)";
  // The land mask needs both 10' temperatures.
  std::vector<std::string> missing;
  if (!plan.tmin10)
    missing.push_back(NoSource("Tmin (a 10' source, which also gives the land mask)",
                               {cru10, tminDir.string() + "/ (WorldClim 2.1 10' Tmin)"}));
  if (!plan.tmax10)
    missing.push_back(NoSource("Tmax (a 10' source, which also gives the land mask)",
                               {cru10, tmaxDir.string() + "/ (WorldClim 1.4 10' Tmax)"}));
  if (!plan.blocks) {
    for (const char* v : {"RH", "Wind", "RS"}) missing.push_back(NoSource(v, {cru10, blockTable}));
  }
  // Rain has two possible sources, so it is missing only when both are absent, whereas RH, Wind
  // and RS depend on the block table alone.
  if (!plan.blocks && !plan.cmap)
    missing.push_back(NoSource("Rain", {cru10, blockTable, plan.cmapFile + " (CMAP 2.5°)"}));
  if (!fs::is_regular_file(plan.etopoFile))
    missing.push_back(
        NoSource("Elev", {cru10, plan.etopoFile + " (ETOPO5, Debian package ferret-datasets)"}));
  // Thrown once with all the lines, so the user sees every gap in a single run.
  if (!missing.empty()) {
    std::string msg;
    for (const std::string& line : missing) msg += line + "\n";
    msg +=
        "Put the sources there, point --sources at a folder holding them, or --cru at a folder "
        "holding the CRU CL 2.0 10' files grid_10min_*.dat.gz";
    throw DataError(msg);
  }

  // Reached only with both folders present, so a failure here means an incomplete set, and the
  // first absent file is named.
  RequireFiles(plan.tminFiles);
  RequireFiles(plan.tmaxFiles);
  // A .bil holds bare pixels and its layout is in the header beside it: dropping the last 4
  // characters turns tmax3.bil into tmax3.hdr.
  for (const std::string& bil : plan.tmaxFiles)
    RequireFiles({bil.substr(0, bil.size() - 4) + ".hdr"});
  return plan;
}

}  // namespace pluvo::datagen
