// CMAP precipitation: its rate in mm/day becomes mm per month by the
// month's days; units it does not know stop the build naming the file.
#include "cmap.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "errors.h"
#include "interpolation.h"
#include "raster_file.h"

using namespace pluvo::datagen;

namespace {

// A CMAP-like netCDF file: precip(time, lat, lon), 12 x 72 x 144, value
// month number (1 to 12) everywhere but 5 at (88.75° N, 1.25° E) in January.
std::string WriteCmap(const QTemporaryDir& dir, const std::string& units) {
  InitGdal();
  const std::string path = dir.filePath("precip.mon.ltm.nc").toStdString();
  GDALDriver* drv = GetGDALDriverManager()->GetDriverByName("netCDF");
  std::unique_ptr<GDALDataset> ds(drv->CreateMultiDimensional(path.c_str(), nullptr, nullptr));
  EXPECT_TRUE(ds);
  auto root = ds->GetRootGroup();
  auto time = root->CreateDimension("time", "", "", 12);
  auto lat = root->CreateDimension("lat", "", "", 72);
  auto lon = root->CreateDimension("lon", "", "", 144);
  const auto f32 = GDALExtendedDataType::Create(GDT_Float32);
  std::vector<float> lats(72), lons(144);
  for (int i = 0; i < 72; ++i) lats[i] = 88.75f - 2.5f * static_cast<float>(i);
  for (int i = 0; i < 144; ++i) lons[i] = 1.25f + 2.5f * static_cast<float>(i);
  GUInt64 start = 0;
  size_t count = 72;
  auto latVar = root->CreateMDArray("lat", {lat}, f32);
  latVar->Write(&start, &count, nullptr, nullptr, f32, lats.data());
  latVar->CreateAttribute("units", {}, GDALExtendedDataType::CreateString())
      ->Write("degrees_north");
  count = 144;
  auto lonVar = root->CreateMDArray("lon", {lon}, f32);
  lonVar->Write(&start, &count, nullptr, nullptr, f32, lons.data());
  lonVar->CreateAttribute("units", {}, GDALExtendedDataType::CreateString())->Write("degrees_east");
  auto precip = root->CreateMDArray("precip", {time, lat, lon}, f32);
  precip->SetUnit(units);
  std::vector<float> v(12 * 72 * 144);
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<float>(1 + i / (72 * 144));
  v[0] = 5;
  const GUInt64 s3[3] = {0, 0, 0};
  const size_t c3[3] = {12, 72, 144};
  precip->Write(s3, c3, nullptr, nullptr, f32, v.data());
  return path;
}

TEST(Cmap, RatesInMillimetresPerDayBecomeMonthTotals) {
  QTemporaryDir dir;
  const auto months = ReadCmap(WriteCmap(dir, "mm/day"));
  ASSERT_EQ(months.size(), 12u);
  EXPECT_FLOAT_EQ(months[0].at(10, 10), 31.0f);      // 1 mm/day in January
  EXPECT_FLOAT_EQ(months[1].at(10, 10), 2.0f * 28);  // 2 mm/day in February
  EXPECT_FLOAT_EQ(months[11].at(71, 143), 12.0f * 31);
  EXPECT_FLOAT_EQ(months[0].at(0, 0), 5.0f * 31);
  // Row 0 is 88.75° N, column 0 1.25° E: half-way to 3.75° E is (155 + 31) / 2.
  EXPECT_NEAR(Bilinear(months[0], 88.75, 2.5), (155.0 + 31.0) / 2, 1e-4);
  // Across 0° E the grid wraps to 358.75° E.
  EXPECT_NEAR(Bilinear(months[0], 88.75, 0.0), (155.0 + 31.0) / 2, 1e-4);
}

TEST(Cmap, UnknownUnitsAreNamedWithTheFile) {
  QTemporaryDir dir;
  const std::string path = WriteCmap(dir, "kg m-2 s-1");
  try {
    ReadCmap(path);
    FAIL();
  } catch (const DataError& e) {
    EXPECT_EQ(std::string(e.what()),
              path + ": precip has units \"kg m-2 s-1\"; mm/day or mm/month expected");
  }
}

}  // namespace
