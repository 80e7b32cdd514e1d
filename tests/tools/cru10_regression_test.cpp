// CRU 10' files that the parser once read without a word: a NUL character
// cut its line short and joined the line to the next (the rest of the line
// lost, two lines read as one cell), and a file of blank lines gave a field
// without cells. Both stop with an error naming the file, compressed or not.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QTemporaryDir>
#include <fstream>
#include <ostream>
#include <string>

#include "cru_10min.h"
#include "errors.h"

using namespace pluvo::datagen;

namespace {

struct Case {
  const char* name;
  std::string text;
  std::string expected;  // the part of the message after the file name
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

const std::string kGood = "10.083 20.083 1 2 3 4 5 6 7 8 9 10 11 12\n";
const std::string kNul(1, '\0');

const Case kCases[] = {
    // Cut at the NUL and joined, lines 2 and 3 read as one good cell.
    {"NulJoinsTwoLines", kGood + "10.250 20.083 1 2 3 4 5 6" + kNul + " lost\n 7 8 9 10 11 12\n",
     "line 2: holds a NUL character"},
    // Cut at the NUL, the last line lost two fields and read as a good cell.
    {"NulInTheLastLine", kGood + "10.250 20.083 1 2 3 4 5 6 7 8 9 10 11 12" + kNul + " 13 14",
     "line 2: holds a NUL character"},
    {"BlankLinesOnly", "\n   \n\t\r\n", "holds no cell"},
};

std::string Write(const QTemporaryDir& dir, const std::string& text, bool compressed) {
  const std::string path = dir.filePath("grid_10min_tmp.dat.gz").toStdString();
  if (compressed) {
    gzFile f = gzopen(path.c_str(), "wb");
    gzwrite(f, text.data(), static_cast<unsigned>(text.size()));
    gzclose(f);
  } else {
    std::ofstream(path, std::ios::binary) << text;
  }
  return path;
}

class Cru10Regression : public ::testing::TestWithParam<std::tuple<Case, bool>> {};

TEST_P(Cru10Regression, StopsNamingTheFile) {
  const auto& [c, compressed] = GetParam();
  QTemporaryDir dir;
  const std::string path = Write(dir, c.text, compressed);
  try {
    const Cru10Field f = ReadCru10File(path, 12);
    FAIL() << "accepted with " << f.values.size() << " values";
  } catch (const DataError& e) {
    EXPECT_EQ(std::string(e.what()), path + ": " + c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, Cru10Regression, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
    [](const auto& p) {
      return std::string(std::get<0>(p.param).name) + (std::get<1>(p.param) ? "Gzip" : "Plain");
    });

}  // namespace
