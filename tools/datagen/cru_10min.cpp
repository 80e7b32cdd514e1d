/*
 * Decompresses a gzip text file line by line, splits each line into numbers and files the values
 * under the 10' grid cell that its latitude and longitude name. Values are appended in file order,
 * and a slot array over the whole grid points to where a cell's run begins. Any fault throws, so a
 * caller never receives a partly read field.
 */
#include "cru_10min.h"

#include <zlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "errors.h"
#include "grid.h"
#include "text_numbers.h"

namespace pluvo::datagen {

namespace {

// Lets the unique_ptr close the file on every way out, the throws included.
struct GzCloser {
  void operator()(gzFile f) const { gzclose(f); }
};
using GzHandle = std::unique_ptr<std::remove_pointer_t<gzFile>, GzCloser>;

// A grid index from a cell centre given to a few decimals, or -1.
int GridIndex(double value, double origin, double sign, int count) {
  // Latitude 89.917 with origin 90 and sign -1 gives 0.083 * 6 - 0.5 = -0.002, which rounds to row
  // 0. The tolerance of 0.1 cell allows for the rounded decimals but rejects points that are not
  // centres.
  const double f = sign * (value - origin) * 6.0 - 0.5;
  const double r = std::round(f);
  if (std::fabs(f - r) > 0.1 || r < 0 || r >= count) return -1;
  return static_cast<int>(r);
}

}  // namespace

std::string Cru10FileName(const std::string& element) {
  return "grid_10min_" + element + ".dat.gz";
}

Cru10Field ReadCru10File(const std::string& path, int valuesPerCell, int extraValuesPerCell) {
  if (!std::filesystem::is_regular_file(path)) throw DataError(path + ": file is missing");
  GzHandle gz(gzopen(path.c_str(), "rb"));
  if (!gz) throw DataError(path + ": cannot be opened");
  Cru10Field f;
  f.file = path;
  f.valuesPerCell = valuesPerCell;
  f.slot.assign(static_cast<size_t>(kGridRows) * kGridCols, -1);

  std::string line;
  char buf[4096];
  int lineNo = 0;
  std::vector<double> numbers;
  for (;;) {
    line.clear();
    bool got = false;
    // gzgets returns at most 4095 characters, so a longer line is joined from several pieces until
    // its newline arrives. The last line may lack one.
    for (z_off_t at = gztell(gz.get()); gzgets(gz.get(), buf, sizeof buf); at = gztell(gz.get())) {
      got = true;
      // A NUL in the text would end the C string early: the rest of the line
      // would be lost and the line joined to the next.
      if (gztell(gz.get()) - at != static_cast<z_off_t>(std::strlen(buf)))
        throw DataError(path + ": line " + std::to_string(lineNo + 1) + ": holds a NUL character");
      line += buf;
      if (!line.empty() && line.back() == '\n') break;
    }
    // gzgets returns null both at the end and on an error, so the zlib state must be checked
    // before the loop may take this as the end of the file.
    int err = 0;
    const char* msg = gzerror(gz.get(), &err);
    if (err != Z_OK && err != Z_STREAM_END)
      throw DataError(path + ": truncated or corrupt after line " + std::to_string(lineNo) +
                      " (zlib: " + msg + ")");
    if (!got) break;
    ++lineNo;
    numbers.clear();
    const char* p = line.c_str();
    bool bad = false;
    while (*p) {
      while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
      if (!*p) break;
      const char* start = p;
      while (*p && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') ++p;
      const auto v = ParseNumber(std::string_view(start, static_cast<size_t>(p - start)));
      if (!v) {
        bad = true;
        break;
      }
      numbers.push_back(*v);
    }
    const std::string where = path + ": line " + std::to_string(lineNo) + ": ";
    if (bad) throw DataError(where + "holds a field that is not a number");
    if (numbers.empty()) continue;
    // With fewer than two numbers this unsigned difference wraps, so the size test below has to
    // come first in its condition.
    const size_t n = numbers.size() - 2;
    if (numbers.size() < 2 ||
        (n != static_cast<size_t>(valuesPerCell) &&
         (extraValuesPerCell == 0 || n != static_cast<size_t>(valuesPerCell + extraValuesPerCell))))
      throw DataError(where + std::to_string(numbers.size()) + " fields, " +
                      std::to_string(valuesPerCell + 2) +
                      " expected (latitude, longitude, values)");
    const int row = GridIndex(numbers[0], 90.0, -1.0, kGridRows);
    const int col = GridIndex(numbers[1], -180.0, 1.0, kGridCols);
    if (row < 0 || col < 0)
      throw DataError(where + "latitude and longitude are not the centre of a 10' cell");
    const size_t cell = static_cast<size_t>(row) * kGridCols + col;
    if (f.slot[cell] >= 0) throw DataError(where + "the cell is given twice");
    // Taken before the values are appended, so it is the index of the first one: with twelve
    // values per cell the second cell read gets slot 12, and its April is values[15]. Extra
    // numbers on the line are not stored.
    f.slot[cell] = static_cast<int32_t>(f.values.size());
    for (int i = 0; i < valuesPerCell; ++i) f.values.push_back(numbers[2 + i]);
  }
  // Blank lines alone hold no cell either.
  if (f.values.empty()) throw DataError(path + ": holds no cell");
  return f;
}

}  // namespace pluvo::datagen
