#pragma once
// Stored pictures (Windows bitmaps and other formats Qt reads), loaded with a
// check of their size, so that a missing or wrong picture is reported with
// its file name instead of showing as a blank or a crash.
#include <QImage>
#include <QString>
#include <optional>

namespace pluvo {

// Loads path as a 32-bit RGB image. Fails, with *error naming the file and
// what is wrong, when it is missing or unreadable, or when width or height
// (when not 0) differ from the picture's.
std::optional<QImage> LoadPicture(const QString& path, int width = 0, int height = 0,
                                  QString* error = nullptr);

}  // namespace pluvo
