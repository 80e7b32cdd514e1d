// The data tool's parser of the CRU 2° block table on any text. With the
// first byte odd the table's header line goes first, so that the fuzzer
// spends its time on the rows. The parser either stops with an error that
// names the file, or gives one block per row, each with a block centre for
// a key, its land centroid inside the block, and values in their ranges.
#include <QDir>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "cru_blocks.h"
#include "errors.h"
#include "fuzz_support.h"

using namespace pluvo::datagen;
using namespace pluvo::fuzz;

namespace {

// Turns each input into a table file, has ReadCruBlocks read it, and holds the blocks against
// limits and a row count worked out here from the same text. A DataError is an accepted outcome if
// its message is well formed; other exceptions are not caught and end the run.
constexpr std::string_view kHeader =
    "key\tlatitude\tlongitude\televation\ttmean\tdtr\tprecipitation\thumidity\tsunshine\twind";

// Rows after the header that hold anything but a carriage return.
size_t Rows(std::string_view text) {
  size_t rows = 0, line = 0, start = 0;
  // Runs one step past the end so that a last line without a newline is counted too; the size test
  // comes first and keeps text[i] in range.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n') continue;
    std::string_view l = text.substr(start, i - start);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    // The line number grows on blank lines as well, so only the very first line is taken for the
    // header.
    if (line++ > 0 && !l.empty()) ++rows;
    start = i + 1;
  }
  return rows;
}

// Centres are odd whole degrees: -59 passes, while 0, 58 and 59.5 fail. NaN fails the comparison
// with the limit.
bool BlockCentre(double v, double limit) {
  return std::fabs(v) <= limit && std::fmod(std::fabs(v), 2.0) == 1.0;
}

bool InRange(const Monthly& m, double low, double high) {
  for (double v : m)
    if (!(std::isfinite(v) && v >= low && v <= high)) return false;
  return true;
}

void CheckBlocks(const std::vector<CruBlock>& blocks, std::string_view text) {
  FUZZ_CHECK(!blocks.empty(), "a table without blocks was read");
  FUZZ_CHECK(blocks.size() == Rows(text), std::to_string(blocks.size()) + " blocks from " +
                                              std::to_string(Rows(text)) + " rows");
  // Lattice cells already met; a second block in the same cell fails the insert below.
  std::set<std::pair<int, int>> seen;
  for (const CruBlock& b : blocks) {
    const std::string key = "block " + b.key + ": ";
    FUZZ_CHECK(BlockCentre(b.centreLat, 89) && BlockCentre(b.centreLon, 179),
               key + "centre is not a 2° block centre");
    // The bounds are inclusive, so a centroid may lie on the block's edge, as 90, 180 does for the
    // block centred at 89, 179.
    FUZZ_CHECK(std::fabs(b.lat - b.centreLat) <= 1 && std::fabs(b.lon - b.centreLon) <= 1,
               key + "centroid outside the block");
    FUZZ_CHECK(b.elevation >= -500 && b.elevation <= 9000, key + "elevation out of range");
    FUZZ_CHECK(InRange(b.tmean, -80, 60) && InRange(b.dtr, 0, 50) && InRange(b.pre, 0, 5000) &&
                   InRange(b.reh, 0, 100) && InRange(b.sunp, 0, 100) && InRange(b.wnd, 0, 50),
               key + "a monthly value out of its range");
    const int row = BlockRow(b.centreLat), col = BlockCol(b.centreLon);
    FUZZ_CHECK(row >= 0 && row < kBlockRows && col >= 0 && col < kBlockCols,
               key + "outside the block lattice");
    FUZZ_CHECK(seen.insert({row, col}).second, key + "read twice");
  }
}

void WriteSeeds(const QString& dir) {
  // Joins twelve values with semicolons: the first one, then eleven copies of the other.
  const auto twelve = [](const char* first, const char* rest) {
    std::string s = first;
    for (int i = 1; i < 12; ++i) s += std::string(";") + rest;
    return s;
  };
  const std::string row = "-59.00,-27.00\t-58.636\t-26.416\t209\t" + twelve("0.4", "-13.2") +
                          "\t" + twelve("2.4", "5.4") + "\t" + twelve("106.1", "94.3") + "\t" +
                          twelve("89", "93") + "\t" + twelve("10", "4") + "\t" +
                          twelve("6.4", "7.4") + "\n";
  // Sits on the limits that CheckBlocks allows, such as elevation -500 and temperatures -80 and
  // 60, and ends in a carriage return and newline.
  const std::string edge = "89.00,179.00\t90\t180\t-500\t" + twelve("-80", "60") + "\t" +
                           twelve("0", "50") + "\t" + twelve("0", "5000") + "\t" +
                           twelve("0", "100") + "\t" + twelve("100", "0") + "\t" +
                           twelve("50", "0") + "\r\n";
  const auto seed = [&](const char* name, const std::string& text) {
    WriteFile(QDir(dir).filePath(name), QByteArray::fromStdString(text));
  };
  // The leading byte 1 is odd, so the header is put in front. The blank line between the rows must
  // not count as a block.
  seed("two_rows", "\1" + row + "\n" + edge);
  seed("with_header", "\0" + std::string(kHeader) + "\r\n" + row);
  // Sixty characters end inside the fifth value of the first monthly list, so the later columns
  // are absent.
  seed("short_row", "\1" + row.substr(0, 60));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  WriteSeedsIfAsked(WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string text;
  if (data[0] & 1) text = std::string(kHeader) + "\n";
  // After an even first byte the input has to bring its own header line.
  text.append(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string path = QDir(WorkDir().path()).filePath("cru_cl2_2deg.tsv").toStdString();
  WriteFile(QString::fromStdString(path), QByteArray::fromStdString(text));

  try {
    CheckBlocks(ReadCruBlocks(path), text);
  } catch (const DataError& e) {
    const std::string message = e.what();
    // The length test demands some text after the path and colon, so a bare file name is not
    // enough.
    FUZZ_CHECK(message.rfind(path + ": ", 0) == 0 && message.size() > path.size() + 2,
               "error does not start with the file: " + message);
  }
  return 0;
}
