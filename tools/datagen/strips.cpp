// The three colour strips and the swatches resampled from them.
#include <QColor>
#include <algorithm>
#include <cmath>

#include "pictures.h"
#include "platform/rounding.h"

namespace pluvo::datagen {

namespace {

struct Rgb {
  int r, g, b;
};

// Strip 1: ten classes, 31 columns each, the last 32.
constexpr Rgb kStrip1[10] = {{255, 255, 214}, {255, 241, 193}, {237, 227, 172}, {219, 213, 151},
                             {201, 199, 130}, {183, 185, 109}, {165, 171, 88},  {147, 157, 67},
                             {129, 143, 46},  {111, 129, 25}};

// Strip 2: 52 relief classes, the first 5 columns wide, the others 6.
constexpr Rgb kStrip2[52] = {
    {16, 0, 90},     {16, 93, 140},   {57, 121, 156},  {82, 166, 173},  {74, 190, 181},
    {82, 211, 189},  {123, 231, 206}, {115, 219, 189}, {99, 199, 165},  {74, 178, 140},
    {33, 162, 107},  {66, 150, 107},  {66, 125, 90},   {57, 109, 74},   {24, 89, 49},
    {0, 69, 0},      {0, 77, 0},      {0, 97, 0},      {74, 109, 49},   {90, 117, 49},
    {107, 130, 57},  {107, 142, 41},  {140, 166, 49},  {148, 178, 24},  {173, 199, 16},
    {198, 211, 107}, {222, 231, 132}, {247, 243, 140}, {255, 243, 173}, {255, 227, 156},
    {247, 203, 132}, {239, 186, 115}, {255, 111, 101}, {239, 178, 107}, {222, 158, 82},
    {206, 134, 57},  {181, 113, 49},  {165, 101, 49},  {123, 81, 49},   {99, 65, 41},
    {74, 44, 16},    {91, 64, 38},    {108, 84, 60},   {125, 104, 82},  {142, 124, 104},
    {159, 144, 126}, {176, 164, 148}, {193, 184, 170}, {210, 204, 192}, {227, 224, 214},
    {244, 244, 236}, {255, 255, 255}};

// Strip 3: five segments; in each one channel runs in a straight line from
// the first column's value to the last's.
struct Segment {
  int first, last;
  Rgb from, to;
};
constexpr Segment kStrip3[5] = {
    {1, 64, {0, 1, 255}, {0, 255, 255}},    {64, 126, {0, 255, 255}, {0, 255, 0}},
    {127, 188, {0, 255, 0}, {254, 255, 0}}, {189, 249, {255, 249, 0}, {255, 0, 0}},
    {250, 311, {255, 0, 0}, {255, 0, 252}},
};

int Line(int from, int to, int column, int first, int last) {
  const double t = static_cast<double>(column - first) / (last - first);
  return static_cast<int>(pluvo::RoundHalfEven(from + t * (to - from)));
}

QRgb ToQRgb(const Rgb& c) { return qRgb(c.r, c.g, c.b); }

}  // namespace

QRgb StripColour(int strip, int column) {
  if (strip == 1) return ToQRgb(kStrip1[std::min((column - 1) / 31, 9)]);
  if (strip == 2) return ToQRgb(kStrip2[column <= 5 ? 0 : (column - 6) / 6 + 1]);
  for (const Segment& s : kStrip3) {
    if (column > s.last) continue;
    return qRgb(Line(s.from.r, s.to.r, column, s.first, s.last),
                Line(s.from.g, s.to.g, column, s.first, s.last),
                Line(s.from.b, s.to.b, column, s.first, s.last));
  }
  return qRgb(0, 0, 0);
}

QImage ColourStrip(int strip) {
  QImage img(kStripWidth, kStripHeight, QImage::Format_RGB888);
  img.fill(Qt::black);
  for (int x = 1; x <= 311; ++x) {
    const QRgb c = StripColour(strip, x);
    for (int y = 1; y <= 12; ++y) img.setPixel(x, y, c);
  }
  return img;
}

QImage Swatch(int strip) {
  const QRgb dark = qRgb(128, 128, 128), light = qRgb(212, 208, 200);
  QImage img(kSwatchWidth, kSwatchHeight, QImage::Format_RGB888);
  img.fill(light);
  for (int x = 0; x < kSwatchWidth; ++x) {
    img.setPixel(x, 0, dark);
    img.setPixel(x, kSwatchHeight - 1, dark);
  }
  // Swatch column j (1 to 50) shows strip position 1 + (j - 1) 310/49, so
  // that its ends are the strip's ends; a position between two strip columns
  // of different colours (a class boundary) blends the two in proportion.
  for (int j = 1; j <= 50; ++j) {
    const double p = 1.0 + (j - 1) * 310.0 / 49.0;
    const int c0 = std::min(static_cast<int>(std::floor(p)), 311);
    const int c1 = std::min(c0 + 1, 311);
    const double t = p - c0;
    const QRgb a = StripColour(strip, c0), b = StripColour(strip, c1);
    const auto mix = [t](int u, int v) {
      return static_cast<int>(pluvo::RoundHalfEven(u + t * (v - u)));
    };
    const QRgb c = qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
    for (int y = 2; y <= 13; ++y) img.setPixel(j, y, c);
  }
  return img;
}

}  // namespace pluvo::datagen
