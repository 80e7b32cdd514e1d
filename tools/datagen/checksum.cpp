/*
 * Hashes a file with Qt's MD5 from an open device; a failed open or read gives an empty string.
 */
#include "checksum.h"

#include <QCryptographicHash>
#include <QFile>

namespace pluvo::datagen {

std::string Md5OfFile(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Md5);
  if (!hash.addData(&f)) return {};
  return hash.result().toHex().toStdString();
}

}  // namespace pluvo::datagen
