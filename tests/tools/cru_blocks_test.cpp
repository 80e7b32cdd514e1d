// The CRU 2° block table: a good table reads back field by field; a
// missing file, a wrong header or a malformed line stops naming the file
// and the line.
#include "cru_blocks.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <vector>

#include "errors.h"

using namespace pluvo::datagen;

namespace {

// The order of these ten columns is also the order of the field numbers that Row takes: 5 is dtr,
// 7 is humidity and 9 is wind.
const char* kHeader =
    "key\tlatitude\tlongitude\televation\ttmean\tdtr\tprecipitation\thumidity\tsunshine\twind\n";

// Joins twelve monthly values with semicolons, January being first and the other eleven rest.
// Twelve("120", "80") puts a bad value in month 1 alone, so a message must name that month.
std::string Twelve(const std::string& first, const std::string& rest) {
  std::string s = first;
  for (int i = 1; i < 12; ++i) s += ";" + rest;
  return s;
}

// A table row; field (0 to 9) replaced by text when given.
std::string Row(const std::string& key, const std::string& lat, const std::string& lon,
                int field = -1, const std::string& text = "") {
  std::vector<std::string> f = {key,
                                lat,
                                lon,
                                "209",
                                Twelve("0.4", "1.5"),
                                Twelve("2.4", "3.0"),
                                Twelve("106.1", "50"),
                                Twelve("89", "80"),
                                Twelve("10", "20"),
                                Twelve("6.4", "5.0")};
  // The replacement is put in as it stands, so it can hold the wrong number of months or text that
  // is not a number. With field at -1 the row stays good.
  if (field >= 0) f[field] = text;
  std::string row = f[0];
  for (size_t i = 1; i < f.size(); ++i) row += "\t" + f[i];
  return row + "\n";
}

// Binary mode keeps the line ends as given on each platform. The path is returned because the
// expected messages begin with it.
std::string Write(const QTemporaryDir& dir, const std::string& text) {
  const std::string path = dir.filePath("cru_cl2_2deg.tsv").toStdString();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// January differs from the other months in each series, so checking index 0 of some and a later
// index of others shows that the months keep their order.
TEST(CruBlocks, ReadsEveryFieldOfEachBlock) {
  QTemporaryDir dir;
  const std::string path =
      Write(dir, std::string(kHeader) + Row("-59.00,-27.00", "-58.636", "-26.416") +
                     Row("1.00,179.00", "0.5", "179.9"));
  const auto blocks = ReadCruBlocks(path);
  ASSERT_EQ(blocks.size(), 2u);
  const CruBlock& b = blocks[0];
  EXPECT_EQ(b.key, "-59.00,-27.00");
  EXPECT_DOUBLE_EQ(b.centreLat, -59);
  EXPECT_DOUBLE_EQ(b.centreLon, -27);
  EXPECT_DOUBLE_EQ(b.lat, -58.636);
  EXPECT_DOUBLE_EQ(b.lon, -26.416);
  EXPECT_DOUBLE_EQ(b.elevation, 209);
  EXPECT_DOUBLE_EQ(b.tmean[0], 0.4);
  EXPECT_DOUBLE_EQ(b.tmean[11], 1.5);
  EXPECT_DOUBLE_EQ(b.dtr[0], 2.4);
  EXPECT_DOUBLE_EQ(b.pre[0], 106.1);
  EXPECT_DOUBLE_EQ(b.reh[5], 80);
  EXPECT_DOUBLE_EQ(b.sunp[0], 10);
  EXPECT_DOUBLE_EQ(b.wnd[11], 5.0);
  EXPECT_EQ(BlockRow(b.centreLat), 15);  // 60° S .. 58° S is the 16th row from the south
  // Blocks are 2° wide and counted from 180° W: the block centred on -27 begins at -28, and (180 -
  // 28) / 2 = 76.
  EXPECT_EQ(BlockCol(b.centreLon), 76);
  // This takes the land centroid, 179.9, and not the block centre. It still falls in the last
  // column, 179, which spans 178° to 180° E.
  EXPECT_EQ(BlockCol(blocks[1].lon), 179);
}

TEST(CruBlocks, MissingFileIsNamed) {
  try {
    ReadCruBlocks("/nonexistent/cru_cl2_2deg.tsv");
    FAIL();
  } catch (const DataError& e) {
    EXPECT_STREQ(e.what(), "/nonexistent/cru_cl2_2deg.tsv: file is missing");
  }
}

struct BadTable {
  const char* name;
  std::string text;
  std::string expected;  // part of the message after the file name
};

class MalformedTable : public ::testing::TestWithParam<BadTable> {};

// Each case must fail with a DataError that opens with the path; any other outcome, a table read
// without complaint included, fails the test.
TEST_P(MalformedTable, StopsNamingTheFileAndLine) {
  QTemporaryDir dir;
  const std::string path = Write(dir, GetParam().text);
  try {
    ReadCruBlocks(path);
    FAIL() << "accepted";
  } catch (const DataError& e) {
    const std::string msg = e.what();
    EXPECT_EQ(msg.rfind(path + ": ", 0), 0u) << msg;
    EXPECT_NE(msg.find(GetParam().expected), std::string::npos) << msg;
  }
}

const std::string kGood = Row("-59.00,-27.00", "-58.636", "-26.416");

// Block centres lie on odd degrees, so the key 2.00,5.00 is refused. The block centred on latitude
// 3 spans 2 to 4, which puts a centroid at 4.5 outside it. "Truncated" expects only the line
// number, as the fault reported depends on where the cut falls.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedTable,
    ::testing::Values(
        BadTable{"Header", "key\tlat\n" + kGood, "line 1: header"},
        BadTable{"Empty", "", "file is empty"},
        BadTable{"TooFewFields", kHeader + kGood + "3.00,5.00\t3.1\t5.2\n", "line 3: 3 fields"},
        BadTable{"Truncated", kHeader + kGood + kGood.substr(0, 120), "line 3:"},
        BadTable{"NotANumber", kHeader + Row("3.00,5.00", "3.1", "5.2", 9, Twelve("x.y", "1")),
                 "line 2: wind of month 1 (\"x.y\")"},
        BadTable{"ElevenMonths",
                 kHeader + Row("3.00,5.00", "3.1", "5.2", 5, "1;2;3;4;5;6;7;8;9;10;11"),
                 "line 2: dtr has 11 monthly values"},
        BadTable{"HumidityOutOfRange",
                 kHeader + Row("3.00,5.00", "3.1", "5.2", 7, Twelve("120", "80")),
                 "line 2: humidity of month 1"},
        BadTable{"KeyNotABlockCentre", kHeader + Row("2.00,5.00", "2.1", "5.2"),
                 "line 2: key \"2.00,5.00\""},
        BadTable{"CentroidOutsideBlock", kHeader + Row("3.00,5.00", "4.5", "5.2"),
                 "line 2: land centroid"},
        BadTable{"BlockTwice", kHeader + kGood + kGood,
                 "line 3: block -59.00,-27.00 appears twice"},
        BadTable{"NoBlock", kHeader, "holds no block"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
