/*
 * Sets up a font sized in pixels, independent of screen resolution, and draws labels in the
 * painter's current font, leaving its pen black.
 */
#include "picture_text.h"

namespace pluvo::datagen {

QFont PictureFont(int pixelSize) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(pixelSize);
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

void DrawLabel(QPainter& p, const QRect& box, int flags, const QString& text) {
  p.setPen(Qt::black);
  p.drawText(box, flags, text);
}

}  // namespace pluvo::datagen
