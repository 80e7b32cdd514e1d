#pragma once
// provenance.txt: each variable's source or estimation method, the source
// files with their checksums, the cell count per map, the ranges of the
// stored values, the Tmin > Tmax count and the cross-validation; and
// crossval.tsv, the leave-one-block-out pairs.
#include <string>
#include <utility>
#include <vector>

#include "build_info.h"
#include "climate_grid.h"
#include "grid.h"

namespace pluvo::datagen {

// checksums: (file, md5) of every source file read.
std::string ProvenanceText(const BuildInfo& info, const Numbering& numbering,
                           const ClimateGrid& grid,
                           const std::vector<std::pair<std::string, std::string>>& checksums);

// Header "key<TAB>lat<TAB>lon<TAB>variable<TAB>month<TAB>predicted<TAB>cru", one line per pair.
std::string CrossValText(const std::vector<CrossValPair>& pairs);

// The estimation of the irradiation, as provenance lines for IRG, IRB, IRD.
void DescribeIrradiation(BuildInfo& info);

}  // namespace pluvo::datagen
