// Speed of the monthly map: one map drawing (50,400 samples, each a cell
// lookup and, on land, a record read and a 2 x 2 box) and the twelve-month
// animation.
#include <benchmark/benchmark.h>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

#include "location/data_files.h"
#include "location/map_geometry.h"
#include "location/region_maps.h"
#include "synthetic_maps.h"
#include "map/animate_map.h"
#include "map/draw_map.h"

namespace pluvo {
namespace {

// Times map drawing against one large fixture that is built a single time. Its constructor writes
// the data file into a temporary folder, stores geometry, names and colour strips, and counts the
// land samples. World() then hands the same object to both benchmarks, so the canvases carry their
// drawings over from one iteration to the next. main creates the Qt application first and the
// fixture second, before any benchmark runs.
constexpr int32_t kHighestCell = 566822;
constexpr int16_t kTpp = 15;

RegionMaps SyntheticMaps() { return bench::SyntheticMaps(kHighestCell); }

// Everything the window hands the drawing, with a full-size data file of
// minimum temperatures spread over the whole scale.
struct MapWorld {
  MapWorld() {
    if (!dir.isValid()) std::abort();
    files.DataDir = dir.path();
    const qsizetype records = qsizetype{kHighestCell} * 12;
    QByteArray bytes(2 * records, '\0');
    char* data = bytes.data();
    for (qsizetype r = 0; r < records; ++r) {
      // As 37 and 1100 share no factor, 1100 records in a row take each value from -550 to 549
      // once: record 0 holds -550, record 1 holds -513.
      const int v = static_cast<int>((r * 37) % 1100) - 550;
      // Low byte first: -550 is 0xFDDA as 16 bits and is stored as DA FD.
      data[2 * r] = static_cast<char>(v & 0xFF);
      data[2 * r + 1] = static_cast<char>((v >> 8) & 0xFF);
    }
    QFile f(DataFilePath(dir.path(), 0));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
    // Closing flushes QFile's buffer, so that the drawing finds the whole file on disk.
    f.close();

    ScreenScale scale;
    StoreMapGeometry(geometry, scale);
    geometry.SeaColor = Rgb(0, 0, 96);
    names.MonthName = {"Animation", "January", "February", "March",     "April",   "May",
                       "June",      "July",    "August",   "September", "October", "November",
                       "December"};
    names.UnitDegC = QStringLiteral(" [") + QChar(0x00B0) + QStringLiteral("C]");
    names.UnitWm2 = QStringLiteral(" [W/m") + QChar(0x00B2) + QStringLiteral("]");

    for (int n = 1; n <= 3; ++n) {
      QImage strip(313, 14, QImage::Format_RGB32);
      strip.fill(Qt::black);
      // Column and row 0 and the last ones stay black as a frame. In strips 1 and 2 red falls by
      // 18 every 31 columns, from 255 at column 1 to 75 at column 311.
      for (int x = 1; x <= 311; ++x)
        for (int y = 1; y <= 12; ++y)
          strip.setPixel(x, y, qRgb(n == 3 ? x % 256 : 255 - 18 * ((x - 1) / 31), 128 + n, 40));
      stripCanvas[n] = std::make_unique<Canvas>(313, 14, kTpp, kTpp);
      stripCanvas[n]->SetAutoRedraw(false);
      stripCanvas[n]->SetBackground(strip);
      // Only borrowed: stripCanvas owns the canvases. Entry 0 stays null, as the strips count from
      // 1.
      strips[n] = stripCanvas[n].get();
    }
    QImage base(579, 304, QImage::Format_RGB32);
    base.fill(qRgb(0, 255, 255));
    picture16.SetBackground(base);
    picture12.SetBackground(base);

    // Whole hundredths of a degree keep the steps exact: 360 longitudes from -179.75 by 140
    // latitudes from -55.75 give 50,400 samples.
    for (int16_t lon = -17975; lon <= 17975; lon = static_cast<int16_t>(lon + 100))
      for (int16_t lat = -5575; lat <= 8325; lat = static_cast<int16_t>(lat + 100))
        landSamples += CellLookup(maps, static_cast<float>(lon / 100.0),
                                  static_cast<float>(lat / 100.0)) != 0;
  }

  QTemporaryDir dir;
  RegionMaps maps = SyntheticMaps();
  DataFiles files;
  MapGeometry geometry;
  NameLists names;
  std::array<std::unique_ptr<Canvas>, 4> stripCanvas;
  Strips strips{};
  Canvas picture16{587, 304, kTpp, kTpp};
  Canvas picture12{587, 304, kTpp, kTpp};
  int64_t landSamples = 0;
};

MapWorld& World() {
  static MapWorld world;
  return world;
}

void BM_DrawMap(benchmark::State& state) {
  MapWorld& w = World();
  const auto scheme = static_cast<int16_t>(state.range(0));
  for (auto _ : state) {
    DrawMap(w.picture16, 0, 1, scheme, w.strips, w.geometry, w.maps, w.files, w.names);
    benchmark::DoNotOptimize(w.picture16.Image().constBits());
  }
  state.counters["land_samples"] = static_cast<double>(w.landSamples);
  state.SetItemsProcessed(state.iterations() * 360 * 140);
}
BENCHMARK(BM_DrawMap)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_AnimateMap(benchmark::State& state) {
  MapWorld& w = World();
  // Not reset between iterations, so a later call starts from the index that the one before left.
  // The check below wants 13, one past December.
  int16_t monthIdx = 0;
  for (auto _ : state) {
    AnimateMap(w.picture16, w.picture12, monthIdx, 0, 1, w.strips, w.geometry, w.maps, w.files,
               w.names);
    benchmark::DoNotOptimize(w.picture16.Image().constBits());
  }
  if (monthIdx != 13) state.SkipWithError("the animation did not run through the months");
}
BENCHMARK(BM_AnimateMap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pluvo

int main(int argc, char** argv) {
  // Must precede the application object, which picks its platform plugin when constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  pluvo::World();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
