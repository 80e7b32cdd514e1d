// The picture loader and the region index maps on pictures of any content.
// The input is one picture file. It is loaded as a stored picture and as the
// only region map of a folder: no crash, and a failed load names each bad
// file and finds no cell. When it is a picture of a region map's size, its
// pixels, as a 24-bit bitmap, also take the place of every map of that size
// among six good ones: the load must succeed, every lookup give no cell or a
// number from 1 to HighestCell, and the cell centres find the numbers their
// pixels hold.
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "fuzz_support.h"
#include "location/bar_position.h"
#include "location/region_maps.h"
#include "platform/picture_file.h"

using namespace pluvo;
using namespace pluvo::fuzz;

namespace {

QString In(const QString& dir, const QString& name) { return QDir(dir).filePath(name); }

QRgb Colour(int32_t cell) {
  const int32_t v = cell + 60000;
  return qRgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

QByteArray Bitmap24(const QImage& img) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!img.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
    Fail("cannot write a 24-bit bitmap");
  return bytes;
}

// A map of map k's size, white but for numbered pixels at the corners and
// inside, a dark pixel (a colour value below 60000) and the highest number.
QImage NumberedMap(int k) {
  const int w = RegionMapWidth(k), h = RegionMapHeight(k);
  QImage img(w, h, QImage::Format_RGB888);
  img.fill(qRgb(255, 255, 255));
  const std::pair<QPoint, QRgb> pixels[] = {
      {{0, 0}, Colour(2 + k)},        {{w - 1, 0}, Colour(74528)},
      {{0, h - 1}, Colour(418569)},   {{w - 1, h - 1}, Colour(566822)},
      {{w / 2, h / 2}, Colour(1)},    {{w / 2 + 1, h / 2}, qRgb(0, 0, 0)},
      {{w - 2, h / 3}, Colour(153097)}, {{3, 4}, qRgb(254, 255, 255)}};
  for (const auto& [p, c] : pixels) img.setPixelColor(p, QColor(c));
  return img;
}

// The folders: `lone` holds one map, `full` seven.
struct World {
  QString lone, full;
  int loneMap = 0;                // the map `lone` holds
  std::array<QByteArray, 8> good;  // region1.bmp .. region7.bmp of `full` as written
  std::array<bool, 8> replaced{};  // maps of `full` that hold an input
  World() {
    lone = In(WorkDir().path(), "lone");
    full = In(WorkDir().path(), "full");
    QDir().mkpath(lone);
    QDir().mkpath(full);
    for (int k = 1; k <= 7; ++k) {
      good[k] = Bitmap24(NumberedMap(k));
      WriteFile(In(full, RegionMapFileName(k)), good[k]);
    }
  }
};

World& TheWorld() {
  static World w;
  return w;
}

bool Fits(const QImage& img, int k) {
  return img.width() == RegionMapWidth(k) && img.height() == RegionMapHeight(k);
}

// The loader's rule, from the file's header: "BM", an information header
// of 40 bytes or more, 24 bits per pixel, no compression.
bool IsBitmap24(const uint8_t* data, size_t size) {
  if (size < 34 || data[0] != 'B' || data[1] != 'M') return false;
  const auto u32 = [&](size_t at) {
    return static_cast<uint32_t>(data[at] | data[at + 1] << 8 | data[at + 2] << 16) |
           static_cast<uint32_t>(data[at + 3]) << 24;
  };
  return u32(14) >= 40 && (data[28] | data[29] << 8) == 24 && u32(30) == 0;
}

// Whether this input also gets the full load of seven maps, which decodes
// 1.6 million pixels and takes a hundred times as long as the rest: one
// input in 64, chosen by its content, so that a crash found there replays.
bool FullLoadFor(const uint8_t* data, size_t size) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
  return h % 64 == 0;
}

// The cell number of a pixel of the picture, read by Qt alone.
int32_t PixelCell(const QImage& img, int x, int y) {
  const QRgb c = img.pixel(x, y);
  const int32_t v = qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c);
  if (v == 0xFFFFFF) return 0;
  return v - 60000 >= 1 ? v - 60000 : 0;
}

