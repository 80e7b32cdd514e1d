// The data-file reader on files of any size and content: every record read
// must be the two bytes at its place, and every record outside the file an
// error that names the file and the record.
#include <QDir>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

#include "fuzz_support.h"
#include "platform/record_file.h"

using pluvo::RecordFile;
using namespace pluvo::fuzz;

namespace {

// Record r decoded from the bytes themselves; none outside the whole records.
std::optional<int16_t> Expected(const uint8_t* data, size_t size, int64_t r) {
  if (r < 1 || static_cast<uint64_t>(r) > size / 2) return std::nullopt;
  const size_t at = 2 * static_cast<size_t>(r - 1);
  return static_cast<int16_t>(static_cast<uint16_t>(data[at] | (data[at + 1] << 8)));
}

void CheckRead(RecordFile& file, const uint8_t* data, size_t size, int64_t r) {
  const std::optional<int16_t> got = file.Read(r);
  const std::optional<int16_t> want = Expected(data, size, r);
  const auto where = [&] {
    return "record " + std::to_string(r) + " of a file of " + std::to_string(size) + " bytes: ";
  };
  const auto shown = [](std::optional<int16_t> v) {
    return v ? std::to_string(*v) : std::string("none");
  };
  if (got != want) Fail(where() + shown(got) + " read, " + shown(want) + " expected");
  if (!got && !(file.Error().contains(file.Path()) && file.Error().contains(QString::number(r))))
    Fail(where() + "error does not name the file and the record: " + Str(file.Error()));
}

void WriteSeeds(const QString& dir) {
  const auto seed = [&](const char* name, std::initializer_list<uint8_t> bytes) {
    const std::vector<uint8_t> b(bytes);
    WriteFile(QDir(dir).filePath(name), b.data(), b.size());
  };
  seed("empty", {});
  seed("half_record", {0x34});
  seed("one_record", {0x34, 0x12});
  seed("extremes", {0x00, 0x80, 0xFF, 0x7F, 0xFF, 0xFF, 0x00, 0x00, 0x01});
  // The twelve months of a cell, as the monthly files hold them (tenths).
  std::vector<uint8_t> months;
  for (int m = 1; m <= 12; ++m) {
    const auto v = static_cast<uint16_t>(static_cast<int16_t>(-35 * m + 200));
    months.push_back(static_cast<uint8_t>(v & 0xFF));
    months.push_back(static_cast<uint8_t>(v >> 8));
  }
  WriteFile(QDir(dir).filePath("cell_months"), months.data(), months.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  WriteSeedsIfAsked(WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = QDir(WorkDir().path()).filePath("PVB0.PVB");
  WriteFile(path, data, size);

  RecordFile file;
  FUZZ_CHECK(!file.IsOpen(), "a new reader has a file open");
  FUZZ_CHECK(!file.Read(1), "a record read with no file open");
  FUZZ_CHECK(file.Open(path), "cannot open a file that exists: " + Str(file.Error()));
  FUZZ_CHECK(file.IsOpen(), "open file not open");
  const int64_t count = static_cast<int64_t>(size / 2);
  FUZZ_CHECK(file.RecordCount() == count, "record count " + std::to_string(file.RecordCount()) +
                                         " for " + std::to_string(size) + " bytes");

  // The edges, then positions taken from the content: some anywhere in the
  // 64-bit range, most within a record or two of the file.
  std::vector<int64_t> positions = {std::numeric_limits<int64_t>::min(), -1, 0, 1, 2,
                                    count - 1, count, count + 1, count + 2,
                                    std::numeric_limits<int64_t>::max()};
  Bytes bytes(data, size);
  for (int i = 0; i < 16 && !bytes.Empty(); ++i) {
    const auto raw = bytes.Take<int64_t>();
    positions.push_back(raw);
    const auto span = static_cast<uint64_t>(count) + 4;
    positions.push_back(static_cast<int64_t>(static_cast<uint64_t>(raw) % span) - 1);
  }
  for (int64_t r : positions) CheckRead(file, data, size, r);

  // Opening again closes the first; after closing nothing is read.
  FUZZ_CHECK(file.Open(path), "cannot reopen: " + Str(file.Error()));
  CheckRead(file, data, size, count);
  file.Close();
  FUZZ_CHECK(!file.IsOpen(), "closed file still open");
  FUZZ_CHECK(!file.Read(1), "a record read after closing");
  file.Close();

  const QString missing = QDir(WorkDir().path()).filePath("PVB9.PVB");
  FUZZ_CHECK(!file.Open(missing), "a missing file opened");
  FUZZ_CHECK(file.Error().contains(missing), "missing file not named: " + Str(file.Error()));
  FUZZ_CHECK(!file.Read(1), "a record read from a missing file");
  return 0;
}
