// The hourly models: one month as the hourly table runs them, and the twelve
// months of a year graph.
#include <benchmark/benchmark.h>

#include "typical_means.h"
#include "location/monthly_means.h"
#include "models/efficacy_tables.h"
#include "models/hour_air.h"
#include "models/hour_sun.h"
#include "models/hourly_day.h"
#include "models/solar_tables.h"

namespace {

using namespace pluvo;

// Times HourAir followed by HourSun, for one month and for twelve, on tables and means filled
// before the timed loop starts. Both calls work on the same SolarDay and HourlyDay, which are
// reused from month to month.
constexpr float kLat = -22.083333f;  // the default location

struct Models {
  Models() {
    FillSolarTables(tables);
    FillEfficacyTables(efficacy);
    means = bench::TypicalMeans();
  }
  SolarTables tables;
  EfficacyTables efficacy;
  MonthlyMeans means;
  SolarDay sd;
  HourlyDay day;
};

void BM_OneMonth(benchmark::State& state) {
  Models s;
  for (auto _ : state) {
    HourAir(1, kLat, s.means, s.tables, s.sd, s.day);
    HourSun(1, kLat, s.means, s.tables, s.efficacy, s.sd, s.day);
    benchmark::DoNotOptimize(s.day);
  }
}
BENCHMARK(BM_OneMonth);

void BM_YearGraph(benchmark::State& state) {
  Models s;
  for (auto _ : state) {
    for (int16_t m = 1; m <= 12; ++m) {
      HourAir(m, kLat, s.means, s.tables, s.sd, s.day);
      HourSun(m, kLat, s.means, s.tables, s.efficacy, s.sd, s.day);
      // Inside the month loop, since the next month reuses the same day object and each month's
      // results must count as used.
      benchmark::DoNotOptimize(s.day);
    }
  }
}
BENCHMARK(BM_YearGraph);

}  // namespace

BENCHMARK_MAIN();
