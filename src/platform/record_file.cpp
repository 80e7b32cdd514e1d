/*
 * Maps the whole file on Open and serves Read straight from that mapping, which Close releases
 * before it closes the file. An empty file counts as open although data_ stays null, so Read gets
 * past IsOpen and is stopped by the range check.
 */
#include "platform/record_file.h"

#include <QFileInfo>

namespace pluvo {

RecordFile::~RecordFile() { Close(); }

bool RecordFile::Open(const QString& path) {
  Close();
  path_ = path;
  error_.clear();
  file_.setFileName(path);
  if (!file_.open(QIODevice::ReadOnly)) {
    error_ = QFileInfo::exists(path)
                 ? QStringLiteral("%1 cannot be opened: %2").arg(path, file_.errorString())
                 : QStringLiteral("%1 is missing").arg(path);
    return false;
  }
  size_ = file_.size();
  if (size_ == 0) return true;  // nothing to map; reads report past the end
  data_ = file_.map(0, size_);
  if (data_ == nullptr) {
    error_ = QStringLiteral("%1 cannot be read: %2").arg(path, file_.errorString());
    file_.close();
    size_ = 0;
    return false;
  }
  return true;
}

void RecordFile::Close() {
  if (data_ != nullptr) file_.unmap(const_cast<uchar*>(data_));
  data_ = nullptr;
  size_ = 0;
  if (file_.isOpen()) file_.close();
}

std::optional<int16_t> RecordFile::Read(int64_t r) {
  if (!IsOpen()) {
    error_ = QStringLiteral("no data file is open to read record %1 from").arg(r);
    return std::nullopt;
  }
  // An odd last byte belongs to no record: 7 bytes give 3 records, so p[1] stays inside the
  // mapping.
  if (r < 1 || r > RecordCount()) {
    error_ = QStringLiteral("%1: record %2 does not exist (the file holds %3 records)")
                 .arg(path_)
                 .arg(r)
                 .arg(RecordCount());
    return std::nullopt;
  }
  // Little-endian on every host.
  const uchar* p = data_ + 2 * (r - 1);
  // Going through uint16_t restores the sign: bytes FE FF make 65534, which becomes -2.
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

}  // namespace pluvo
