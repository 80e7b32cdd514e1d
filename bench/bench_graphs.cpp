// The hourly graphs as the graph panel draws them: the year matrix (twelve
// months of the models) and then the 2D colour matrix or the 3D bars.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cmath>

#include "typical_means.h"
#include "app/core/name_lists.h"
#include "graphs/draw_graph2d.h"
#include "graphs/draw_graph3d.h"
#include "graphs/year_matrix.h"
#include "location/location.h"
#include "location/monthly_means.h"
#include "models/efficacy_tables.h"
#include "models/hourly_day.h"
#include "models/solar_tables.h"

namespace pluvo {
namespace {

// Strip 3's five hue segments, as the stored strip holds them.
ColorValue Strip3Column(int c) {
  auto lerp = [](int c0, int c1, int from, int to, int col) {
    return static_cast<int>(std::lround(from + (to - from) * double(col - c0) / (c1 - c0)));
  };
  if (c <= 64) return Rgb(0, lerp(1, 64, 1, 255, c), 255);
  if (c <= 126) return Rgb(0, 255, lerp(64, 126, 255, 0, c));
  if (c <= 188) return Rgb(lerp(127, 188, 0, 254, c), 255, 0);
  if (c <= 249) return Rgb(255, lerp(189, 249, 249, 0, c), 0);
  return Rgb(255, 0, lerp(250, 311, 0, 252, c));
}

struct GraphState {
  GraphState() {
    FillSolarTables(tables);
    FillEfficacyTables(efficacy);
    means = bench::TypicalMeans();
    loc.SelLat = loc.CurLat = kDefaultLat;
    loc.SelLon = loc.CurLon = kDefaultLon;
    loc.Elev = 640;
    names.MonthName = {"Animation", "January", "February", "March",     "April",   "May",     "June",
                       "July",      "August",  "September", "October", "November", "December"};
    names.HourVarName = {"Air Temperature [°C]",      "Relative Humidity [%]",    "Vapor Pressure [hPa]",
                         "Global Irradiance [W/m²]",  "Diffuse Irradiance [W/m²]", "Beam Irradiance [W/m²]",
                         "Global Illuminance [kLux]", "Diffuse Illuminance [kLux]"};
    strip3.FilledBox(0, 0, 312 * 15, 13 * 15, Rgb(0, 0, 0));
    for (int c = 1; c <= 311; ++c)
      strip3.Line(static_cast<float>(c * 15), 15, static_cast<float>(c * 15), 12 * 15, Strip3Column(c));
  }
  void Build(int16_t hourVar) {
    BuildYearMatrix(hourVar, monthIdx, loc.CurLat, means, tables, efficacy, sd, day, grid);
  }

  SolarTables tables;
  EfficacyTables efficacy;
  MonthlyMeans means;
  SolarDay sd;
  HourlyDay day;
  Location loc;
  NameLists names;
  YearMatrix grid;
  int16_t monthIdx = 0;
  Canvas picture20{514, 301};
  Canvas strip3{313, 14};
};

// Argument: the hourly variable, 0 (air model only) or 3 (with irradiance).
void BM_Graph2D(benchmark::State& state) {
  GraphState s;
  const auto hourVar = static_cast<int16_t>(state.range(0));
  for (auto _ : state) {
    s.Build(hourVar);
    DrawGraph2D(s.picture20, s.grid, hourVar, s.strip3, s.loc, s.names);
    benchmark::DoNotOptimize(s.picture20.PixelAt(65, 237));
  }
}
BENCHMARK(BM_Graph2D)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_Graph3D(benchmark::State& state) {
  GraphState s;
  const auto hourVar = static_cast<int16_t>(state.range(0));
  for (auto _ : state) {
    s.picture20.Cls();  // as the panel clears the canvas before a 3D drawing
    s.Build(hourVar);
    DrawGraph3D(s.picture20, s.grid, hourVar, s.loc, s.names);
    benchmark::DoNotOptimize(s.picture20.PixelAt(276, 200));
  }
}
BENCHMARK(BM_Graph3D)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

// The year matrix alone, to tell the models' share from the drawing's.
void BM_YearMatrix(benchmark::State& state) {
  GraphState s;
  const auto hourVar = static_cast<int16_t>(state.range(0));
  for (auto _ : state) {
    s.Build(hourVar);
    benchmark::DoNotOptimize(s.grid);
  }
}
BENCHMARK(BM_YearMatrix)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pluvo

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
