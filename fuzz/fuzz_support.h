#pragma once
// What the fuzz targets share: a failed property aborts (libFuzzer then
// keeps the input as a crash), inputs go to files in one temporary folder.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace pluvo::fuzz {

[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz property broken: %s\n", what.c_str());
  std::abort();
}

// The message is built only when the property fails: the targets check
// thousands of properties a second.
#define FUZZ_CHECK(ok, what)            \
  do {                                  \
    if (!(ok)) ::pluvo::fuzz::Fail(what); \
  } while (false)

inline std::string Str(const QString& s) { return s.toStdString(); }

// One folder for the whole run; each input overwrites the files it needs.
inline const QTemporaryDir& WorkDir() {
  static const QTemporaryDir dir;
  if (!dir.isValid()) Fail("no temporary folder");
  return dir;
}

inline void WriteFile(const QString& path, const uint8_t* data, size_t size) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) Fail("cannot write " + Str(path));
  if (size > 0 && f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
                      static_cast<qint64>(size))
    Fail("cannot write " + Str(path));
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
  WriteFile(path, reinterpret_cast<const uint8_t*>(bytes.constData()),
            static_cast<size_t>(bytes.size()));
}

// With PLUVO_FUZZ_SEEDS set to a folder, a target writes its seed inputs
// there and exits: scripts/fuzz.sh starts every run from these few inputs.
inline void WriteSeedsIfAsked(void (*write)(const QString& dir)) {
  const QByteArray dir = qgetenv("PLUVO_FUZZ_SEEDS");
  if (dir.isEmpty()) return;
  write(QString::fromLocal8Bit(dir));
  std::exit(0);
}

// Integers read straight from the input bytes; 0 once it is used up.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  template <typename T>
  T Take() {
    T v{};
    if (pos_ + sizeof(T) <= size_) {
      std::memcpy(&v, data_ + pos_, sizeof(T));
      pos_ += sizeof(T);
    } else {
      pos_ = size_;
    }
    return v;
  }
  bool Empty() const { return pos_ >= size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

}  // namespace pluvo::fuzz
