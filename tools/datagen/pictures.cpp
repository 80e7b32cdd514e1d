// The pictures that do not depend on the data: the zoom map background and
// the window icon.
#include "pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include "picture_text.h"

namespace pluvo::datagen {

namespace {

constexpr int kZoomWidth = 264, kZoomHeight = 281;

void Box(QImage& img, int x1, int y1, int x2, int y2, QRgb c) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) img.setPixel(x, y, c);
}

void Frame(QImage& img, int x1, int y1, int x2, int y2, QRgb c) {
  Box(img, x1, y1, x2, y1, c);
  Box(img, x1, y2, x2, y2, c);
  Box(img, x1, y1, x1, y2, c);
  Box(img, x2, y1, x2, y2, c);
}

}  // namespace

QImage ZoomBackground() {
  const QRgb ground = qRgb(240, 236, 227), grey = qRgb(128, 128, 128), black = qRgb(0, 0, 0);
  QImage img(kZoomWidth, kZoomHeight, QImage::Format_RGB32);
  img.fill(ground);

  // Grid lines x = 11 + 8i, y = 30 + 8j; the middle cell (14, 14) outlined in black.
  for (int i = 0; i <= 29; ++i) {
    Box(img, 11 + 8 * i, 30, 11 + 8 * i, 262, grey);
    Box(img, 11, 30 + 8 * i, 243, 30 + 8 * i, grey);
  }
  Frame(img, 123, 142, 131, 150, black);

  // Legend: the location swatch (a black outline 2 px wide round the 9 x 9
  // interior from (13, 10) to (21, 18)), then the data and water swatches.
  QPainter p(&img);
  const QFont font = PictureFont(10);
  p.setFont(font);
  const QFontMetrics metrics(font);
  Frame(img, 11, 8, 23, 20, black);
  Frame(img, 12, 9, 22, 19, black);
  int x = 27;
  const auto label = [&](const QString& text) {
    DrawLabel(p, QRect(x, 7, metrics.horizontalAdvance(text) + 2, 15),
              Qt::AlignLeft | Qt::AlignVCenter, text);
    x += metrics.horizontalAdvance(text) + 12;
  };
  label(QStringLiteral("Location"));
  for (const auto& [colour, text] : {std::pair{qRgb(0, 192, 0), QStringLiteral("Data")},
                                     std::pair{qRgb(0, 255, 255), QStringLiteral("No data")}}) {
    Frame(img, x, 9, x + 10, 19, black);
    Box(img, x + 1, 10, x + 9, 18, colour);
    x += 14;
    label(text);
  }

  // Arrows at the middle column (below the grid) and the middle row (right of it).
  p.setPen(Qt::black);
  p.setBrush(Qt::black);
  p.drawLine(127, 269, 127, 279);
  p.drawPolygon(QPolygon({QPoint(127, 264), QPoint(123, 269), QPoint(131, 269)}));
  p.drawLine(250, 146, 261, 146);
  p.drawPolygon(QPolygon({QPoint(245, 146), QPoint(250, 142), QPoint(250, 150)}));
  p.end();
  return img.convertToFormat(QImage::Format_RGB888);
}

QImage Icon() {
  // A small globe (ocean, two land masses) under a sun, with a rain drop.
  const QRgb sky = qRgb(255, 255, 255), ocean = qRgb(30, 90, 200), land = qRgb(40, 160, 60),
             sun = qRgb(255, 200, 0), drop = qRgb(0, 160, 255), line = qRgb(0, 0, 80);
  QImage rgb(32, 32, QImage::Format_RGB32);
  rgb.fill(sky);
  QPainter p(&rgb);
  p.setRenderHint(QPainter::Antialiasing, false);
  // Sun with rays, top right.
  p.setPen(QPen(QColor(sun), 1));
  for (const auto& [a, b] :
       {std::pair{QPoint(25, 0), QPoint(25, 2)}, std::pair{QPoint(25, 12), QPoint(25, 14)},
        std::pair{QPoint(18, 7), QPoint(20, 7)}, std::pair{QPoint(30, 7), QPoint(31, 7)},
        std::pair{QPoint(20, 2), QPoint(21, 3)}, std::pair{QPoint(29, 2), QPoint(30, 1)}})
    p.drawLine(a, b);
  p.setBrush(QColor(sun));
  p.drawEllipse(QPoint(25, 7), 4, 4);
  // Globe, bottom left.
  p.setPen(QPen(QColor(line), 1));
  p.setBrush(QColor(ocean));
  p.drawEllipse(QPoint(13, 18), 11, 11);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(land));
  p.drawPolygon(QPolygon({QPoint(6, 12), QPoint(12, 10), QPoint(14, 14), QPoint(11, 19),
                          QPoint(12, 24), QPoint(9, 26), QPoint(7, 20), QPoint(4, 17)}));
  p.drawPolygon(
      QPolygon({QPoint(16, 13), QPoint(21, 14), QPoint(22, 20), QPoint(18, 25), QPoint(16, 20)}));
  // Rain drop, right of the globe.
  p.setBrush(QColor(drop));
  p.setPen(QPen(QColor(line), 1));
  p.drawPolygon(QPolygon({QPoint(28, 17), QPoint(25, 23), QPoint(31, 23)}));
  p.drawEllipse(QPoint(28, 25), 3, 3);
  p.end();

  // 8 bits per pixel with a table of 256 colours: the few used, then black.
  QList<QRgb> table = {sky, ocean, land, sun, drop, line};
  while (table.size() < 256) table.push_back(qRgb(0, 0, 0));
  QImage icon(32, 32, QImage::Format_Indexed8);
  icon.setColorTable(table);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const auto i = table.indexOf(rgb.pixel(x, y) | 0xFF000000u);
      icon.setPixel(x, y, static_cast<uint>(i < 0 ? 0 : i));
    }
  }
  return icon;
}

}  // namespace pluvo::datagen
