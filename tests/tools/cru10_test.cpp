// The CRU CL 2.0 10' path: the grid_10min_*.dat.gz files, their faults, and
// a whole build from small files in that format.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "cru_10min.h"
#include "datagen.h"
#include "errors.h"
#include "grid.h"
#include "irradiation.h"
#include "platform/rounding.h"

using namespace pluvo::datagen;
namespace fs = std::filesystem;

namespace {

// An ASSERT_ macro returns only from the function it stands in, which must return void. A failure
// here marks the test as failed, yet the caller still runs on to its next line.
void WriteGz(const std::string& path, const std::string& text) {
  gzFile f = gzopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  // gzwrite returns the number of uncompressed bytes it took, or 0 on an error, so it is compared
  // with the length of the text and not with the size of the file.
  ASSERT_EQ(gzwrite(f, text.data(), static_cast<unsigned>(text.size())),
            static_cast<int>(text.size()));
  // The last compressed block and the gzip trailer are written at the close. A file read before
  // that would look truncated.
  gzclose(f);
}

// Builds one line of a CRU file: both coordinates to three decimals in eight columns, then each
// value after a space. Line(10.083, 20.083, {1, 2.5}) gives "  10.083   20.083 1 2.5" and a
// newline. %g keeps six significant digits, so a test value with more would be read back changed.
std::string Line(double lat, double lon, const std::vector<double>& values) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%8.3f %8.3f", lat, lon);
  std::string s = buf;
  for (double v : values) {
    std::snprintf(buf, sizeof buf, " %g", v);
    s += buf;
  }
  return s + "\n";
}

// Twelve values in an even series, January first: Months(22, 0.5) runs from 22 to 27.5, as
// December is first + 11 steps.
std::vector<double> Months(double first, double step) {
  std::vector<double> v;
  for (int m = 0; m < 12; ++m) v.push_back(first + step * m);
  return v;
}

// The colour value R + 256 G + 65536 B of a pixel.
unsigned ColourValue(QRgb c) { return qRed(c) + 256u * qGreen(c) + 65536u * qBlue(c); }

// Index of a cell in the whole grid, counted row by row. The row is widened to size_t before the
// multiplication, so the product is not formed in int.
size_t Cell(double lat, double lon) {
  return static_cast<size_t>(LatRow(lat)) * kGridCols + LonCol(lon);
}

TEST(Cru10File, ReadsEachLineIntoItsCell) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("grid_10min_tmp.dat.gz").toStdString();
  // Line ends with a newline of its own, so the added one leaves a blank line between the two
  // cells. The reader has to pass over it.
  WriteGz(path,
          Line(-22.083, -47.917, Months(22, 0.5)) + "\n" + Line(83.583, -179.917, Months(-30, 1)));
  const Cru10Field f = ReadCru10File(path, 12);
  ASSERT_TRUE(f.has(Cell(-22.083, -47.917)));
  EXPECT_DOUBLE_EQ(f.at(Cell(-22.083, -47.917), 0), 22.0);
  EXPECT_DOUBLE_EQ(f.at(Cell(-22.083, -47.917), 11), 27.5);
  EXPECT_DOUBLE_EQ(f.at(Cell(83.583, -179.917), 3), -27.0);
  EXPECT_FALSE(f.has(Cell(0.083, 0.083)));
}

// The line holds 24 values after the coordinates, and the third argument of ReadCru10File admits
// the second twelve. December must be 100 + 11 = 111; a 55 would mean that the coefficients were
// read as rain.
TEST(Cru10File, PrecipitationMayCarryItsCoefficientsOfVariation) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("grid_10min_pre.dat.gz").toStdString();
  std::vector<double> v = Months(100, 1);
  for (int m = 0; m < 12; ++m) v.push_back(55);
  WriteGz(path, Line(10.083, 20.083, v));
  const Cru10Field f = ReadCru10File(path, 12, 12);
  EXPECT_DOUBLE_EQ(f.at(Cell(10.083, 20.083), 11), 111.0);
}

// One faulty file: text is its content before compression, and expected is a piece of the message
// that must follow the path.
struct BadFile {
  const char* name;
  std::string text;
  std::string expected;
};

class MalformedCru10 : public ::testing::TestWithParam<BadFile> {};

