#pragma once
// The whole build: sources to the data folder (PVB0.PVB .. PVB9.PVB,
// provenance.txt, crossval.tsv) and the resource folder (region index maps
// and the stored pictures), both written beside their targets and put in
// place only when complete.
#include <ostream>

#include "grid.h"
#include "sources.h"

namespace pluvo::datagen {

struct BuildSummary {
  Numbering numbering;
  int64_t landCells = 0;
  double seconds = 0;
};

// Throws a DataError naming the file or the variable when a source is
// missing, truncated or malformed; progress lines go to progress (if any).
BuildSummary RunDataGen(const Options& options, std::ostream* progress);

// The names of the files written into the data and resource folders.
std::vector<std::string> DataFolderFiles();
std::vector<std::string> ResourceFolderFiles();

}  // namespace pluvo::datagen
