#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace pluvo {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kInchesPerMetre = 1.0 / 0.0254;
// Pixel coordinates are kept well inside int so that sums cannot overflow.
constexpr double kPxLimit = 1 << 29;

// A raw view of a 32-bit image's pixels, taken once per drawing operation.
struct Pixels {
  explicit Pixels(QImage& img)
      : bits(img.bits()), stride(img.bytesPerLine()), w(img.width()), h(img.height()) {}
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(y) * stride); }
  void Put(int x, int y, QRgb rgb, bool invert) const {
    if (!Inside(x, y)) return;
    QRgb& p = Row(y)[x];
    p = invert ? (p ^ 0x00FFFFFFu) : rgb;
  }
  uchar* bits;
  qsizetype stride;
  int w, h;
};

int NearestPx(double v) {
  if (std::isnan(v)) return -static_cast<int>(kPxLimit);
  return static_cast<int>(std::clamp(std::floor(v + 0.5), -kPxLimit, kPxLimit));
}

// Clips the segment to the rectangle [lo, hi] on both axes by Liang-Barsky;
// false when nothing of it is inside.
bool ClipSegment(double& x0, double& y0, double& x1, double& y1, double loX, double loY, double hiX,
                 double hiY) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - loX, hiX - x0, y0 - loY, hiY - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  const double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
  x1 = x0 + t1 * dx;
  y1 = y0 + t1 * dy;
  x0 = nx0;
  y0 = ny0;
  return true;
}

}  // namespace

Canvas::Canvas(int widthPx, int heightPx, int16_t twipsPerPixelX, int16_t twipsPerPixelY,
               ColorValue backColor)
    : tppX_(std::max<int16_t>(twipsPerPixelX, 1)),
      tppY_(std::max<int16_t>(twipsPerPixelY, 1)),
      backColor_(backColor) {
  persistent_ = QImage(std::max(widthPx, 0), std::max(heightPx, 0), QImage::Format_RGB32);
  persistent_ = MakeBase();
}

QImage Canvas::MakeBase() const {
  QImage img(persistent_.width(), persistent_.height(), QImage::Format_RGB32);
  // Fonts are sized at the canvas's own scale, as on the screen it stands for.
  img.setDotsPerMeterX(static_cast<int>(std::lround(kTwipsPerInch / tppX_ * kInchesPerMetre)));
  img.setDotsPerMeterY(static_cast<int>(std::lround(kTwipsPerInch / tppY_ * kInchesPerMetre)));
  img.fill(ToQRgb(backColor_));
  if (!background_.isNull()) {
    const int w = std::min(img.width(), background_.width());
    const int h = std::min(img.height(), background_.height());
    for (int y = 0; y < h; ++y)
      std::memcpy(img.scanLine(y), background_.constScanLine(y), static_cast<size_t>(w) * 4);
  }
  return img;
}

void Canvas::Changed() {
  if (onChanged_) onChanged_();
}

void Canvas::Resize(int widthPx, int heightPx) {
  persistent_ = QImage(std::max(widthPx, 0), std::max(heightPx, 0), QImage::Format_RGB32);
  persistent_ = MakeBase();
  if (!autoRedraw_) screen_ = persistent_;
  Changed();
}

void Canvas::SetBackground(const QImage& picture) {
  if (picture.isNull()) {
    RemoveBackground();
    return;
  }
  background_ = picture.format() == QImage::Format_RGB32
                    ? picture
                    : picture.convertToFormat(QImage::Format_RGB32);
  // The new picture replaces whatever was drawn, on screen and in the image.
  persistent_ = MakeBase();
  if (!autoRedraw_) screen_ = persistent_;
  Changed();
}

void Canvas::RemoveBackground() {
  background_ = QImage();
  persistent_ = MakeBase();
  if (!autoRedraw_) screen_ = persistent_;
  Changed();
}

void Canvas::SetAutoRedraw(bool on) {
  if (on == autoRedraw_) return;
  autoRedraw_ = on;
  if (on) {
    persistent_ = MakeBase();
    screen_ = QImage();  // not shared with the persistent image while unused
  } else {
    screen_ = persistent_;  // the screen keeps showing what it showed
  }
  Changed();
}

