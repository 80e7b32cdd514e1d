#pragma once
// The system clipboard: clear, set text, set a bitmap.
#include <QImage>
#include <QString>

namespace pluvo::clipboard {

void Clear();
void SetText(const QString& text);
void SetImage(const QImage& image);
QString Text();
QImage Image();

}  // namespace pluvo::clipboard
