/*
 * Builds the files that the location tests read, byte by byte, so that their content is known
 * exactly. Numbers go through two little-endian helpers into a byte array, which is then written
 * in one go. MakeRegionMaps runs the whole chain: it writes the seven bitmaps, stores the index
 * scale and loads the maps with the program's own loader. A failed write or load throws, so a
 * broken fixture does not look like a wrong result.
 */
#include "location_fixtures.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <stdexcept>

namespace pluvo::test {

namespace {

void Put16(QByteArray& b, int v) {
  b.append(static_cast<char>(v & 0xFF));
  b.append(static_cast<char>((v >> 8) & 0xFF));
}
// Takes 64 bits so that the size of a byte array fits without a cast; only the low four bytes are
// written.
void Put32(QByteArray& b, int64_t v) {
  for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // A short write counts as a failure too, since write returns the number of bytes taken, or -1.
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

void WriteBmp24(const QString& path, int width, int height, const std::vector<MapPixel>& pixels) {
  // Bitmap rows are padded to a multiple of four bytes: 527 pixels take 1581 bytes and are stored
  // in 1584.
  const int stride = (width * 3 + 3) & ~3;
  QByteArray image(stride * height, '\0');
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) image[y * stride + x * 3 + c] = static_cast<char>(0xFF);
  // X and Y are not checked and must lie inside the picture. A later pixel at the same place
  // replaces an earlier one.
  for (const MapPixel& p : pixels) {
    const int row = height - 1 - p.Y;  // rows are stored bottom-up
    char* px = image.data() + row * stride + p.X * 3;
    px[0] = static_cast<char>((p.Value >> 16) & 0xFF);  // blue
    px[1] = static_cast<char>((p.Value >> 8) & 0xFF);   // green
    px[2] = static_cast<char>(p.Value & 0xFF);          // red
  }
  QByteArray b;
  b.append("BM");
  // The pixels start at byte 54, after a file header of 14 bytes and an info header of 40.
  Put32(b, 54 + image.size());
  Put32(b, 0);
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, width);
  Put32(b, height);
  Put16(b, 1);
  Put16(b, 24);
  Put32(b, 0);
  Put32(b, image.size());
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, 0);
  Put32(b, 0);
  b.append(image);
  WriteFile(path, b);
}

void WriteRegionMaps(const QString& dir, const std::vector<MapPixel>& pixels) {
  for (int k = 1; k <= 7; ++k) {
    std::vector<MapPixel> own;
    // A pixel whose map number is not 1 to 7 ends up in no picture.
    for (const MapPixel& p : pixels)
      if (p.Map == k) own.push_back(p);
    WriteBmp24(QDir(dir).filePath(RegionMapFileName(k)), RegionMapWidth(k), RegionMapHeight(k),
               own);
  }
}

void WriteRecords(const QString& path, const std::vector<int16_t>& records) {
  QByteArray b;
  for (int16_t r : records) Put16(b, r);
  WriteFile(path, b);
}

RegionMaps MakeRegionMaps(const QString& dir, const std::vector<MapPixel>& pixels, int16_t tpp) {
  WriteRegionMaps(dir, pixels);
  RegionMaps maps;
  StoreIndexScale(maps, Scale(tpp));
  QStringList errors;
  // The pictures stay in dir after loading, so the caller decides how long they live.
  if (!LoadRegionMaps(dir, maps, &errors))
    throw std::runtime_error("fixture maps do not load: " + errors.join("; ").toStdString());
  return maps;
}

ScreenScale Scale(int16_t tpp) {
  ScreenScale s;
  s.TwipsPerPixelX = tpp;
  s.TwipsPerPixelY = tpp;
  return s;
}

}  // namespace pluvo::test
