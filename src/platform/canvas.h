#pragma once
// A picture canvas with persistent content, in the manner the program's
// drawing expects:
//  - it has a background picture (or none: then its back colour) and, while
//    persistent drawing is on, a persistent image: drawing goes into the
//    persistent image and is shown from it; clearing resets the persistent
//    image to the background; Image() (what a bitmap copy takes) is that
//    persistent image;
//  - while persistent drawing is off, drawing goes straight to the screen and
//    is not kept; clearing removes only such drawing; a new background shows
//    at once in place of whatever is on screen; switching persistence on
//    again starts the persistent image from the background.
// Coordinates are screen twips (single precision) converted to pixels with
// the canvas's twips per pixel, rounding to the nearest pixel. Boxes include
// both corners; lines include both end points. In invert mode every pixel a
// stroke covers takes the inverse of its colour, once per stroke, so a pixel
// two strokes cover shows its own colour again.
// The current point is where the last line or box ended (as a line
// statement leaves it); setting a pixel, a circle and text leave it alone.
// Text is measured and drawn at the canvas's own scale (1440 / twips per
// pixel dots per inch), so a text's size in twips does not depend on it.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

namespace pluvo {

// 24-bit colour value R + 256 G + 65536 B, as the program's colour integers.
using ColorValue = int32_t;
inline ColorValue Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
inline QRgb ToQRgb(ColorValue c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline ColorValue FromQRgb(QRgb c) { return Rgb(qRed(c), qGreen(c), qBlue(c)); }

enum class DrawMode { Copy, Invert };

class Canvas {
 public:
  // A canvas of widthPx x heightPx pixels filled with backColor.
  Canvas(int widthPx, int heightPx, int16_t twipsPerPixelX = 15, int16_t twipsPerPixelY = 15,
         ColorValue backColor = Rgb(255, 255, 255));

  int WidthPx() const { return persistent_.width(); }
  int HeightPx() const { return persistent_.height(); }
  int16_t TwipsPerPixelX() const { return tppX_; }
  int16_t TwipsPerPixelY() const { return tppY_; }
  // The screen's scale, known only once the window measures it; the content
  // is kept (it is addressed in pixels).
  void SetScale(int16_t twipsPerPixelX, int16_t twipsPerPixelY) {
    tppX_ = twipsPerPixelX > 0 ? twipsPerPixelX : int16_t{1};
    tppY_ = twipsPerPixelY > 0 ? twipsPerPixelY : int16_t{1};
  }
  // Changes the size; content is cleared to the background.
  void Resize(int widthPx, int heightPx);

  // Background picture: a stored picture or a copy of another canvas's image.
  void SetBackground(const QImage& picture);
  // No background picture: the back colour shows.
  void RemoveBackground();
  const QImage& Background() const { return background_; }

  void SetAutoRedraw(bool on);
  bool AutoRedraw() const { return autoRedraw_; }
  void SetDrawMode(DrawMode mode) { mode_ = mode; }
  DrawMode Mode() const { return mode_; }
  void SetForeColor(ColorValue c) { foreColor_ = c; }
  ColorValue ForeColor() const { return foreColor_; }

  // Clear (VB Cls): see the class comment. Resets the current point to (0, 0).
  void Cls();

  // Lines in the fore colour, or in the colour given.
  void Line(float x1, float y1, float x2, float y2);
  void Line(float x1, float y1, float x2, float y2, ColorValue color);
  // From the current point (the end of the last line drawn) to (x2, y2).
  void LineTo(float x2, float y2);
  void LineTo(float x2, float y2, ColorValue color);
  float CurrentX() const { return curX_; }
  float CurrentY() const { return curY_; }
  void SetCurrent(float x, float y) { curX_ = x; curY_ = y; }

  // Box outline and filled box, from corner (x1, y1) to corner (x2, y2), both
  // included; the current point becomes (x2, y2).
  void Box(float x1, float y1, float x2, float y2, ColorValue color);
  void FilledBox(float x1, float y1, float x2, float y2, ColorValue color);
  // Circle outline of the radius given in twips along x.
  void Circle(float x, float y, float radius, ColorValue color);
  void Circle(float x, float y, float radius);
  void PSet(float x, float y, ColorValue color);
  // Colour of the pixel shown at (x, y), or -1 outside the canvas.
  ColorValue Point(float x, float y) const;
  // The same, addressed in pixels.
  ColorValue PixelAt(int xPx, int yPx) const;

  // Text with its top left corner at (x, y), in the fore colour, in the
  // canvas's font at the size given in points (0 keeps the font's size).
  void Print(float x, float y, const QString& text, double pointSize = 0);
  // Width and height of a text in twips at that size.
  float TextWidth(const QString& text, double pointSize = 0) const;
  float TextHeight(const QString& text, double pointSize = 0) const;
  void SetFont(const QFont& font) { font_ = font; }
  const QFont& Font() const { return font_; }

  // The persistent image (what a bitmap copy takes).
  const QImage& Image() const { return persistent_; }
  // What the screen shows now.
  const QImage& Screen() const { return autoRedraw_ ? persistent_ : screen_; }

  // Called after every change of what the screen shows (a widget repaints).
  void SetOnChanged(std::function<void()> f) { onChanged_ = std::move(f); }

  // Twips to pixels on each axis, rounded to the nearest pixel.
  int ToPxX(float twips) const;
  int ToPxY(float twips) const;

 private:
  QImage MakeBase() const;  // back colour with the background at the top left
  QImage& Target() { return autoRedraw_ ? persistent_ : screen_; }
  void RasterLine(int x0, int y0, int x1, int y1, ColorValue c);
  void Changed();

  int16_t tppX_, tppY_;
  ColorValue backColor_;
  QImage background_;  // null: none
  QImage persistent_;
  QImage screen_;  // used only while persistence is off
  bool autoRedraw_ = true;
  DrawMode mode_ = DrawMode::Copy;
  ColorValue foreColor_ = Rgb(0, 0, 0);
  float curX_ = 0, curY_ = 0;
  QFont font_;
  std::function<void()> onChanged_;
};

}  // namespace pluvo
