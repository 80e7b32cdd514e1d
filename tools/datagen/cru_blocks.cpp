/*
 * Parses the tab-separated block table into checked records, one for each data line. The header
 * must match exactly, since the fields are then taken by position; the six monthly elements go
 * through one table that gives their name, range and destination. A line is checked in full before
 * its block is added, and the first fault throws with the line number. The lattice functions turn
 * coordinates into block positions, which the reader also uses to find duplicates.
 */
#include "cru_blocks.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "errors.h"
#include "text_numbers.h"

namespace pluvo::datagen {

namespace {

constexpr const char* kHeader =
    "key\tlatitude\tlongitude\televation\ttmean\tdtr\tprecipitation\thumidity\tsunshine\twind";

// Empty pieces are kept, so "a;;b" gives three and an empty text gives one; the callers' field
// counts rely on this. The views point into the text passed in, which must outlive them.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (;;) {
    const size_t pos = s.find(sep, start);
    out.push_back(s.substr(start, pos == std::string_view::npos ? pos : pos - start));
    if (pos == std::string_view::npos) return out;
    start = pos + 1;
  }
}

// The member pointer lets one loop check and fill all six elements.
struct Element {
  const char* name;
  double low, high;  // plausible range
  Monthly CruBlock::*field;
};

// The order must be that of columns five to ten of the header, as the reader pairs entry e with
// field 4 + e.
constexpr Element kElements[] = {
    {"tmean", -80, 60, &CruBlock::tmean},       {"dtr", 0, 50, &CruBlock::dtr},
    {"precipitation", 0, 5000, &CruBlock::pre}, {"humidity", 0, 100, &CruBlock::reh},
    {"sunshine", 0, 100, &CruBlock::sunp},      {"wind", 0, 50, &CruBlock::wnd},
};

}  // namespace

// Latitude 51 gives floor(141 / 2) = 70. The clamp puts 90° N, which would give 90, into the top
// row 89.
int BlockRow(double lat) {
  const int r = static_cast<int>(std::floor((lat + 90.0) / 2.0));
  return r < 0 ? 0 : (r >= kBlockRows ? kBlockRows - 1 : r);
}

// Longitudes wrap instead of being clamped: 180 gives column 0, and -181 gives -1, which becomes
// 179.
int BlockCol(double lon) {
  int c = static_cast<int>(std::floor((lon + 180.0) / 2.0)) % kBlockCols;
  return c < 0 ? c + kBlockCols : c;
}

std::vector<CruBlock> ReadCruBlocks(const std::string& path) {
  if (!std::filesystem::is_regular_file(path)) throw DataError(path + ": file is missing");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError(path + ": cannot be opened");
  std::string line;
  if (!std::getline(in, line)) throw DataError(path + ": file is empty");
  // The file is opened in binary mode, so Windows line ends leave a carriage return.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line != kHeader)
    throw DataError(path + ": line 1: header is not \"" + std::string(kHeader) + "\"");

  std::vector<CruBlock> blocks;
  std::set<std::pair<int, int>> seen;
  int lineNo = 1;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::string where = path + ": line " + std::to_string(lineNo) + ": ";
    const auto fields = Split(line, '\t');
    if (fields.size() != 10)
      throw DataError(where + std::to_string(fields.size()) + " fields, 10 expected");
    CruBlock b;
    b.key = std::string(fields[0]);
    const auto keyParts = Split(fields[0], ',');
    const auto kLat = keyParts.size() == 2 ? ParseNumber(keyParts[0]) : std::nullopt;
    const auto kLon = keyParts.size() == 2 ? ParseNumber(keyParts[1]) : std::nullopt;
    // Blocks span even degrees, so their centres are odd whole numbers: "51,-1" passes, while 50
    // (remainder 0) and 50.5 (remainder 0.5) fail.
    if (!kLat || !kLon || std::fabs(*kLat) > 89 || std::fabs(*kLon) > 179 ||
        std::fmod(std::fabs(*kLat), 2.0) != 1.0 || std::fmod(std::fabs(*kLon), 2.0) != 1.0)
      throw DataError(where + "key \"" + b.key + "\" is not the centre of a 2° block");
    b.centreLat = *kLat;
    b.centreLon = *kLon;
    const auto lat = ParseNumber(fields[1]), lon = ParseNumber(fields[2]);
    const auto elev = ParseNumber(fields[3]);
    // The centroid may lie up to 1° from the centre, half the block's width.
    if (!lat || !lon || std::fabs(*lat - b.centreLat) > 1.0 || std::fabs(*lon - b.centreLon) > 1.0)
      throw DataError(where + "land centroid is not a latitude and longitude inside block " +
                      b.key);
    if (!elev || *elev < -500 || *elev > 9000)
      throw DataError(where + "elevation is not a number of metres");
    b.lat = *lat;
    b.lon = *lon;
    b.elevation = *elev;
    for (size_t e = 0; e < std::size(kElements); ++e) {
      const Element& el = kElements[e];
      const auto values = Split(fields[4 + e], ';');
      if (values.size() != 12)
        throw DataError(where + el.name + " has " + std::to_string(values.size()) +
                        " monthly values, 12 expected");
      Monthly& m = b.*(el.field);
      for (int i = 0; i < 12; ++i) {
        const auto v = ParseNumber(values[i]);
        if (!v || *v < el.low || *v > el.high)
          throw DataError(where + el.name + " of month " + std::to_string(i + 1) + " (\"" +
                          std::string(values[i]) + "\") is not a number in its range");
        m[i] = *v;
      }
    }
    // Compared by lattice position and not by the key's text, so two spellings of one centre still
    // count as a duplicate.
    if (!seen.insert({BlockRow(b.centreLat), BlockCol(b.centreLon)}).second)
      throw DataError(where + "block " + b.key + " appears twice");
    blocks.push_back(std::move(b));
  }
  // getline stops in the same way at the end of the file and on a read failure; only bad() tells
  // them apart.
  if (in.bad()) throw DataError(path + ": read error");
  if (blocks.empty()) throw DataError(path + ": holds no block");
  return blocks;
}

}  // namespace pluvo::datagen
