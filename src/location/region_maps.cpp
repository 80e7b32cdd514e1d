/*
 * Loads the seven region pictures into memory as cell numbers and keeps the fixed origin and size
 * of each. LoadRegionMaps takes every file through LoadPicture, DepthProblem and DecodeMap,
 * gathers the errors, and replaces the caller's maps in one step at the end. It carries the index
 * scale over, so StoreIndexScale may run before or after it.
 */
#include "location/region_maps.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <algorithm>

#include "platform/canvas.h"
#include "platform/picture_file.h"

namespace pluvo {

namespace {

// Indexed by map number; element 0 unused.
constexpr std::array<float, 8> kRegionWest{0.0f,   -179.917f, -92.417f, -1.583f,
                                           89.25f, -92.417f,  -1.583f,  89.25f};
constexpr std::array<float, 8> kRegionNorth{0.0f,    83.583f, 83.583f, 83.583f,
                                            83.583f, 12.417f, 12.417f, 12.417f};
constexpr std::array<int, 8> kMapWidth{0, 527, 545, 545, 545, 545, 545, 545};
constexpr std::array<int, 8> kMapHeight{0, 427, 427, 427, 427, 430, 430, 430};

constexpr ColorValue kWhite = 0xFFFFFF;
constexpr int32_t kCellOffset = 60000;

bool ValidMap(int k) { return k >= 1 && k <= 7; }

// A pixel holds its cell's number in all 24 bits of its colour. Only an
// uncompressed 24-bit Windows bitmap keeps every number exactly: fewer bits
// round the colours off, a palette or an alpha channel stands between the
// file and the colour, and other formats may be lossy.
QString DepthProblem(const QString& path) {
  QFile f(path);
  // 34 bytes reach to the end of the four-byte compression field at offset 30. A file that cannot
  // be opened gives an empty array, which the size test below catches before any offset is read.
  const QByteArray h = f.open(QIODevice::ReadOnly) ? f.read(34) : QByteArray();
  // Where char is signed, a byte such as 0xFF would widen to 0xFFFFFFFF and spoil the other bytes
  // of the number; the step through uint8_t prevents that.
  const auto byte = [&](int at) { return static_cast<uint32_t>(static_cast<uint8_t>(h[at])); };
  const auto u16 = [&](int at) { return byte(at) | byte(at + 1) << 8; };
  const auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
  if (h.size() < 34 || !h.startsWith("BM") || u32(14) < 40)
    return QStringLiteral("%1 is not a 24-bit Windows bitmap").arg(path);
  if (u16(28) != 24)
    return QStringLiteral("%1 holds %2-bit pixels, a region map needs 24-bit pixels")
        .arg(path)
        .arg(u16(28));
  if (u32(30) != 0)
    return QStringLiteral("%1 is a compressed bitmap, a region map must be uncompressed").arg(path);
  return {};
}

RegionMap DecodeMap(int k, const QImage& picture) {
  RegionMap m;
  m.Width = picture.width();
  m.Height = picture.height();
  m.West = kRegionWest[k];
  m.North = kRegionNorth[k];
  m.Cells.resize(static_cast<size_t>(m.Width) * static_cast<size_t>(m.Height));
  // RGB32 stores one 32-bit QRgb per pixel, which the row cast below depends on.
  const QImage img = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < m.Height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < m.Width; ++x) {
      const ColorValue v = FromQRgb(row[x]);
      // Colour 60001 is cell 1, while 60000 and below end as 0. White needs its own test: 16777215
      // - 60000 = 16717215 would otherwise pass as a cell number.
      const int32_t cell = v == kWhite ? 0 : v - kCellOffset;
      m.Cells[static_cast<size_t>(y) * static_cast<size_t>(m.Width) + static_cast<size_t>(x)] =
          cell >= 1 ? cell : 0;
    }
  }
  return m;
}

}  // namespace

// These four return 0 for a map number outside 1 to 7 instead of reading element 0 or past the
// table.
float RegionWest(int k) { return ValidMap(k) ? kRegionWest[k] : 0.0f; }
float RegionNorth(int k) { return ValidMap(k) ? kRegionNorth[k] : 0.0f; }
int RegionMapWidth(int k) { return ValidMap(k) ? kMapWidth[k] : 0; }
int RegionMapHeight(int k) { return ValidMap(k) ? kMapHeight[k] : 0; }
QString RegionMapFileName(int k) { return QStringLiteral("region%1.bmp").arg(k); }

bool LoadRegionMaps(const QString& resourceDir, RegionMaps& maps, QStringList* errors) {
  RegionMaps loaded;
  loaded.IdxScaleX = maps.IdxScaleX;
  loaded.IdxScaleY = maps.IdxScaleY;
  bool ok = true;
  const QDir dir(resourceDir);
  for (int k = 1; k <= 7; ++k) {
    QString error;
    const auto picture =
        LoadPicture(dir.filePath(RegionMapFileName(k)), kMapWidth[k], kMapHeight[k], &error);
    // The header check replaces the error text, leaving it empty for a good file; when loading
    // failed, the text from LoadPicture stands.
    if (picture) error = DepthProblem(dir.filePath(RegionMapFileName(k)));
    if (!picture || !error.isEmpty()) {
      ok = false;
      if (errors) errors->append(error);
      // Going on after a bad file lets one run report all of them.
      continue;
    }
    loaded.Map[k] = DecodeMap(k, *picture);
    for (int32_t c : loaded.Map[k].Cells) loaded.HighestCell = std::max(loaded.HighestCell, c);
  }
  if (!ok) {
    // Half a set of maps would find some cells and miss others; none is clearer.
    loaded = RegionMaps{};
    loaded.IdxScaleX = maps.IdxScaleX;
    loaded.IdxScaleY = maps.IdxScaleY;
  }
  loaded.Loaded = ok;
  // This happens on failure too, so a set loaded earlier does not survive a failed reload.
  maps = std::move(loaded);
  return ok;
}

void StoreIndexScale(RegionMaps& maps, const ScreenScale& scale) {
  maps.IdxScaleX = static_cast<float>(6 * scale.TwipsPerPixelX);
  maps.IdxScaleY = static_cast<float>(6 * scale.TwipsPerPixelY);
}

}  // namespace pluvo