TEST_P(MalformedCru10, StopsNamingTheFileAndLine) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("grid_10min_reh.dat.gz").toStdString();
  WriteGz(path, GetParam().text);
  try {
    ReadCru10File(path, 12);
    FAIL() << "accepted";
  } catch (const DataError& e) {
    const std::string msg = e.what();
    // rfind with start position 0 can match only at the beginning, so this demands that the
    // message open with the path and a colon.
    EXPECT_EQ(msg.rfind(path + ": ", 0), 0u) << msg;
    EXPECT_NE(msg.find(GetParam().expected), std::string::npos) << msg;
  }
}

const std::string kGoodLine = Line(10.083, 20.083, Months(60, 1));

// "Short" has two coordinates and three values, hence 5 fields. In "NotACellCentre" the latitude
// 10.0 is the edge between two cells, whose centres lie at 9.917 and 10.083.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedCru10,
    ::testing::Values(BadFile{"Short", kGoodLine + "10.250 20.083 1 2 3\n", "line 2: 5 fields"},
                      BadFile{"NotANumber",
                              kGoodLine + "10.250 20.083 1 2 3 4 5 6 7 8 9 10 11 1x\n",
                              "line 2: holds a field that is not a number"},
                      BadFile{"NotACellCentre", Line(10.0, 20.083, Months(1, 0)),
                              "line 1: latitude and longitude are not the centre"},
                      BadFile{"Twice", kGoodLine + kGoodLine, "line 2: the cell is given twice"},
                      BadFile{"Empty", "", "holds no cell"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Cru10File, TruncatedFileIsNamed) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("grid_10min_tmp.dat.gz").toStdString();
  std::string text;
  // The longitudes go up by one cell, 1/6 degree, and end at -179.917 + 1999/6 = 153.25. No cell
  // repeats, so the fault for a cell given twice cannot come before the one for truncation.
  for (int i = 0; i < 2000; ++i) text += Line(10.083, -179.917 + i / 6.0, Months(i % 30, 0.1));
  WriteGz(path, text);
  // Cutting the compressed file in half removes the end of the gzip stream, while the lines before
  // the cut can still be unpacked.
  fs::resize_file(path, fs::file_size(path) / 2);
  try {
    ReadCru10File(path, 12);
    FAIL() << "accepted";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find(path + ": truncated"), std::string::npos) << e.what();
  }
}

TEST(Cru10File, MissingFileIsNamed) {
  // The inner catch checks the text and throws again, so that EXPECT_THROW can check the type. If
  // nothing is thrown, the inner check never runs and EXPECT_THROW reports it.
  EXPECT_THROW(
      {
        try {
          ReadCru10File("/nonexistent/grid_10min_tmp.dat.gz", 12);
        } catch (const DataError& e) {
          EXPECT_STREQ(e.what(), "/nonexistent/grid_10min_tmp.dat.gz: file is missing");
          throw;
        }
      },
      DataError);
}

// A whole build from a CRU folder of five cells.
class Cru10Build : public ::testing::Test {
 protected:
  static constexpr double kHome[2] = {-22.083, -47.917};  // map 5
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    cru_ = dir_.filePath("cru").toStdString();
    fs::create_directories(cru_);
    // (83°35' N, 179°55' W): map 1's first pixel; (59°55' N, 92°15' W): map 1's
    // last column and map 2's second; (10°05' N, 150°05' W): no map; the
    // default location; (59°05' S, 0°05' E): map 6's last row.
    cells_ = {{83.583, -179.917},
              {59.917, -92.25},
              {10.083, -150.083},
              {kHome[0], kHome[1]},
              {-59.083, 0.083}};
    // The argument i is the cell's place in cells_. Only tmp and elv depend on it: tmp starts at 0
    // for the first cell, 10 for the second and 30 for the default location, so a record shows
    // which cell it came from.
    Write("tmp", [](int i) { return Months(10.0 * i, 0.5); });
    Write("dtr", [](int) { return Months(10, 0); });
    Write("reh", [](int) { return Months(70, 1); });
    Write("pre", [](int) { return Months(100, 10); });
    Write("wnd", [](int) { return Months(2.5, 0); });
    Write("sunp", [](int) { return Months(40.5, 0); });
    // Elevation is one value in km. The half metre in 0.8405 + i puts each cell on a rounding tie,
    // such as 840.5 m, which goes to the even 840.
    Write("elv", [](int i) { return std::vector<double>{0.8405 + i}; });
  }
  // Writes one element's file with a line for each cell except the one at index skip; -1 leaves
  // none out. An existing file is replaced, so a test can call this after SetUp to spoil a single
  // element.
  void Write(const std::string& element, const std::function<std::vector<double>(int)>& values,
             int skip = -1) {
    std::string text;
    for (size_t i = 0; i < cells_.size(); ++i)
      if (static_cast<int>(i) != skip)
        text += Line(cells_[i].first, cells_[i].second, values(static_cast<int>(i)));
    WriteGz(cru_ + "/" + Cru10FileName(element), text);
  }
  // The data and res folders are only named here and not created, so a test can tell from their
  // absence that a build wrote nothing.
  Options Opts() const {
    Options o;
    o.cru = cru_;
    o.sources = "/nonexistent";  // not needed on this path
    o.data = dir_.filePath("data").toStdString();
    o.resources = dir_.filePath("res").toStdString();
    return o;
  }
  std::vector<int16_t> Records(int file) const {
    std::ifstream in(dir_.filePath("data/PVB%1.PVB").arg(file).toStdString(), std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    std::vector<int16_t> r(b.size() / 2);
    for (size_t i = 0; i < r.size(); ++i)
      r[i] = static_cast<int16_t>(b[2 * i] | (b[2 * i + 1] << 8));
    return r;
  }
  QTemporaryDir dir_;
  std::string cru_;
  std::vector<std::pair<double, double>> cells_;
};

