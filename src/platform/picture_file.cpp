/*
 * Loads a picture in three steps, file present, content decoded, size matched, and stops at the
 * first that fails with a message and no image.
 */
#include "platform/picture_file.h"

#include <QFileInfo>

namespace pluvo {

std::optional<QImage> LoadPicture(const QString& path, int width, int height, QString* error) {
  auto fail = [&](const QString& why) -> std::optional<QImage> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!QFileInfo(path).isFile()) return fail(QStringLiteral("%1 is missing").arg(path));
  QImage img;
  if (!img.load(path)) return fail(QStringLiteral("%1 is not a picture").arg(path));
  // A 0 skips the check on that axis, and the message then repeats the actual size there as the
  // expected one.
  if ((width != 0 && img.width() != width) || (height != 0 && img.height() != height)) {
    return fail(QStringLiteral("%1 is %2 x %3 pixels, expected %4 x %5")
                    .arg(path)
                    .arg(img.width())
                    .arg(img.height())
                    .arg(width != 0 ? width : img.width())
                    .arg(height != 0 ? height : img.height()));
  }
  return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace pluvo
