#pragma once
// The two ways to the data: from the CRU CL 2.0 10' files themselves, or
// from the public sources of the sources folder (WorldClim 10' temperatures
// with the CRU 2° blocks by the delta method, the other elements from the
// blocks, ETOPO5 elevations).
#include "block_methods.h"
#include "build_info.h"
#include "climate_grid.h"
#include "grid.h"
#include "progress.h"
#include "sources.h"

namespace pluvo::datagen {

ClimateGrid BuildFromCru10(const SourcePlan& plan, const GridLayout& layout, int threads,
                           Progress& progress, BuildInfo& info);

ClimateGrid BuildFromSources(const SourcePlan& plan, const GridLayout& layout, IdwParams idw,
                             int threads, Progress& progress, BuildInfo& info);

// The irradiation of a land cell's twelve months from its relative
// sunshine (stored tenths of %), written to the IRG, IRB and IRD arrays.
void StoreIrradiation(ClimateGrid& grid, int64_t cell);

// Checks that a value of a source lies in the range the variable can take.
void CheckRange(double value, double low, double high, const std::string& file,
                const std::string& what);

}  // namespace pluvo::datagen
