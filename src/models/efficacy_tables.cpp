/*
 * Loads the constants with which HourIlluminance turns irradiance into illuminance; they must be
 * filled before it runs, since the tables start as zeros.
 */
#include "models/efficacy_tables.h"

namespace pluvo {

// Perez R., Ineichen P., Seals R., Michalsky J., Stewart R. (1990): Modeling
// daylight availability and irradiance components from direct and global
// irradiance. Solar Energy 44(5), 271-289.
void FillEfficacyTables(EfficacyTables& tables) {
  // Must stay ascending, because ClearnessBin takes the first bound not below epsilon: 1.1 exceeds
  // 1.065 but not 1.23, giving bin 2. Element 0 is never compared.
  tables.ClearnessBound = {0.0f, 1.065f, 1.23f, 1.5f, 1.95f, 2.8f, 4.5f, 6.2f};
  // Row 0 and column 0 are padding, so bin and coefficient numbers index directly.
  tables.GlobalEfficacyCoef = {{
      {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
      {0.0f, 96.62513f, -0.4702617f, 11.500965f, -9.15551f},
      {0.0f, 107.53712f, 0.7866356f, 1.7899069f, -1.1892307f},
      {0.0f, 98.7277f, 0.6971843f, 4.404579f, -6.948342f},
      {0.0f, 92.72097f, 0.5590546f, 8.357873f, -8.3062845f},
      {0.0f, 86.72665f, 0.97625f, 7.103288f, -10.936106f},
      {0.0f, 88.35162f, 1.3891286f, 6.064108f, -7.5966858f},
      {0.0f, 78.62396f, 1.4699236f, 4.930541f, -11.3703391f},
      {0.0f, 99.64518f, 1.8569185f, -4.4554996f, -3.1464722f},
  }};
  // Read with the same bin as the global table, so both need matching row order.
  tables.DiffuseEfficacyCoef = {{
      {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
      {0.0f, 97.23751f, -0.4597402f, 11.996211f, -8.9149195f},
      {0.0f, 107.21294f, 1.1508313f, 0.5840355f, -3.9489905f},
      {0.0f, 104.96604f, 2.9604528f, -5.5334007f, -8.7792705f},
      {0.0f, 102.39447f, 5.588978f, -13.9510061f, -13.905183f},
      {0.0f, 100.71f, 5.94f, -22.75f, -23.74f},
      {0.0f, 106.42f, 3.83f, -36.15f, -28.83f},
      {0.0f, 141.88f, 1.9f, -53.24f, -14.03f},
      {0.0f, 152.23f, 0.35f, -45.27f, -7.98f},
  }};
}

}  // namespace pluvo