void Canvas::Cls() {
  if (autoRedraw_)
    persistent_ = MakeBase();
  else
    screen_ = persistent_;
  curX_ = 0;
  curY_ = 0;
  Changed();
}

int Canvas::ToPxX(float twips) const { return NearestPx(static_cast<double>(twips) / tppX_); }
int Canvas::ToPxY(float twips) const { return NearestPx(static_cast<double>(twips) / tppY_); }

void Canvas::RasterLine(int x0, int y0, int x1, int y1, ColorValue c) {
  QImage& img = Target();
  const Pixels px(img);
  // A line reaching far beyond the canvas is cut to its visible part first,
  // so that absurd coordinates cannot make it slow.
  const long long reach = 2LL * (px.w + px.h) + 16;
  auto far = [&](int v, int size) { return v < -reach || v > size + reach; };
  if (far(x0, px.w) || far(x1, px.w) || far(y0, px.h) || far(y1, px.h)) {
    double fx0 = x0, fy0 = y0, fx1 = x1, fy1 = y1;
    if (!ClipSegment(fx0, fy0, fx1, fy1, -1.0, -1.0, px.w, px.h)) return;
    x0 = NearestPx(fx0);
    y0 = NearestPx(fy0);
    x1 = NearestPx(fx1);
    y1 = NearestPx(fy1);
  }
  const QRgb rgb = ToQRgb(c);
  const bool invert = mode_ == DrawMode::Invert;
  // Bresenham over all octants; each pixel of the line once, both ends included.
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    px.Put(x0, y0, rgb, invert);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Canvas::Line(float x1, float y1, float x2, float y2) { Line(x1, y1, x2, y2, foreColor_); }

void Canvas::Line(float x1, float y1, float x2, float y2, ColorValue color) {
  RasterLine(ToPxX(x1), ToPxY(y1), ToPxX(x2), ToPxY(y2), color);
  curX_ = x2;
  curY_ = y2;
  Changed();
}

void Canvas::LineTo(float x2, float y2) { Line(curX_, curY_, x2, y2, foreColor_); }
void Canvas::LineTo(float x2, float y2, ColorValue color) { Line(curX_, curY_, x2, y2, color); }

void Canvas::Box(float x1, float y1, float x2, float y2, ColorValue color) {
  int l = ToPxX(x1), r = ToPxX(x2), t = ToPxY(y1), b = ToPxY(y2);
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  QImage& img = Target();
  const Pixels px(img);
  const QRgb rgb = ToQRgb(color);
  const bool invert = mode_ == DrawMode::Invert;
  // Each pixel of the outline once, so that inverting twice restores it.
  const int cl = std::max(l, 0), cr = std::min(r, px.w - 1);
  for (int x = cl; x <= cr; ++x) {
    px.Put(x, t, rgb, invert);
    if (b != t) px.Put(x, b, rgb, invert);
  }
  const int ct = std::max(t + 1, 0), cb = std::min(b - 1, px.h - 1);
  for (int y = ct; y <= cb; ++y) {
    px.Put(l, y, rgb, invert);
    if (r != l) px.Put(r, y, rgb, invert);
  }
  curX_ = x2;
  curY_ = y2;
  Changed();
}

void Canvas::FilledBox(float x1, float y1, float x2, float y2, ColorValue color) {
  int l = ToPxX(x1), r = ToPxX(x2), t = ToPxY(y1), b = ToPxY(y2);
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  curX_ = x2;
  curY_ = y2;
  QImage& img = Target();
  l = std::max(l, 0);
  t = std::max(t, 0);
  r = std::min(r, img.width() - 1);
  b = std::min(b, img.height() - 1);
  if (l <= r && t <= b) {
    const Pixels px(img);
    const QRgb rgb = ToQRgb(color);
    for (int y = t; y <= b; ++y) {
      QRgb* row = px.Row(y);
      if (mode_ == DrawMode::Invert) {
        for (int x = l; x <= r; ++x) row[x] ^= 0x00FFFFFFu;
      } else {
        std::fill(row + l, row + r + 1, rgb);
      }
    }
  }
  Changed();
}

void Canvas::Circle(float x, float y, float radius) { Circle(x, y, radius, foreColor_); }

void Canvas::Circle(float x, float y, float radius, ColorValue color) {
  const int cx = ToPxX(x), cy = ToPxY(y);
  const int r = std::abs(ToPxX(radius));
  QImage& img = Target();
  const Pixels px(img);
  const QRgb rgb = ToQRgb(color);
  const bool invert = mode_ == DrawMode::Invert;
  // A ring that misses the canvas is skipped; so is an absurdly large one,
  // which no drawing of the program makes, to keep the loop short.
  const double nearX = std::clamp(cx, 0, std::max(px.w - 1, 0)) - static_cast<double>(cx);
  const double nearY = std::clamp(cy, 0, std::max(px.h - 1, 0)) - static_cast<double>(cy);
  const double farX = std::max(std::abs(static_cast<double>(cx)), std::abs(static_cast<double>(cx) - px.w));
  const double farY = std::max(std::abs(static_cast<double>(cy)), std::abs(static_cast<double>(cy) - px.h));
  if (r > (1 << 20) || std::hypot(nearX, nearY) > r + 1.0 || std::hypot(farX, farY) < r - 1.0) {
    Changed();
    return;
  }
  // Midpoint circle; the symmetric copies of a point are put once each.
  auto put = [&](int dx, int dy) { px.Put(cx + dx, cy + dy, rgb, invert); };
  if (r == 0) {
    put(0, 0);
  } else {
    int ox = 0, oy = r, d = 1 - r;
    while (ox <= oy) {
      if (ox == 0) {
        put(0, oy), put(0, -oy), put(oy, 0), put(-oy, 0);
      } else if (ox == oy) {
        put(ox, ox), put(-ox, ox), put(ox, -ox), put(-ox, -ox);
      } else {
        put(ox, oy), put(-ox, oy), put(ox, -oy), put(-ox, -oy);
        put(oy, ox), put(-oy, ox), put(oy, -ox), put(-oy, -ox);
      }
      if (d < 0) {
        d += 2 * ox + 3;
      } else {
        d += 2 * (ox - oy) + 5;
        --oy;
      }
      ++ox;
    }
  }
  Changed();
}

void Canvas::PSet(float x, float y, ColorValue color) {
  QImage& img = Target();
  const Pixels px(img);
  px.Put(ToPxX(x), ToPxY(y), ToQRgb(color), mode_ == DrawMode::Invert);
  Changed();
}

ColorValue Canvas::PixelAt(int xPx, int yPx) const {
  const QImage& img = Screen();
  if (xPx < 0 || yPx < 0 || xPx >= img.width() || yPx >= img.height()) return -1;
  return FromQRgb(reinterpret_cast<const QRgb*>(img.constScanLine(yPx))[xPx]);
}

ColorValue Canvas::Point(float x, float y) const { return PixelAt(ToPxX(x), ToPxY(y)); }

namespace {

QFont SizedFont(const QFont& font, double pointSize) {
  QFont f = font;
  if (pointSize > 0) f.setPointSizeF(pointSize);
  // Plain pixels in the fore colour only, so that reading a pixel back
  // gives a colour that was drawn.
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

}  // namespace

void Canvas::Print(float x, float y, const QString& text, double pointSize) {
  QImage& img = Target();
  {
    QPainter p(&img);
    const QFont f = SizedFont(font_, pointSize);
    p.setFont(f);
    p.setPen(QColor(ToQRgb(foreColor_)));
    const QFontMetrics fm(f, &img);
    p.drawText(QPoint(ToPxX(x), ToPxY(y) + fm.ascent()), text);
  }
  Changed();
}

float Canvas::TextWidth(const QString& text, double pointSize) const {
  // Whole pixels, as the text is drawn.
  const QFontMetrics fm(SizedFont(font_, pointSize), &persistent_);
  return static_cast<float>(fm.horizontalAdvance(text) * tppX_);
}

float Canvas::TextHeight(const QString& /*text*/, double pointSize) const {
  const QFontMetrics fm(SizedFont(font_, pointSize), &persistent_);
  return static_cast<float>(fm.height() * tppY_);
}

}  // namespace pluvo