TEST_F(Cru10Build, CellsNumbersRecordsAndPictures) {
  // Five cells go in and four count as land, since no map covers the one at 10.083 -150.083. Those
  // four take five numbers, because the overlap cell is numbered in both map 1 and map 2.
  const BuildSummary s = RunDataGen(Opts(), nullptr);
  // Map 1: 2, 3; map 2: 5; maps 3, 4 empty (7..6, 8..7); map 5: 9; map 6: 11.
  EXPECT_EQ(s.landCells, 4);
  EXPECT_EQ(s.numbering.highest, 11);
  EXPECT_EQ(s.numbering.maps[1].first, 5);
  EXPECT_EQ(s.numbering.maps[4].first, 9);
  EXPECT_EQ(s.numbering.maps[5].first, 11);

  const auto tmin = Records(0), tmax = Records(1), rain = Records(3), elev = Records(9);
  // The monthly files hold twelve records for each number up to the highest, the unused ones
  // included; the elevation file holds one.
  ASSERT_EQ(tmin.size(), 11u * 12);
  ASSERT_EQ(elev.size(), 11u);
  // Cell 2 is the first line: tmp 0, 0.5, ...; Tmin = tmp - dtr/2.
  EXPECT_EQ(tmin[MonthlyRecord(2, 1) - 1], -50);
  // December tmp is 0 + 11 * 0.5 = 5.5 and half of dtr is 5, so Tmax is 10.5, stored in tenths as
  // 105.
  EXPECT_EQ(tmax[MonthlyRecord(2, 12) - 1], 50 + 55);
  // Cells 3 and 5 are the same cell, under map 1's and map 2's numbers.
  EXPECT_EQ(tmin[MonthlyRecord(3, 1) - 1], 50);
  EXPECT_EQ(tmin[MonthlyRecord(5, 1) - 1], 50);
  // December rain is 100 + 11 * 10 = 210 mm, stored as 2100 tenths.
  EXPECT_EQ(rain[MonthlyRecord(5, 12) - 1], 2100);
  // The default location, cell 9: elevation 3.8405 km -> 3840 m (half to even).
  EXPECT_EQ(elev[8], 3840);
  EXPECT_EQ(elev[1], 840);  // 0.8405 km
  EXPECT_EQ(elev[10], 4840);
  EXPECT_EQ(elev[0], 0);
  EXPECT_EQ(elev[3], 0);  // the number between maps 1 and 2
  // Its January irradiation from RS 40.5 %.
  const MonthlyIrradiation irr = EstimateIrradiation(RowLat(LatRow(kHome[0])), 1, 0.405);
  // The expected values come from the program's own estimate at the centre of the cell's row, so
  // this checks the unit, the rounding and the place of the record, not the formula.
  EXPECT_EQ(Records(6)[MonthlyRecord(9, 1) - 1], pluvo::CInt(irr.global * 10));
  EXPECT_EQ(Records(8)[MonthlyRecord(9, 1) - 1], pluvo::CInt(irr.diffuse * 10));

  // The region maps hold the same numbers.
  const QImage map1(dir_.filePath("res/region1.bmp"));
  ASSERT_EQ(map1.size(), QSize(527, 427));
  // A pixel's colour is the cell number plus 60000, and white stands for no cell. The pixel at
  // (526, 142) below is 6 * (179.917 - 92.25) columns and 6 * (83.583 - 59.917) rows from the
  // corner.
  EXPECT_EQ(ColourValue(map1.pixel(0, 0)), 2u + 60000);
  EXPECT_EQ(ColourValue(map1.pixel(526, 142)), 3u + 60000);
  EXPECT_EQ(ColourValue(map1.pixel(1, 0)), 0xFFFFFFu);
  const QImage map5(dir_.filePath("res/region5.bmp"));
  // 525 and 465 are the grid column and row of map 5's first pixel; taking them off turns a place
  // in the grid into one in the picture.
  EXPECT_EQ(ColourValue(map5.pixel(LonCol(kHome[1]) - 525, LatRow(kHome[0]) - 465)), 9u + 60000);
  for (const std::string& name : ResourceFolderFiles())
    EXPECT_TRUE(fs::is_regular_file(dir_.filePath("res").toStdString() + "/" + name)) << name;
  std::ifstream prov(dir_.filePath("data/provenance.txt").toStdString());
  const std::string text((std::istreambuf_iterator<char>(prov)), {});
  EXPECT_NE(text.find("CRU CL 2.0 10'"), std::string::npos);
  EXPECT_NE(text.find("map 5  545 x 430  cells 1  first 9  last 9"), std::string::npos) << text;
}

