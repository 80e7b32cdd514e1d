/*
 * Checks the numbered data files by existence, readability and size, without reading their
 * contents, and builds the message that reports the failures. CheckDataFiles gives one line per
 * failing file, and an empty list when all pass.
 */
#include "location/data_files.h"

#include <QDir>
#include <QFileInfo>

namespace pluvo {

QString DataFileName(int n) { return QStringLiteral("PVB%1.PVB").arg(n); }

QString DataFilePath(const QString& dataDir, int n) {
  return QDir(dataDir).filePath(DataFileName(n));
}

QStringList CheckDataFiles(const QString& dataDir, int32_t highestCell) {
  QStringList problems;
  for (int n = 0; n <= kElevationFile; ++n) {
    const QFileInfo info(DataFilePath(dataDir, n));
    // Twelve records per cell, but one in the elevation file, at two bytes each: 1000 cells need
    // 24000 and 2000 bytes. The 64-bit product cannot overflow.
    const int64_t records = n == kElevationFile ? int64_t{highestCell} : int64_t{highestCell} * 12;
    const int64_t needed = 2 * records;
    if (!info.exists()) {
      problems.append(QStringLiteral("%1: missing").arg(DataFileName(n)));
    } else if (!info.isFile() || !info.isReadable()) {
      problems.append(QStringLiteral("%1: cannot be read").arg(DataFileName(n)));
    } else if (info.size() < needed) {
      problems.append(QStringLiteral("%1: %2 bytes, needs at least %3")
                          .arg(DataFileName(n))
                          .arg(info.size())
                          .arg(needed));
    }
  }
  return problems;
}

QString DataFilesMessage(const QString& dataDir, const QStringList& problems) {
  // Both texts go into one arg call, so a "%2" within the folder's name is not itself replaced.
  return QStringLiteral(
             "The climate data files in the folder\n%1\nare not complete:\n\n%2\n\n"
             "Every location is treated as having no data.")
      .arg(QDir::toNativeSeparators(dataDir), problems.join(QLatin1Char('\n')));
}

}  // namespace pluvo
