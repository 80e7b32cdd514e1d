// The pictures drawn from the data: region index maps, world map and the
// map canvas base picture.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "errors.h"
#include "picture_text.h"
#include "pictures.h"
#include "platform/rounding.h"

namespace pluvo::datagen {

namespace {

constexpr int kWorldWidth = 587, kWorldHeight = 267;
constexpr int kBaseWidth = 579, kBaseHeight = 304;
constexpr int kSegment = 15;  // 10 degrees at 1.5 px per degree

const QRgb kBlack = qRgb(0, 0, 0), kWhite = qRgb(255, 255, 255);

// First grid column and row of an interior pixel.
int PixelCol(int x) { return 4 * x - 120; }
int PixelRow(int y) { return 4 * y - 52; }

// Whether the segment of 15 px that holds interior position t (x or y
// relative to the interior's west or north edge) is the first kind.
bool EvenSegment(int t) { return (t / kSegment) % 2 == 0; }

// Labels every 30 degrees: latitudes right-aligned left of the frame,
// longitudes centred below it (both ends read 180).
void DrawGraticuleLabels(QImage& img, int latRight, int lonTop) {
  QPainter p(&img);
  p.setFont(PictureFont(10));
  for (int lat = 90; lat >= -60; lat -= 30) {
    const int y = static_cast<int>(std::floor(147.5 - 1.5 * lat));
    DrawLabel(p, QRect(0, y - 6, latRight, 13), Qt::AlignRight | Qt::AlignVCenter,
              QString::number(lat));
  }
  for (int lon = -180; lon <= 180; lon += 30) {
    const int x = static_cast<int>(std::floor(299.5 + 1.5 * lon));
    DrawLabel(p, QRect(x - 20, lonTop, 41, 12), Qt::AlignHCenter | Qt::AlignTop,
              QString::number(lon == -180 ? 180 : lon));
  }
}

void FillRect(QImage& img, int x1, int y1, int x2, int y2, QRgb c) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) img.setPixel(x, y, c);
}

void Outline(QImage& img, int x1, int y1, int x2, int y2, QRgb c) {
  FillRect(img, x1, y1, x2, y1, c);
  FillRect(img, x1, y2, x2, y2, c);
  FillRect(img, x1, y1, x1, y2, c);
  FillRect(img, x2, y1, x2, y2, c);
}

}  // namespace

