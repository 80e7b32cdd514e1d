#pragma once
// Bins and coefficients of the luminous-efficacy model of Perez et al. (1990).
#include <array>

namespace pluvo {

struct EfficacyTables {
  // Upper bound of sky-clearness bins 1 to 7; bin 8 holds every larger value.
  std::array<float, 8> ClearnessBound{};
  // Coefficients a, b, c, d (index 1 to 4) of bins 1 to 8, lm/W.
  std::array<std::array<float, 5>, 9> GlobalEfficacyCoef{};
  std::array<std::array<float, 5>, 9> DiffuseEfficacyCoef{};
};

// Fills the constant tables; done once at start-up.
void FillEfficacyTables(EfficacyTables& tables);

}  // namespace pluvo
