// pluvo-data: builds Pluvo's data files and stored pictures from the public
// sources in one run.
//   pluvo-data [--sources DIR] [--cru DIR] [--etopo FILE] --data DIR --resources DIR
#include <QGuiApplication>
#include <cstring>
#include <iostream>
#include <string>

#include "datagen.h"
#include "errors.h"

namespace {

constexpr const char* kUsage =
    "usage: pluvo-data [--sources DIR] [--cru DIR] [--etopo FILE] --data DIR --resources DIR\n"
    "  --sources    folder of the public sources (default: ../shared/data beside the repository)\n"
    "  --cru        folder of the CRU CL 2.0 10' files grid_10min_*.dat.gz (used instead)\n"
    "  --etopo      ETOPO5 netCDF file (default: /usr/share/ferret-vis/data/etopo5.cdf)\n"
    "  --data       output folder of PVB0.PVB .. PVB9.PVB, provenance.txt, crossval.tsv\n"
    "  --resources  output folder of the region index maps and pictures\n";

// Qt's notes about the desktop session (no runtime folder on a server) say
// nothing about the build; everything else goes to stderr.
void QtMessages(QtMsgType type, const QMessageLogContext&, const QString& msg) {
  if (type != QtFatalMsg && msg.startsWith(QLatin1String("QStandardPaths:"))) return;
  std::cerr << msg.toStdString() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Text on the pictures needs a GUI application; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QtMessages);
  QGuiApplication app(argc, argv);

  pluvo::datagen::Options options;
  options.sources = pluvo::datagen::DefaultSourcesDir();
  options.etopo = pluvo::datagen::DefaultEtopoFile();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    std::string* target = arg == "--sources"     ? &options.sources
                          : arg == "--cru"       ? &options.cru
                          : arg == "--etopo"     ? &options.etopo
                          : arg == "--data"      ? &options.data
                          : arg == "--resources" ? &options.resources
                                                 : nullptr;
    if (!target || i + 1 >= argc) {
      std::cerr << "pluvo-data: " << (target ? "missing value for " : "unknown argument ") << arg
                << "\n"
                << kUsage;
      return 2;
    }
    *target = argv[++i];
  }
  if (options.data.empty() || options.resources.empty()) {
    std::cerr << "pluvo-data: --data and --resources are required\n" << kUsage;
    return 2;
  }
  try {
    pluvo::datagen::RunDataGen(options, &std::cout);
  } catch (const pluvo::datagen::DataError& e) {
    std::cerr << "pluvo-data: error: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "pluvo-data: error: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
