// The data tool's parser of the CRU CL 2.0 10' files on any text, written
// compressed or as it stands (zlib reads a plain file as it is). The first
// byte chooses the form and the values per cell; the rest is the file. The
// parser either stops with an error that names the file, or gives a field
// in which every line of the text is one cell holding finite values.
#include <zlib.h>

#include <QDir>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "cru_10min.h"
#include "errors.h"
#include "fuzz_support.h"
#include "grid.h"

using namespace pluvo::datagen;
using namespace pluvo::fuzz;

namespace {

QByteArray Gzip(std::string_view text) {
  uLongf size = compressBound(static_cast<uLong>(text.size())) + 32;
  QByteArray out(static_cast<qsizetype>(size), '\0');
  z_stream z{};
  if (deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) Fail("deflateInit2");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(size);
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) Fail("deflate");
  out.resize(static_cast<qsizetype>(z.total_out));
  deflateEnd(&z);
  return out;
}

// Lines that hold anything but blanks: each must become one cell.
size_t FilledLines(std::string_view text) {
  size_t n = 0;
  bool filled = false;
  for (char c : text) {
    if (c == '\n') {
      n += filled ? 1 : 0;
      filled = false;
    } else if (c != ' ' && c != '\t' && c != '\r') {
      filled = true;
    }
  }
  return n + (filled ? 1 : 0);
}

// Over all 1.9 million cells of the grid: kept free of comparison tracing
// (coverage_ignorelist.txt), which would make every run slow.
size_t CountCells(const Cru10Field& f) {
  return static_cast<size_t>(
      std::count_if(f.slot.begin(), f.slot.end(), [](int32_t s) { return s >= 0; }));
}
bool SlotsWellFormed(const Cru10Field& f) {
  const int64_t n = f.valuesPerCell, values = static_cast<int64_t>(f.values.size());
  return std::all_of(f.slot.begin(), f.slot.end(),
                     [&](int32_t s) { return s < 0 || (s % n == 0 && s + n <= values); });
}

void CheckField(const Cru10Field& f, const std::string& path, int valuesPerCell) {
  FUZZ_CHECK(f.file == path && f.valuesPerCell == valuesPerCell, "field names another file");
  FUZZ_CHECK(f.slot.size() == static_cast<size_t>(kGridRows) * kGridCols, "slot table size");
  FUZZ_CHECK(SlotsWellFormed(f), "a cell's slot lies outside the values");
  const size_t cells = CountCells(f);
  FUZZ_CHECK(cells > 0 && f.values.size() == cells * static_cast<size_t>(valuesPerCell),
             std::to_string(f.values.size()) + " values for " + std::to_string(cells) + " cells");
  for (double v : f.values) FUZZ_CHECK(std::isfinite(v), "a value that is not finite");
}

// One cell's line as the files have it: latitude, longitude, values.
std::string CellLine(double lat, double lon, int values, double first) {
  std::string s = std::to_string(lat) + " " + std::to_string(lon);
  for (int i = 0; i < values; ++i) s += " " + std::to_string(first + i * 0.7);
  return s + "\n";
}

void WriteSeeds(const QString& dir) {
  const auto seed = [&](const char* name, char form, const std::string& text) {
    WriteFile(QDir(dir).filePath(name), QByteArray(1, form) + QByteArray::fromStdString(text));
  };
  const std::string twelve =
      CellLine(-22.083, -47.917, 12, 21.5) + CellLine(83.583, -179.917, 12, -30.2);
  seed("plain_twelve", 0, twelve);
  seed("gzip_twelve", 1, twelve + "\n" + CellLine(-59.083, 0.083, 12, 2.5));
  seed("gzip_elevation", 3, CellLine(27.917, 86.917, 1, 5.4) + CellLine(-0.083, 179.917, 1, 0));
  // Precipitation with its twelve coefficients of variation.
  seed("plain_precipitation", 4, CellLine(10.083, 20.083, 24, 100));
  seed("plain_bad_line", 0, twelve + "10.250 20.083 1 2 3\n");
  // What the fuzzer found: a NUL that joined two lines, and blank lines only.
  seed("gzip_nul", 1, twelve + "10.250 20.083 1 2 3 4 5 6" + std::string(1, '\0') + " x\n 7 8 9\n");
  seed("plain_blank", 0, "\n \t\r\n");
  seed("raw_gzip_header", 0, Gzip(twelve).left(30).toStdString());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  WriteSeedsIfAsked(WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t form = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const bool compress = form & 1;
  const int valuesPerCell = form & 2 ? 1 : 12;
  const int extra = form & 4 ? 12 : 0;
  const std::string path = QDir(WorkDir().path()).filePath("grid_10min_tmp.dat.gz").toStdString();
  if (compress) {
    WriteFile(QString::fromStdString(path), Gzip(text));
  } else {
    WriteFile(QString::fromStdString(path), data + 1, size - 1);
  }

  try {
    const Cru10Field f = ReadCru10File(path, valuesPerCell, extra);
    CheckField(f, path, valuesPerCell);
    // A plain file that zlib takes for compressed text says nothing of its lines.
    const bool unknown = !compress && text.size() >= 2 && static_cast<uint8_t>(text[0]) == 0x1f &&
                         static_cast<uint8_t>(text[1]) == 0x8b;
    if (!unknown) {
      const size_t cells = f.values.size() / static_cast<size_t>(valuesPerCell);
      FUZZ_CHECK(cells == FilledLines(text), std::to_string(cells) + " cells from " +
                                                 std::to_string(FilledLines(text)) + " lines");
    }
  } catch (const DataError& e) {
    const std::string message = e.what();
    FUZZ_CHECK(message.rfind(path + ": ", 0) == 0 && message.size() > path.size() + 2,
               "error does not start with the file: " + message);
  }
  return 0;
}
