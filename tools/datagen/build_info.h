#pragma once
// What a build used and found, for the provenance file.
#include <cstdint>
#include <string>
#include <vector>

#include "block_methods.h"

namespace pluvo::datagen {

struct BuildInfo {
  // Per variable (Tmin ... IRD, Elev): its source or estimation method.
  std::vector<std::pair<std::string, std::vector<std::string>>> variables;
  std::vector<std::string> files;    // every source file read
  std::vector<std::string> methods;  // interpolation and estimation notes
  std::string landMask;              // where the land cells come from
  int64_t tminAboveTmaxCells = 0;    // cells with a month where Tmin > Tmax was averaged
  int64_t tminAboveTmaxMonths = 0;   // cell-months averaged
  int64_t cmapCells = 0;             // cells whose precipitation came from CMAP
  int64_t seaLevelCells = 0;         // land cells whose ETOPO5 points are all sea: 0 m
  std::vector<CrossValPair> crossval;
  std::vector<std::pair<std::string, double>> rmse;  // per cross-validated variable

  void Describe(const std::string& variable, std::vector<std::string> lines) {
    variables.emplace_back(variable, std::move(lines));
  }
};

}  // namespace pluvo::datagen