int32_t MaxCell(const std::vector<int32_t>& cells) {
  int32_t highest = 0;
  const int32_t* c = cells.data();
  for (size_t i = 0, n = cells.size(); i < n; ++i) highest = c[i] > highest ? c[i] : highest;
  return highest;
}

// The bar position of column x (row y) of a map whose first column (row)
// is at position first; position 0 is skipped.
int16_t StepEast(int16_t first, int x) {
  const int p = first + x;
  return static_cast<int16_t>(first < 0 && p >= 0 ? p + 1 : p);
}
int16_t StepSouth(int16_t first, int y) {
  const int p = first - y;
  return static_cast<int16_t>(first > 0 && p <= 0 ? p - 1 : p);
}

void CheckUnloaded(const RegionMaps& maps, float scaleX) {
  FUZZ_CHECK(!maps.Loaded && maps.HighestCell == 0, "a failed load left maps loaded");
  FUZZ_CHECK(maps.IdxScaleX == scaleX, "a failed load lost the index scale");
  for (int k = 1; k <= 7; ++k)
    FUZZ_CHECK(maps.Map[k].Cells.empty(), "a failed load kept map " + std::to_string(k));
}

// Lookups anywhere, finite or not: no cell, or a number of the maps.
void CheckLookups(const RegionMaps& maps, Bytes& bytes) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  std::vector<std::pair<float, float>> places = {
      {0, 0},       {-180, 90}, {180, -60},  {-180, -60}, {180, 90}, {-92.5f, 12.5f},
      {kNaN, 0},    {0, kInf},  {-kInf, -1e30f}, {1e30f, 1e30f}};
  for (int i = 0; i < 16 && !bytes.Empty(); ++i) {
    const auto lon = bytes.Take<float>(), lat = bytes.Take<float>();
    places.emplace_back(lon, lat);
    places.emplace_back(std::fmod(lon, 200.0f), std::fmod(lat, 100.0f));
  }
  for (auto [lon, lat] : places) {
    const int32_t c = CellLookup(maps, lon, lat);
    FUZZ_CHECK(c == 0 || (c >= 1 && c <= maps.HighestCell),
               "lookup of " + std::to_string(lon) + ", " + std::to_string(lat) + " gives cell " +
                   std::to_string(c) + ", highest is " + std::to_string(maps.HighestCell));
    FUZZ_CHECK(maps.Loaded || c == 0, "unloaded maps find a cell");
  }
}

// After a good load with the picture as map k: the map holds the picture's
// numbers, and the cell centres that the bars select find them.
void CheckReplacedMap(const RegionMaps& maps, int k, const QImage& img, Bytes& bytes) {
  const RegionMap& m = maps.Map[k];
  const int w = m.Width, h = m.Height;
  FUZZ_CHECK(w == RegionMapWidth(k) && h == RegionMapHeight(k) &&
                 m.Cells.size() == static_cast<size_t>(w) * static_cast<size_t>(h),
             "map " + std::to_string(k) + " has the wrong geometry");
  std::vector<QPoint> pixels = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
  for (int i = 0; i < 48 && !bytes.Empty(); ++i)
    pixels.emplace_back(bytes.Take<uint16_t>() % w, bytes.Take<uint16_t>() % h);
  const int16_t west = *CoordToBar(RegionWest(k)), north = *CoordToBar(RegionNorth(k));
  for (QPoint p : pixels) {
    const int32_t want = PixelCell(img, p.x(), p.y());
    const int32_t held = m.Cells[static_cast<size_t>(p.y()) * static_cast<size_t>(w) +
                                 static_cast<size_t>(p.x())];
    const auto where = [&] {
      return "map " + std::to_string(k) + " pixel (" + std::to_string(p.x()) + ", " +
             std::to_string(p.y()) + "): ";
    };
    FUZZ_CHECK(held == want, where() + "holds " + std::to_string(held) + ", the picture " +
                                 std::to_string(want));
    if (k == 1 && p.x() >= w - 2) continue;  // map 2 is read there
    const float lon = BarToCoord(StepEast(west, p.x()));
    const float lat = BarToCoord(StepSouth(north, p.y()));
    const int32_t found = CellLookup(maps, lon, lat);
    FUZZ_CHECK(found == want, where() + "lookup finds " + std::to_string(found) +
                                  ", the picture holds " + std::to_string(want));
  }
}

