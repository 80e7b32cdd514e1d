#pragma once
// Text on the stored pictures: DejaVu Sans without anti-aliasing, so that
// the pictures are the same on every machine with the font.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

namespace pluvo::datagen {

QFont PictureFont(int pixelSize);

// Draws text in black centred in the box (x, y, w, h) given by flags.
void DrawLabel(QPainter& p, const QRect& box, int flags, const QString& text);

}  // namespace pluvo::datagen
