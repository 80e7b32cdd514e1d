// Start-up of the window on the system's data: pictures, region maps, the
// data-file check, layout, tables and the three lookups of the default
// location. Runs on the data built into data/ and resources/ of the source
// tree (the README's run command builds them).
#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

#include "app/form1.h"

namespace {

void BM_StartUp(benchmark::State& state) {
  const QDir top(PLUVO_SOURCE_DIR);
  const QString data = top.filePath("data"), resources = top.filePath("resources");
  if (!QDir(data).exists() || !QDir(resources).exists()) {
    state.SkipWithError("no data/ or resources/ in the source tree: run scripts/run.sh first");
    return;
  }
  const QString previous = QDir::currentPath();
  QDir::setCurrent(data);
  for (auto _ : state) {
    pluvo::Form1 window(pluvo::Form1::Options{resources, pluvo::MeasureScreenScale(1920, 1080, 96, 96)});
    benchmark::DoNotOptimize(window.Loc.Elev);
  }
  QDir::setCurrent(previous);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
