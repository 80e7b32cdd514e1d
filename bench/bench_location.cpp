// Speed of the location subsystem: a zoom map drawing (841 lookups and
// boxes), the monthly panel's reading of 108 records from nine files, and
// single cell lookups over the whole grid.
#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>

#include "location/bar_position.h"
#include "location/data_files.h"
#include "location/monthly_panel.h"
#include "location/region_maps.h"
#include "synthetic_maps.h"
#include "location/zoom.h"

namespace pluvo {
namespace {

constexpr int32_t kHighestCell = 566822;

RegionMaps SyntheticMaps() { return bench::SyntheticMaps(kHighestCell); }

const RegionMaps& Maps() {
  static const RegionMaps maps = SyntheticMaps();
  return maps;
}

void BM_DrawZoom(benchmark::State& state) {
  Canvas zoom(264, 281);
  QImage ground(264, 281, QImage::Format_RGB32);
  ground.fill(qRgb(240, 236, 227));
  zoom.SetBackground(ground);
  ZoomGeometry z;
  StoreZoomGeometry(z, ScreenScale{});
  Location loc;
  loc.SelLon = kDefaultLon;
  loc.SelLat = kDefaultLat;
  for (auto _ : state) {
    DrawZoom(zoom, z, loc, Maps());
    benchmark::DoNotOptimize(zoom.Image().constBits());
  }
}
BENCHMARK(BM_DrawZoom)->Unit(benchmark::kMicrosecond);

// Data files of their full size (sparse), the read cell's records written.
void BM_ReadMData(benchmark::State& state) {
  QTemporaryDir dir;
  Location loc;
  loc.SelLon = kDefaultLon;
  loc.SelLat = kDefaultLat;
  const int32_t cell = CellLookup(Maps(), loc.SelLon, loc.SelLat);
  for (int n = 0; n <= 9; ++n) {
    QFile f(DataFilePath(dir.path(), n));
    if (!f.open(QIODevice::WriteOnly)) std::abort();
    const int64_t records = n == 9 ? kHighestCell : int64_t{kHighestCell} * 12;
    f.resize(2 * records);
    f.seek(n == 9 ? 2 * (cell - 1) : 2 * int64_t{cell - 1} * 12);
    for (int m = 1; m <= (n == 9 ? 1 : 12); ++m) {
      const char rec[2] = {static_cast<char>(100 + m), 0};
      f.write(rec, 2);
    }
  }
  DataFiles files;
  files.DataDir = dir.path();
  MonthlyTable table;
  MonthlyMeans means;
  for (auto _ : state) {
    ReadMData(loc, Maps(), files, table, means);
    benchmark::DoNotOptimize(means);
  }
  if (!means.HasCell) state.SkipWithError("the cell was not read");
}
BENCHMARK(BM_ReadMData)->Unit(benchmark::kMicrosecond);

// Every cell centre of the grid, 2160 x 900 lookups per iteration.
void BM_CellLookupWholeGrid(benchmark::State& state) {
  int64_t found = 0;
  for (auto _ : state) {
    for (int q = 540; q >= -360; --q) {  // row by row, north to south
      if (q == 0) continue;
      const float lat = BarToCoord(static_cast<int16_t>(q));
      for (int p = -1080; p <= 1080; ++p) {
        if (p == 0) continue;
        found += CellLookup(Maps(), BarToCoord(static_cast<int16_t>(p)), lat) != 0;
      }
    }
  }
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations() * 2160 * 900);
}
BENCHMARK(BM_CellLookupWholeGrid)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pluvo

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  pluvo::Maps();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
