// Finding the sources and reading rasters through GDAL: a variable without
// a source, a missing, truncated or unexpected file each stop the build
// with a message naming the variable or the file.
#include "sources.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>

#include "errors.h"
#include "raster_file.h"

using namespace pluvo::datagen;
namespace fs = std::filesystem;

namespace {

// Runs f and returns the message of the DataError it throws. Another exception type passes through
// and fails the test, while a call that throws nothing yields a text that shows up plainly in the
// failed comparison.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const DataError& e) {
    return e.what();
  }
  return "(no error)";
}

// Each test gets a fresh temporary folder in which only the sources folder exists. The other
// options are just paths until Touch creates something there, so a test states exactly which
// sources are present.
class SourceFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = dir_.path().toStdString();
    options_.sources = root_ + "/data";
    options_.etopo = root_ + "/etopo5.cdf";
    options_.data = root_ + "/out";
    options_.resources = root_ + "/res";
    fs::create_directories(options_.sources);
  }
  // The path is relative to root_, not to options_.sources, so source files need the leading
  // "data/". One byte of content is enough because PlanSources accepts these files without reading
  // them as rasters.
  void Touch(const std::string& relative) {
    const fs::path p = fs::path(root_) / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p.string()) << "x";
  }
  // The two sets number their months differently: tmin_01 is padded to two digits, tmax1 is not.
  // Each tmax month is a pair, .bil and .hdr, and both are needed.
  void AllWorldClim() {
    for (int m = 1; m <= 12; ++m) {
      char tif[64];
      std::snprintf(tif, sizeof tif, "data/worldclim21-tmin-10m/wc2.1_10m_tmin_%02d.tif", m);
      Touch(tif);
      Touch("data/worldclim14-tmax-10m/tmax" + std::to_string(m) + ".bil");
      Touch("data/worldclim14-tmax-10m/tmax" + std::to_string(m) + ".hdr");
    }
  }
  QTemporaryDir dir_;
  std::string root_;
  Options options_;
};

// Nothing has been created in the sources folder, so one message has to gather every variable
// instead of stopping at the first.
TEST_F(SourceFolder, VariablesWithoutASourceAreNamedWithWhereTheyWereLookedFor) {
  const std::string msg = ErrorOf([&] { PlanSources(options_); });
  for (const char* v : {"Tmin (", "Tmax (", "RH:", "Wind:", "RS:", "Rain:", "Elev:"})
    EXPECT_NE(msg.find(v), std::string::npos) << v << " in " << msg;
  EXPECT_NE(msg.find(options_.sources + "/worldclim21-tmin-10m/"), std::string::npos) << msg;
  EXPECT_NE(msg.find(options_.sources + "/cru-cl2-2deg/cru_cl2_2deg.tsv"), std::string::npos);
  EXPECT_NE(msg.find(options_.sources + "/cmap-precip-ltm-2.5deg/precip.mon.ltm.nc"),
            std::string::npos);
  EXPECT_NE(msg.find(options_.etopo), std::string::npos);
  EXPECT_NE(msg.find("--cru"), std::string::npos);
}

// The block table serves RH, Wind and RS together, so its absence must report all three, while the
// variables that have a source stay out of the message.
TEST_F(SourceFolder, OnlyTheBlockTableMissingNamesItsThreeVariables) {
  AllWorldClim();
  Touch("etopo5.cdf");
  Touch("data/cmap-precip-ltm-2.5deg/precip.mon.ltm.nc");
  const std::string msg = ErrorOf([&] { PlanSources(options_); });
  EXPECT_NE(msg.find("RH: no source found"), std::string::npos) << msg;
  EXPECT_NE(msg.find("Wind: no source found"), std::string::npos);
  EXPECT_NE(msg.find("RS: no source found"), std::string::npos);
  EXPECT_EQ(msg.find("Rain:"), std::string::npos) << "CMAP is a source of Rain";
  EXPECT_EQ(msg.find("Tmin"), std::string::npos);
}

// The months left in place make the source count as found, so the error is about one file and not
// a variable without a source. With no CMAP file here, the block table has to serve Rain too.
TEST_F(SourceFolder, AMissingFileOfASourceFoundIsNamed) {
  AllWorldClim();
  Touch("etopo5.cdf");
  Touch("data/cru-cl2-2deg/cru_cl2_2deg.tsv");
  fs::remove(options_.sources + "/worldclim14-tmax-10m/tmax7.hdr");
  EXPECT_EQ(ErrorOf([&] { PlanSources(options_); }),
            options_.sources + "/worldclim14-tmax-10m/tmax7.hdr: file is missing");
  // tmax7.hdr is still missing at this point, so the expected message also fixes the order: Tmin
  // files are checked before Tmax files.
  fs::remove(options_.sources + "/worldclim21-tmin-10m/wc2.1_10m_tmin_12.tif");
  EXPECT_EQ(ErrorOf([&] { PlanSources(options_); }),
            options_.sources + "/worldclim21-tmin-10m/wc2.1_10m_tmin_12.tif: file is missing");
}

