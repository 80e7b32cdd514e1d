#pragma once
// Monthly means of a plausible subtropical cell, for the benchmarks of the
// hourly models and the graphs.
#include "location/monthly_means.h"

namespace pluvo::bench {

inline MonthlyMeans TypicalMeans() {
  MonthlyMeans means;
  for (int m = 1; m <= 12; ++m) {
    means.TminM[m] = 12.0f + static_cast<float>(m % 6);
    means.TmaxM[m] = means.TminM[m] + 10.0f;
    means.RHM[m] = 60.0f + static_cast<float>(m);
    means.IRGM[m] = static_cast<int16_t>(140 + 3 * m);
    means.IRDM[m] = static_cast<int16_t>(60 + m);
  }
  means.HasCell = true;
  return means;
}

}  // namespace pluvo::bench