// An 8-bit run-length bitmap: the one way of a region map's size that stays
// small enough for the fuzzer to change at speed.
QByteArray Rle8Map(int k) {
  const QImage img = NumberedMap(k);
  std::vector<QRgb> palette = {qRgb(255, 255, 255)};
  QByteArray pixels;
  for (int y = img.height() - 1; y >= 0; --y) {  // rows are stored bottom-up
    for (int x = 0; x < img.width();) {
      const QRgb c = img.pixel(x, y);
      auto at = std::find(palette.begin(), palette.end(), c);
      if (at == palette.end()) at = palette.insert(palette.end(), c);
      int run = 1;
      while (x + run < img.width() && run < 255 && img.pixel(x + run, y) == c) ++run;
      pixels.append(static_cast<char>(run));
      pixels.append(static_cast<char>(at - palette.begin()));
      x += run;
    }
    pixels.append(2, '\0');  // end of line
  }
  pixels.append('\0').append('\1');  // end of bitmap
  QByteArray b("BM");
  const auto put = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const auto offset = static_cast<uint32_t>(54 + 4 * palette.size());
  put(offset + static_cast<uint32_t>(pixels.size()), 4), put(0, 4), put(offset, 4);
  put(40, 4), put(static_cast<uint32_t>(img.width()), 4);
  put(static_cast<uint32_t>(img.height()), 4);
  put(1, 2), put(8, 2), put(1, 4), put(static_cast<uint32_t>(pixels.size()), 4);
  put(2835, 4), put(2835, 4), put(static_cast<uint32_t>(palette.size()), 4), put(0, 4);
  for (QRgb c : palette) put(static_cast<uint32_t>(qBlue(c) | qGreen(c) << 8 | qRed(c) << 16), 4);
  return b.append(pixels);
}