TEST_F(SourceFolder, AllPresentGivesThePlan) {
  AllWorldClim();
  Touch("etopo5.cdf");
  Touch("data/cru-cl2-2deg/cru_cl2_2deg.tsv");
  const SourcePlan plan = PlanSources(options_);
  EXPECT_FALSE(plan.cru10);
  EXPECT_TRUE(plan.blocks);
  EXPECT_FALSE(plan.cmap);
  // The file lists are indexed from 0: entry 0 is month 1 and entry 11 is month 12. For Tmax the
  // list holds the .bil, not its header.
  EXPECT_EQ(plan.tminFiles.at(0), options_.sources + "/worldclim21-tmin-10m/wc2.1_10m_tmin_01.tif");
  EXPECT_EQ(plan.tmaxFiles.at(11), options_.sources + "/worldclim14-tmax-10m/tmax12.bil");
}

TEST_F(SourceFolder, MissingSourceOrCruFolderIsNamed) {
  options_.sources = root_ + "/nowhere";
  EXPECT_EQ(
      ErrorOf([&] { PlanSources(options_); }).rfind(root_ + "/nowhere: the sources folder", 0), 0u);
  // The sources folder is still the nonexistent one, so this expects the --cru folder to be
  // checked first.
  options_.cru = root_ + "/nocru";
  EXPECT_EQ(ErrorOf([&] { PlanSources(options_); }),
            root_ + "/nocru: the folder given with --cru does not exist");
}

// A small EHdr raster written by GDAL: 20 x 10 Int16 cells of 10' from
// 180° W, 90° N, value = row * 100 + col, nodata -9999 at (0, 0).
std::string WriteBil(const std::string& path) {
  // Drivers must be registered before GetDriverByName can find EHdr. Several tests get here in one
  // process, so InitGdal has to bear repeated calls.
  InitGdal();
  GDALDriver* drv = GetGDALDriverManager()->GetDriverByName("EHdr");
  GDALDataset* ds = drv->Create(path.c_str(), 20, 10, 1, GDT_Int16, nullptr);
  // GDAL's order is west edge, cell width, rotation, north edge, rotation, cell height. The height
  // is negative because rows run southwards.
  double gt[6] = {-180, 1.0 / 6, 0, 90, 0, -1.0 / 6};
  ds->SetGeoTransform(gt);
  GDALRasterBand* b = ds->GetRasterBand(1);
  b->SetNoDataValue(-9999);
  std::vector<int16_t> v(200);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 20; ++c)
      v[static_cast<size_t>(r) * 20 + c] = static_cast<int16_t>(r * 100 + c);
  // Set after the loop, which had put 0 in this cell.
  v[0] = -9999;
  EXPECT_EQ(b->RasterIO(GF_Write, 0, 0, 20, 10, v.data(), 20, 10, GDT_Int16, 0, 0), CE_None);
  // Closing flushes the cells and the header to disk; the tests reopen or cut the file straight
  // afterwards.
  GDALClose(ds);
  return path;
}

TEST(RasterFile, ReadsValuesWithNoDataAsNaN) {
  QTemporaryDir dir;
  const std::string path = WriteBil(dir.filePath("t.bil").toStdString());
  const Raster r = ReadRaster(path, path);
  EXPECT_EQ(r.width, 20);
  EXPECT_EQ(r.height, 10);
  EXPECT_TRUE(std::isnan(r.values[0]));
  // Values are stored row by row: the last cell, row 9 and column 19, holds 9 * 100 + 19 = 919.
  EXPECT_FLOAT_EQ(r.values[9 * 20 + 19], 919.0f);
  // CheckGrid reports a mismatch by throwing, so returning at all is the pass.
  CheckGrid(r, 20, 10, -180, 90, 1.0 / 6, "a 10' grid");
}

TEST(RasterFile, TruncatedBilIsNamed) {
  QTemporaryDir dir;
  const std::string path = WriteBil(dir.filePath("tmax1.bil").toStdString());
  // The full file is 20 x 10 x 2 = 400 bytes. At 150 bytes it ends within the fourth row of 40,
  // while the header still promises ten rows.
  fs::resize_file(path, 150);
  const std::string msg = ErrorOf([&] { ReadRaster(path, path); });
  EXPECT_EQ(msg.rfind(path + ": truncated or unreadable", 0), 0u) << msg;
}

TEST(RasterFile, MissingUnreadableOrOtherGridIsNamed) {
  QTemporaryDir dir;
  const std::string missing = dir.filePath("none.tif").toStdString();
  EXPECT_EQ(ErrorOf([&] { ReadRaster(missing, missing); }), missing + ": file is missing");
  const std::string junk = dir.filePath("junk.tif").toStdString();
  std::ofstream(junk) << "not a raster";
  EXPECT_EQ(ErrorOf([&] {
              InitGdal();
              ReadRaster(junk, junk);
            }).rfind(junk + ": not a raster", 0),
            0u);
  const std::string bil = WriteBil(dir.filePath("t.bil").toStdString());
  const Raster r = ReadRaster(bil, bil);
  const std::string msg = ErrorOf(
      [&] { CheckGrid(r, 2160, 900, -180, 90, 1.0 / 6, "a 10' grid of 2160 x 900 cells"); });
  // Searching backwards from position 0 can only match at the start, so this compares a prefix and
  // leaves the rest of the message free.
  EXPECT_EQ(msg.rfind(bil + ": not a 10' grid of 2160 x 900 cells (found 20 x 10", 0), 0u) << msg;
}

}  // namespace
