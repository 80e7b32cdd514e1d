#pragma once
// A data file read by record: each record is one little-endian signed 16-bit
// integer, record r (counted from 1) at bytes 2(r - 1) and 2(r - 1) + 1.
// Opening maps the file into memory; reading a record touches no disk call.
// A missing file or a record past its end is reported, never a crash.
#include <QFile>
#include <QString>
#include <cstdint>
#include <optional>

namespace pluvo {

class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  // Opens for reading only; closes any file open before. False, with
  // Error() saying why, when the file cannot be opened.
  bool Open(const QString& path);
  // Closing when nothing is open does nothing.
  void Close();
  bool IsOpen() const { return data_ != nullptr || (file_.isOpen() && size_ == 0); }

  // Record r, counted from 1; std::nullopt, with Error() naming the file and
  // the record, when r is below 1, past the end, or no file is open.
  std::optional<int16_t> Read(int64_t r);

  // Number of whole records in the open file.
  int64_t RecordCount() const { return size_ / 2; }
  const QString& Path() const { return path_; }
  const QString& Error() const { return error_; }

 private:
  QFile file_;
  QString path_;
  QString error_;
  const uchar* data_ = nullptr;
  int64_t size_ = 0;
};

}  // namespace pluvo