void WriteSeeds(const QString& dir) {
  const auto save = [&](const QImage& img, const char* name, const char* format) {
    if (!img.save(In(dir, name), format)) Fail(std::string("cannot write seed ") + name);
  };
  // The numbers of good maps in forms that the loader refuses but that stay
  // small: step 3 loads their pixels as 24-bit bitmaps.
  WriteFile(In(dir, "map6_rle8.bmp"), Rle8Map(6));
  WriteFile(In(dir, "map1_rle8.bmp"), Rle8Map(1));
  save(NumberedMap(7), "map7_24bit.png", "PNG");
  QImage alpha(3, 2, QImage::Format_ARGB32);
  alpha.fill(qRgba(0x61, 0xEA, 0x00, 0x80));
  save(alpha, "tiny_alpha.png", "PNG");
  save(NumberedMap(3).convertToFormat(QImage::Format_Mono), "map3_1bit.bmp", "BMP");
  save(QImage(3, 2, QImage::Format_RGB888), "tiny_24bit.bmp", "BMP");
  // 4 x 2 pixels of 16 bits (5 bits per channel).
  QByteArray b16("BM");
  const auto put = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b16.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  put(54 + 16, 4), put(0, 4), put(54, 4), put(40, 4), put(4, 4), put(2, 4), put(1, 2);
  put(16, 2), put(0, 4), put(16, 4), put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);
  for (int i = 0; i < 8; ++i) put(i % 2 ? 0x7FFF : 0x1234, 2);
  WriteFile(In(dir, "tiny_16bit.bmp"), b16);
  WriteFile(In(dir, "not_a_picture.bmp"), QByteArray("BM not a bitmap"));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  WriteSeedsIfAsked(WriteSeeds);
  // Qt's image readers warn about every broken file; the checks say enough.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  World& world = TheWorld();
  // The choices come from the end, so that the picture's header stays whole.
  Bytes choice(size >= 3 ? data + size - 3 : data, std::min<size_t>(size, 3));
  ScreenScale scale;
  scale.TwipsPerPixelX = static_cast<int16_t>(1 + choice.Take<uint8_t>() % 20);
  scale.TwipsPerPixelY = static_cast<int16_t>(1 + choice.Take<uint8_t>() % 20);
  const int k = 1 + choice.Take<uint8_t>() % 7;

  if (world.loneMap != 0) QFile::remove(In(world.lone, RegionMapFileName(world.loneMap)));
  world.loneMap = k;
  const QString path = In(world.lone, RegionMapFileName(k));
  WriteFile(path, data, size);

  // 1. As a stored picture.
  QString error;
  const auto picture = LoadPicture(path, 0, 0, &error);
  if (picture) {
    FUZZ_CHECK(!picture->isNull() && picture->format() == QImage::Format_RGB32,
               "a picture loaded but is not 32-bit RGB");
  } else {
    FUZZ_CHECK(error.contains(path), "picture error does not name the file: " + Str(error));
  }

  // 2. As the only map of a folder: six missing, and this one bad unless it
  // is a 24-bit bitmap of its map's size.
  {
    RegionMaps maps;
    StoreIndexScale(maps, scale);
    const float scaleX = maps.IdxScaleX;
    QStringList errors;
    FUZZ_CHECK(!LoadRegionMaps(world.lone, maps, &errors), "six missing maps loaded");
    CheckUnloaded(maps, scaleX);
    const bool good = picture && Fits(*picture, k) && IsBitmap24(data, size);
    FUZZ_CHECK(errors.size() == (good ? 6 : 7),
               std::to_string(errors.size()) + " lines for " + (good ? "six" : "seven") +
                   " bad maps: " + Str(errors.join(" | ")));
    for (int j = 1, line = 0; j <= 7; ++j) {
      if (j == k && good) continue;
      FUZZ_CHECK(errors[line].contains(RegionMapFileName(j)),
                 "line " + std::to_string(line) + " does not name " + Str(RegionMapFileName(j)) +
                     ": " + Str(errors[line]));
      ++line;
    }
    Bytes lookups(data, size);
    CheckLookups(maps, lookups);
  }

  // 3. Its pixels in the place of every map of its size, among good maps.
  if (!picture || !FullLoadFor(data, size)) return 0;
  std::vector<int> places;
  for (int j = 1; j <= 7; ++j)
    if (Fits(*picture, j)) places.push_back(j);
  if (places.empty()) return 0;
  const QByteArray bitmap = IsBitmap24(data, size)
                                ? QByteArray(reinterpret_cast<const char*>(data),
                                             static_cast<qsizetype>(size))
                                : Bitmap24(*picture);
  for (int j = 1; j <= 7; ++j) {
    const bool mine = std::find(places.begin(), places.end(), j) != places.end();
    if (mine || world.replaced[j])
      WriteFile(In(world.full, RegionMapFileName(j)), mine ? bitmap : world.good[j]);
    world.replaced[j] = mine;
  }
  RegionMaps maps;
  StoreIndexScale(maps, scale);
  QStringList errors;
  FUZZ_CHECK(LoadRegionMaps(world.full, maps, &errors) && errors.isEmpty() && maps.Loaded,
             "seven good maps did not load: " + Str(errors.join(" | ")));
  int32_t highest = 0;
  for (int j = 1; j <= 7; ++j) highest = std::max(highest, MaxCell(maps.Map[j].Cells));
  FUZZ_CHECK(maps.HighestCell == highest, "HighestCell " + std::to_string(maps.HighestCell) +
                                              ", the maps' highest " + std::to_string(highest));
  Bytes bytes(data, size);
  for (int j : places) CheckReplacedMap(maps, j, *picture, bytes);
  CheckLookups(maps, bytes);
  return 0;
}