QRgb CellColour(int32_t cell) {
  const int v = cell + 60000;
  return qRgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

QImage RegionMapImage(const NumberedMap& map) {
  QImage img(map.area.width, map.area.height, QImage::Format_RGB888);
  for (int y = 0; y < map.area.height; ++y) {
    for (int x = 0; x < map.area.width; ++x) {
      const int32_t c = map.numbers[static_cast<size_t>(y) * map.area.width + x];
      img.setPixel(x, y, c == 0 ? kWhite : CellColour(c));
    }
  }
  return img;
}

bool PixelIsLand(const std::vector<uint8_t>& land, int x, int y) {
  int count = 0;
  for (int r = PixelRow(y); r < PixelRow(y) + 4; ++r)
    for (int c = PixelCol(x); c < PixelCol(x) + 4; ++c)
      count += land[static_cast<size_t>(r) * kGridCols + c] ? 1 : 0;
  return count >= 9;
}

QImage WorldMap(const std::vector<uint8_t>& land) {
  const QRgb ocean = qRgb(0, 0, 96), green = qRgb(144, 238, 144);
  QImage img(kWorldWidth, kWorldHeight, QImage::Format_RGB32);
  img.fill(kWhite);

  // Checkered frame 6 px wide round the interior: an inner and an outer
  // row of 10-degree segments, offset by one, closed by a black line.
  FillRect(img, 24, 7, 575, 243, kBlack);
  for (int x = kMapLeft; x <= kMapRight; ++x) {
    const QRgb inner = EvenSegment(x - kMapLeft) ? kBlack : kWhite;
    const QRgb outer = inner == kBlack ? kWhite : kBlack;
    FillRect(img, x, 10, x, 12, inner);
    FillRect(img, x, 7, x, 9, outer);
    FillRect(img, x, 238, x, 240, inner);
    FillRect(img, x, 241, x, 243, outer);
  }
  for (int y = kMapTop; y <= kMapBottom; ++y) {
    const QRgb inner = EvenSegment(y - kMapTop) ? kBlack : kWhite;
    const QRgb outer = inner == kBlack ? kWhite : kBlack;
    FillRect(img, 27, y, 29, y, inner);
    FillRect(img, 24, y, 26, y, outer);
    FillRect(img, 570, y, 572, y, inner);
    FillRect(img, 573, y, 575, y, outer);
  }
  for (int y = kMapTop; y <= kMapBottom; ++y)
    for (int x = kMapLeft; x <= kMapRight; ++x)
      img.setPixel(x, y, PixelIsLand(land, x, y) ? green : ocean);
  Outline(img, 23, 6, 576, 244, kBlack);
  DrawGraticuleLabels(img, 21, 247);
  return img.convertToFormat(QImage::Format_RGB888);
}

int ReliefColumn(double elevation) {
  const double c = pluvo::RoundHalfEven(6.0 + 0.048 * elevation);
  return static_cast<int>(std::clamp(c, 1.0, 310.0));
}

QImage MapBase(const std::vector<uint8_t>& land, const std::vector<int16_t>& elevation) {
  QImage img(kBaseWidth, kBaseHeight, QImage::Format_RGB32);
  img.fill(kWhite);

  // Relief: each land pixel the colour of its land cells' mean elevation.
  struct Peak {
    int x, y, top;
  };
  std::vector<Peak> peaks;
  for (int y = kMapTop; y <= kMapBottom; ++y) {
    for (int x = kMapLeft; x <= kMapRight; ++x) {
      if (!PixelIsLand(land, x, y)) {
        img.setPixel(x, y, qRgb(0, 255, 255));
        continue;
      }
      double sum = 0;
      int n = 0, top = -100000;
      for (int r = PixelRow(y); r < PixelRow(y) + 4; ++r) {
        for (int c = PixelCol(x); c < PixelCol(x) + 4; ++c) {
          const size_t g = static_cast<size_t>(r) * kGridCols + c;
          if (!land[g]) continue;
          sum += elevation[g];
          top = std::max<int>(top, elevation[g]);
          ++n;
        }
      }
      img.setPixel(x, y, StripColour(2, ReliefColumn(sum / n)));
      peaks.push_back({x, y, top});
    }
  }
  // The five highest summits, at least 8 px (5 degrees) apart, in pure red.
  std::stable_sort(peaks.begin(), peaks.end(),
                   [](const Peak& a, const Peak& b) { return a.top > b.top; });
  std::vector<Peak> marked;
  for (const Peak& p : peaks) {
    if (marked.size() == 5) break;
    const bool near = std::any_of(marked.begin(), marked.end(), [&](const Peak& m) {
      return std::abs(m.x - p.x) < 8 && std::abs(m.y - p.y) < 8;
    });
    if (near) continue;
    marked.push_back(p);
    img.setPixel(p.x, p.y, qRgb(255, 0, 0));
  }

  // White ring, then the graduated border 5 px wide: 10-degree segments,
  // black first at the west and north edges, closed by a black outer line.
  Outline(img, 29, 12, 570, 238, kWhite);
  FillRect(img, 24, 7, 575, 11, kBlack);
  FillRect(img, 24, 239, 575, 243, kBlack);
  FillRect(img, 24, 7, 28, 243, kBlack);
  FillRect(img, 571, 7, 575, 243, kBlack);
  for (int x = kMapLeft; x <= kMapRight; ++x) {
    const QRgb c = EvenSegment(x - kMapLeft) ? kBlack : kWhite;
    FillRect(img, x, 7, x, 11, c);
    FillRect(img, x, 239, x, 243, c);
  }
  for (int y = kMapTop; y <= kMapBottom; ++y) {
    const QRgb c = EvenSegment(y - kMapTop) ? kBlack : kWhite;
    FillRect(img, 24, y, 28, y, c);
    FillRect(img, 571, y, 575, y, c);
  }
  Outline(img, 23, 6, 576, 244, kBlack);
  DrawGraticuleLabels(img, 21, 246);

  // Elevation legend: strip 2 columns 1 to 310 outlined, ticks every 500 m
  // (24 px) from x 268 (0 m), labels every 1000 m.
  for (int y = 283; y <= 294; ++y)
    for (int x = 263; x <= 572; ++x) img.setPixel(x, y, StripColour(2, x - 262));
  Outline(img, 262, 282, 573, 295, kBlack);
  QPainter p(&img);
  for (int i = 0; i <= 12; ++i) {
    const int x = 268 + 24 * i;
    p.setPen(Qt::black);
    p.drawLine(x, 278, x, 281);
  }
  p.setFont(PictureFont(10));
  for (int i = 0; i <= 6; ++i) {
    const int x = 268 + 48 * i;
    DrawLabel(p, QRect(x - 20, 265, 41, 12), Qt::AlignHCenter | Qt::AlignTop,
              QString::number(1000 * i));
  }
  p.setFont(PictureFont(13));
  DrawLabel(p, QRect(25, 276, 200, 16), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("Elevation [m]"));
  p.end();
  return img.convertToFormat(QImage::Format_RGB888);
}

void SaveBmp(const QImage& image, const std::string& path) {
  const QImage out = image.format() == QImage::Format_Indexed8
                         ? image
                         : image.convertToFormat(QImage::Format_RGB888);
  const QString file = QString::fromStdString(path);
  if (!out.save(file, "BMP")) throw DataError(path + ": cannot be written");
  const QImage back(file, "BMP");
  if (back.isNull() || back.size() != out.size())
    throw DataError(path + ": does not read back as a " + std::to_string(out.width()) + " x " +
                    std::to_string(out.height()) + " picture");
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      if ((back.pixel(x, y) & 0xFFFFFF) != (out.pixel(x, y) & 0xFFFFFF))
        throw DataError(path + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                        ") does not read back with its colour");
    }
  }
}

}  // namespace pluvo::datagen