// Index 3 is the default location, which the other six files still hold. The data folder must not
// exist afterwards, so the fault has to be found before the output is put in place.
TEST_F(Cru10Build, ALandCellMissingFromAnElementsFileIsNamed) {
  Write(
      "sunp", [](int) { return Months(40.5, 0); }, 3);
  try {
    RunDataGen(Opts(), nullptr);
    FAIL();
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find(
                  "grid_10min_sunp.dat.gz: lacks the land cell at -22.083 -47.917"),
              std::string::npos)
        << e.what();
  }
  EXPECT_FALSE(fs::exists(dir_.filePath("data").toStdString()));
}

TEST_F(Cru10Build, AFailedBuildLeavesTheGoodFoldersAsTheyWere) {
  RunDataGen(Opts(), nullptr);
  const auto before = Records(0);
  // A truncated file: the next build stops naming it, and nothing is replaced.
  const std::string tmp = cru_ + "/" + Cru10FileName("tmp");
  std::string text;
  // These lines replace the good tmp file. They run along a single row in steps of one cell, so
  // none repeats, and there are enough of them for the cut to fall inside the compressed data.
  for (int i = 0; i < 2000; ++i) text += Line(-30.083, -179.917 + i / 6.0, Months(i % 20, 0.1));
  WriteGz(tmp, text);
  fs::resize_file(tmp, fs::file_size(tmp) * 2 / 3);
  try {
    RunDataGen(Opts(), nullptr);
    FAIL();
  } catch (const DataError& e) {
    EXPECT_EQ(std::string(e.what()).rfind(tmp + ": truncated", 0), 0u) << e.what();
  }
  // The records of the first build are compared as a whole, so a partly replaced file would show.
  EXPECT_EQ(Records(0), before);
  EXPECT_TRUE(fs::is_regular_file(dir_.filePath("res/region1.bmp").toStdString()));
  size_t entries = 0;
  // Only the top level of the temporary folder is counted, where a working folder left beside data
  // or res would be a fourth entry.
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_.path().toStdString()))
    ++entries;
  EXPECT_EQ(entries, 3u);  // cru, data, res: no half-written sibling
}

TEST_F(Cru10Build, AMissingFileIsNamedBeforeAnythingIsWritten) {
  fs::remove(cru_ + "/grid_10min_wnd.dat.gz");
  try {
    RunDataGen(Opts(), nullptr);
    FAIL();
  } catch (const DataError& e) {
    EXPECT_EQ(std::string(e.what()), cru_ + "/grid_10min_wnd.dat.gz: file is missing");
  }
}

}  // namespace
