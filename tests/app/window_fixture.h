#pragma once
// A small world for window tests: the stored pictures in plain colours, seven
// region maps with a few land cells round the default location, and the ten
// data files holding known values for them.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "app/form1.h"

namespace pluvo::testing {

// Cells of the fixture: (map, x, y) -> cell number.
struct FixtureCell {
  int map, x, y;
  int32_t cell;
};

// The default location 22°05' S, 47°55' W is pixel (267, 207) of map 5.
inline const std::vector<FixtureCell> kFixtureCells = {
    {5, 267, 207, 3}, {5, 268, 207, 4}, {5, 267, 206, 5}};
inline constexpr int32_t kFixtureHighestCell = 5;

// Monthly record of data file n for cell c and month m, in tenths.
inline int16_t FixtureRecord(int n, int32_t c, int m) {
  switch (n) {
    case 0: return static_cast<int16_t>(150 + m + 10 * c);  // Tmin
    case 1: return static_cast<int16_t>(280 + m + 10 * c);  // Tmax
    case 2: return 750;                                     // RH
    case 3: return static_cast<int16_t>(1200 + m);          // rain
    case 4: return 25;                                      // wind
    case 5: return 500;                                     // sunshine
    case 6: return 1700;                                    // IRG
    case 7: return 950;                                     // IRB
    default: return 750;                                    // IRD
  }
}
inline int16_t FixtureElevation(int32_t c) { return static_cast<int16_t>(600 + c); }

// A cell that a test adds to the fixture, with records of its own.
struct ExtraCell {
  FixtureCell place;
  int16_t elevation = 0;
  // Monthly record of data file n (0 to 8) for month m (1 to 12), in tenths.
  std::function<int16_t(int n, int m)> record;
};

class WindowWorld {
 public:
  explicit WindowWorld(std::vector<ExtraCell> extra = {}) : extra_(std::move(extra)) {
    resources_ = dir_.filePath("resources");
    data_ = dir_.filePath("data");
    QDir().mkpath(resources_);
    QDir().mkpath(data_);
    WritePictures();
    WriteDataFiles();
  }
  const QString& Resources() const { return resources_; }
  const QString& Data() const { return data_; }

  static void WriteBmp(const QString& path, int w, int h, QRgb fill,
                       const std::vector<std::pair<QPoint, QRgb>>& pixels = {}) {
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(fill);
    for (const auto& [p, c] : pixels) img.setPixel(p, c);
    img.save(path, "BMP");
  }

  static QRgb CellColour(int32_t cell) {
    const int32_t v = cell + 60000;
    return qRgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
  }

 private:
  void WritePictures() {
    const QDir r(resources_);
    WriteBmp(r.filePath("worldmap.bmp"), 587, 267, qRgb(0, 0, 96));
    WriteBmp(r.filePath("zoombase.bmp"), 264, 281, qRgb(240, 236, 227));
    WriteBmp(r.filePath("mapbase.bmp"), 579, 304, qRgb(0, 255, 255));
    for (int n = 1; n <= 3; ++n) {
      WriteBmp(r.filePath(QString("strip%1.bmp").arg(n)), 313, 14, qRgb(0, 0, 0));
      WriteBmp(r.filePath(QString("swatch%1.bmp").arg(n)), 51, 16, qRgb(128, 128, 128));
    }
    WriteBmp(r.filePath("icon.bmp"), 32, 32, qRgb(0, 0, 255));
    const int widths[] = {0, 527, 545, 545, 545, 545, 545, 545};
    const int heights[] = {0, 427, 427, 427, 427, 430, 430, 430};
    for (int k = 1; k <= 7; ++k) {
      std::vector<std::pair<QPoint, QRgb>> pixels;
      for (const FixtureCell& c : kFixtureCells)
        if (c.map == k) pixels.push_back({QPoint(c.x, c.y), CellColour(c.cell)});
      for (const ExtraCell& e : extra_)
        if (e.place.map == k)
          pixels.push_back({QPoint(e.place.x, e.place.y), CellColour(e.place.cell)});
      WriteBmp(r.filePath(QString("region%1.bmp").arg(k)), widths[k], heights[k],
               qRgb(255, 255, 255), pixels);
    }
  }

  void WriteDataFiles() {
    const QDir d(data_);
    int32_t highest = kFixtureHighestCell;
    for (const ExtraCell& e : extra_) highest = std::max(highest, e.place.cell);
    for (int n = 0; n <= 9; ++n) {
      const int64_t records = n == 9 ? highest : int64_t{highest} * 12;
      std::vector<int16_t> values(static_cast<size_t>(records), 0);
      for (int32_t c = 1; c <= kFixtureHighestCell; ++c) {
        if (n == 9) {
          values[static_cast<size_t>(c - 1)] = FixtureElevation(c);
        } else {
          for (int m = 1; m <= 12; ++m)
            values[static_cast<size_t>((c - 1) * 12 + m - 1)] = FixtureRecord(n, c, m);
        }
      }
      for (const ExtraCell& e : extra_) {
        const auto c = static_cast<size_t>(e.place.cell);
        if (n == 9) {
          values[c - 1] = e.elevation;
        } else {
          for (int m = 1; m <= 12; ++m)
            values[(c - 1) * 12 + static_cast<size_t>(m) - 1] = e.record(n, m);
        }
      }
      QByteArray bytes;
      for (int16_t v : values) {
        const auto u = static_cast<uint16_t>(v);
        bytes.append(static_cast<char>(u & 0xFF));
        bytes.append(static_cast<char>(u >> 8));
      }
      QFile f(d.filePath(QString("PVB%1.PVB").arg(n)));
      f.open(QIODevice::WriteOnly);
      f.write(bytes);
    }
  }

  std::vector<ExtraCell> extra_;
  QTemporaryDir dir_;
  QString resources_, data_;
};

// The window opened on the fixture world, in its data folder, on a 1024 x
// 768 screen at 15 twips per pixel.
class OpenWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(world.Data());
    w = std::make_unique<Form1>(
        Form1::Options{world.Resources(), MeasureScreenScale(1024, 768, 96, 96)});
  }
  void TearDown() override {
    w.reset();
    QDir::setCurrent(previousDir_);
  }

  WindowWorld world;
  std::unique_ptr<Form1> w;

 private:
  QString previousDir_;
};

}  // namespace pluvo::testing
