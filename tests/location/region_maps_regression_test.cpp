// Region maps that Qt reads but whose colours are not the 24-bit numbers the
// maps stand for: fewer bits per pixel round the colours off (a 16-bit map
// gave wrong cell numbers without a word), a palette or an alpha channel
// stands between file and colour. Each is refused with a line naming the
// file and its depth, and the maps find no cell.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

#include "location/location.h"
#include "location/region_maps.h"
#include "location_fixtures.h"

namespace pluvo {
namespace {

// A bitmap of 16 bits per pixel (5 bits for each of red, green and blue),
// every pixel the same.
QByteArray Bitmap16(int width, int height, uint16_t pixel) {
  QByteArray b("BM");
  const auto put = [&b](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const int stride = (width * 2 + 3) & ~3;
  const auto image = static_cast<uint32_t>(stride * height);
  put(54 + image, 4), put(0, 4), put(54, 4);
  put(40, 4), put(static_cast<uint32_t>(width), 4), put(static_cast<uint32_t>(height), 4);
  put(1, 2), put(16, 2), put(0, 4), put(image, 4), put(2835, 4), put(2835, 4), put(0, 4),
      put(0, 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) put(pixel, 2);
    for (int pad = width * 2; pad < stride; ++pad) b.append('\0');
  }
  return b;
}

// Map k of its own size, white but for the cell of the default location.
// A palette of 256 colours makes Qt write 8 bits a pixel, not 4.
QImage MapPicture(int k, QImage::Format format) {
  QImage img(RegionMapWidth(k), RegionMapHeight(k), QImage::Format_RGB888);
  img.fill(Qt::white);
  img.setPixel(267, 207, test::CellColour(420767) | 0xFF000000u);
  img = img.convertToFormat(format);
  if (format == QImage::Format_Indexed8) img.setColorCount(256);
  return img;
}

struct DepthCase {
  const char* name;
  int map;
  std::function<void(const QString& path)> write;
  const char* what;
  friend void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }
};

const DepthCase kDepthCases[] = {
    {"SixteenBits", 5,
     [](const QString& path) {
       QFile f(path);
       ASSERT_TRUE(f.open(QIODevice::WriteOnly));
       // Every pixel reads back as some cell's colour, rounded to 5 bits a channel.
       f.write(Bitmap16(RegionMapWidth(5), RegionMapHeight(5), (31 << 10) | (21 << 5) | 1));
     },
     "holds 16-bit pixels, a region map needs 24-bit pixels"},
    {"EightBitPalette", 5,
     [](const QString& path) {
       ASSERT_TRUE(MapPicture(5, QImage::Format_Indexed8).save(path, "BMP"));
     },
     "holds 8-bit pixels, a region map needs 24-bit pixels"},
    {"OneBit", 3,
     [](const QString& path) { ASSERT_TRUE(MapPicture(3, QImage::Format_Mono).save(path, "BMP")); },
     "holds 1-bit pixels, a region map needs 24-bit pixels"},
    {"PngWithAlpha", 5,
     [](const QString& path) {
       QImage img = MapPicture(5, QImage::Format_ARGB32);
       img.setPixel(268, 207, qRgba(0x9F, 0x6A, 0x06, 0x80));
       ASSERT_TRUE(img.save(path, "PNG"));
     },
     "is not a 24-bit Windows bitmap"},
};

class RegionMapDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(RegionMapDepth, IsRefusedNamingTheFileAndItsDepth) {
  QTemporaryDir dir;
  test::WriteRegionMaps(dir.path(), {{5, 267, 207, test::CellColour(420767)}});
  const DepthCase& c = GetParam();
  const QString path = QDir(dir.path()).filePath(RegionMapFileName(c.map));
  ASSERT_TRUE(QFile::remove(path));
  c.write(path);
  ASSERT_TRUE(QImage(path).width() == RegionMapWidth(c.map)) << "Qt reads the picture";

  RegionMaps maps;
  StoreIndexScale(maps, test::Scale(15));
  QStringList errors;
  EXPECT_FALSE(LoadRegionMaps(dir.path(), maps, &errors));
  ASSERT_EQ(errors.size(), 1) << errors.join("\n").toStdString();
  EXPECT_TRUE(errors[0].contains(RegionMapFileName(c.map))) << errors[0].toStdString();
  EXPECT_TRUE(errors[0].contains(c.what)) << errors[0].toStdString();
  EXPECT_FALSE(maps.Loaded);
  EXPECT_EQ(CellLookup(maps, kDefaultLon, kDefaultLat), 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, RegionMapDepth, ::testing::ValuesIn(kDepthCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
}  // namespace pluvo
