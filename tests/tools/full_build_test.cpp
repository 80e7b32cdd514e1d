// One build over the real sources (../shared/data beside the repository and
// ETOPO5), checked for structure and for a few real places. Skipped where
// the sources are absent.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "datagen.h"
#include "sources.h"

using namespace pluvo::datagen;
namespace fs = std::filesystem;

namespace {

// Entry 0 is a filler so that the index is the map's number. The values are the centres of each
// map's first column and row in degrees, not its outer edges, which lie 1/12 degree further out.
constexpr float kWest[8] = {0, -179.917f, -92.417f, -1.583f, 89.25f, -92.417f, -1.583f, 89.25f};
constexpr float kNorth[8] = {0, 83.583f, 83.583f, 83.583f, 83.583f, 12.417f, 12.417f, 12.417f};
constexpr int kWidth[8] = {0, 527, 545, 545, 545, 545, 545, 545};
constexpr int kHeight[8] = {0, 427, 427, 427, 427, 430, 430, 430};

// The build runs once for the whole suite and its results are kept in static members. The tests
// only read them, so their order does not matter.
class FullBuild : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string sources = std::string(PLUVO_SOURCE_DIR) + "/../shared/data";
    // Leaving here keeps summary_ null, and SetUp takes that as the sign to skip each test.
    if (!fs::is_directory(sources) || !fs::is_regular_file(DefaultEtopoFile())) return;
    dir_ = std::make_unique<QTemporaryDir>();
    Options o;
    o.sources = sources;
    o.etopo = DefaultEtopoFile();
    o.data = dir_->filePath("data").toStdString();
    o.resources = dir_->filePath("res").toStdString();
    summary_ = std::make_unique<BuildSummary>(RunDataGen(o, nullptr));
    // Pictures and data files are loaded into memory once, as the tests look up single pixels and
    // records many times. maps_[0] stays an empty image.
    for (int k = 1; k <= 7; ++k) maps_[k] = QImage(dir_->filePath("res/region%1.bmp").arg(k));
    for (int f = 0; f <= 9; ++f) {
      std::ifstream in(dir_->filePath("data/PVB%1.PVB").arg(f).toStdString(), std::ios::binary);
      files_[f].assign(std::istreambuf_iterator<char>(in), {});
    }
  }
  // Releasing the folder here deletes the built files at the end of the suite, without waiting for
  // the destruction of static objects at program exit.
  static void TearDownTestSuite() {
    summary_.reset();
    dir_.reset();
  }
  // A skip in SetUp also keeps the test body from running, so the bodies may use summary_ and dir_
  // without a null check.
  void SetUp() override {
    if (!summary_) GTEST_SKIP() << "the sources (../shared/data, ETOPO5) are not here";
  }

  static int Value(const QImage& img, int x, int y) {
    const QRgb c = img.pixel(x, y);
    return qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c);
  }
  // The program's cell lookup: region, nearest pixel, colour to number.
  static int32_t Lookup(float lon, float lat) {
    // The last map that fits wins. At longitude -92.25 and latitude 50 both map 1 and map 2 fit,
    // and map 2 is taken; south of 12.5° the maps 5 to 7 replace the northern ones in the same
    // way. The 1/12 degree is half a cell, from a centre to its edge.
    int region = 0;
    for (int k = 1; k <= 7; ++k)
      if (lon >= kWest[k] - 1.0f / 12 && lat <= kNorth[k] + 1.0f / 12) region = k;
    if (region == 0) return 0;
    // There are six cells to a degree. For longitude -1.75 on map 2 this is 6 * (92.417 - 1.75) =
    // 544.002, hence column 544.
    const int x = static_cast<int>(std::lround(6.0 * (lon - kWest[region])));
    const int y = static_cast<int>(std::lround(6.0 * (kNorth[region] - lat)));
    // The choice of region tests only the west and north edges, so a point beyond the south or
    // east edge is turned away here. At 150° W, 17° S map 1 is chosen, but y is about 603 of 427
    // rows.
    if (x < 0 || y < 0 || x >= kWidth[region] || y >= kHeight[region]) return 0;
    const int v = Value(maps_[region], x, y);
    // White means sea, and a colour of 60000 or less holds no number; both give 0, which no cell
    // uses.
    return v == 0xFFFFFF || v - 60000 < 1 ? 0 : v - 60000;
  }
  // Records count from 1, so record r starts at byte 2 * (r - 1). The bytes pass through unsigned
  // char because a negative char would set all the higher bits when the two are joined.
  static int16_t Record(int file, int64_t r) {
    const auto& b = files_[file];
    const size_t i = static_cast<size_t>(2 * (r - 1));
    return static_cast<int16_t>(static_cast<unsigned char>(b[i]) |
                                (static_cast<unsigned char>(b[i + 1]) << 8));
  }
  // Each cell has twelve records in a row: cell 2 in month 1 is record 13. Monthly values are
  // stored in tenths, while elevation is read through Record in whole metres.
  static double Monthly(int file, int32_t cell, int month) {
    return Record(file, (static_cast<int64_t>(cell) - 1) * 12 + month) / 10.0;
  }

  static std::unique_ptr<QTemporaryDir> dir_;
  static std::unique_ptr<BuildSummary> summary_;
  static std::array<QImage, 8> maps_;
  static std::array<std::vector<char>, 10> files_;
};

std::unique_ptr<QTemporaryDir> FullBuild::dir_;
std::unique_ptr<BuildSummary> FullBuild::summary_;
std::array<QImage, 8> FullBuild::maps_;
std::array<std::vector<char>, 10> FullBuild::files_;

TEST_F(FullBuild, StructureFollowsTheNumberingRules) {
  {
    SCOPED_TRACE("file sizes follow the highest cell number");
    const int64_t highest = summary_->numbering.highest;
    EXPECT_GT(highest, 500000);
    // Files 0 to 8 hold twelve 2-byte records for each number, and file 9 holds one.
    for (int f = 0; f <= 8; ++f)
      EXPECT_EQ(static_cast<int64_t>(files_[f].size()), highest * 12 * 2) << f;
    EXPECT_EQ(static_cast<int64_t>(files_[9].size()), highest * 2);
    for (const std::string& name : DataFolderFiles())
      EXPECT_TRUE(fs::is_regular_file(dir_->filePath("data").toStdString() + "/" + name)) << name;
  }
  {
    SCOPED_TRACE("maps are numbered in raster order from two skipping one");
    // This runs on through all seven maps, so one missing, doubled or misplaced number stops the
    // test at the pixel where it happens.
    int32_t expected = 2;
    for (int k = 1; k <= 7; ++k) {
      ASSERT_EQ(maps_[k].size(), QSize(kWidth[k], kHeight[k])) << "map " << k;
      int32_t count = 0;
      for (int y = 0; y < kHeight[k]; ++y) {
        for (int x = 0; x < kWidth[k]; ++x) {
          const int v = Value(maps_[k], x, y);
          if (v == 0xFFFFFF) continue;
          ASSERT_EQ(v - 60000, expected) << "map " << k << " pixel " << x << ", " << y;
          ++expected;
          ++count;
        }
      }
      EXPECT_GT(count, 10000) << "map " << k;
      EXPECT_EQ(summary_->numbering.maps[k - 1].count, count);
      ++expected;  // one number skipped between maps
    }
    // After the last land pixel expected is one past the highest number, and the skip after map 7
    // adds another, hence the 2.
    EXPECT_EQ(expected - 2, summary_->numbering.highest);
  }
  {
    SCOPED_TRACE("map 1's last two columns repeat map 2's first two");
    int64_t land = 0;
    for (int y = 0; y < 427; ++y) {
      for (int dx = 0; dx < 2; ++dx) {
        // Map 1's column 525 has its centre at -179.917 + 87.5 = -92.417, which is map 2's column
        // 0. Both maps start at the same latitude, so the rows agree as well.
        const int a = Value(maps_[1], 525 + dx, y), b = Value(maps_[2], dx, y);
        ASSERT_EQ(a == 0xFFFFFF, b == 0xFFFFFF) << "row " << y;
        if (a == 0xFFFFFF) continue;
        ++land;
        // The two numbers for one place differ, so the data itself is compared: Tmin for each
        // month, then the elevation.
        for (int m = 1; m <= 12; ++m) ASSERT_EQ(Monthly(0, a - 60000, m), Monthly(0, b - 60000, m));
        ASSERT_EQ(Record(9, a - 60000), Record(9, b - 60000));
      }
    }
    EXPECT_GT(land, 50);  // Canada and the Gulf coast
  }
  {
    SCOPED_TRACE("corner cells of the maps");
    // 1°35' W is map 3's column 0 and 1°45' W map 2's column 544 (London's row).
    EXPECT_EQ(Lookup(-1.583f, 52.417f), Value(maps_[3], 0, 187) - 60000);
    // Row 187 is 6 * (83.583 - 52.417). This cell and the one before are neighbours on the ground
    // but lie in different pictures, which checks the seam between maps 2 and 3.
    EXPECT_EQ(Lookup(-1.75f, 52.417f), Value(maps_[2], 544, 187) - 60000);
    EXPECT_NE(Lookup(-1.583f, 52.417f), 0);
    // The row at 83°35' N over northern Greenland holds map 2's cells; 83°45' N has none.
    bool greenland = false;
    for (int x = 0; x < 545; ++x) greenland = greenland || Value(maps_[2], x, 0) != 0xFFFFFF;
    EXPECT_TRUE(greenland);
    // Map 2 reaches 83.583 + 1/12 = 83.667 at its north edge, so 83.75 fits no map and the lookup
    // ends before it touches a picture.
    EXPECT_EQ(Lookup(-40.083f, 83.75f), 0);
    // 150° W, 17° S lies below map 1: no cell.
    EXPECT_EQ(Lookup(-150.0f, -17.0f), 0);
    // The first cell, number 2, has data at records 13 to 24.
    EXPECT_NE(Record(9, 2) + Monthly(1, 2, 1), 0.0);
  }
}

TEST_F(FullBuild, RealPlaces) {
  {
    SCOPED_TRACE("the default location has a warm wet summer");
    const int32_t c = Lookup(-47.916666f, -22.083333f);
    // maps[4] is map 5. A number inside its range shows that the southern map was chosen over map
    // 2, which also fits this point to the west and north.
    ASSERT_GE(c, summary_->numbering.maps[4].first) << "map 5";
    ASSERT_LE(c, summary_->numbering.maps[4].last);
    EXPECT_GT(Record(9, c), 300);
    EXPECT_LT(Record(9, c), 1200);
    EXPECT_GT(Monthly(1, c, 1), 25.0);              // January Tmax
    EXPECT_GT(Monthly(0, c, 1), 14.0);              // January Tmin
    EXPECT_GT(Monthly(3, c, 1), 150.0);             // January rain, mm
    EXPECT_LT(Monthly(3, c, 7), 60.0);              // dry winter
    EXPECT_GT(Monthly(6, c, 1), Monthly(6, c, 6));  // more sun energy in summer
  }
  {
    SCOPED_TRACE("the Sahara in July is hot and dry");
    const int32_t c = Lookup(10.083f, 23.083f);  // southern Algeria
    ASSERT_GT(c, 0);
    // The limits in these places are wide on purpose of the check: they catch swapped files,
    // shifted months or a wrong unit, not small changes in the climate data.
    EXPECT_GT(Monthly(1, c, 7), 35.0);
    EXPECT_LT(Monthly(3, c, 7), 10.0);
    EXPECT_LT(Monthly(2, c, 7), 40.0);
    EXPECT_GT(Monthly(5, c, 7), 70.0);   // relative sunshine
    EXPECT_GT(Monthly(6, c, 7), 180.0);  // global irradiation, kWh/m²
  }
  {
    SCOPED_TRACE("the Tibetan plateau lies above 4500 m");
    const int32_t c = Lookup(88.083f, 33.083f);
    ASSERT_GT(c, 0);
    EXPECT_GT(Record(9, c), 4500);
    EXPECT_LT(Monthly(0, c, 1), -10.0);
  }
  {
    SCOPED_TRACE("the open ocean has no data");
    EXPECT_EQ(Lookup(-150.083f, 0.083f), 0);   // Pacific, no map
    EXPECT_EQ(Lookup(-40.083f, 30.083f), 0);   // Atlantic, map 2
    EXPECT_EQ(Lookup(80.083f, -30.083f), 0);   // Indian Ocean, map 7
    EXPECT_EQ(Lookup(-25.083f, -40.083f), 0);  // South Atlantic, map 5
    // On map 6 the row would be 6 * (12.417 + 59.25) = 430, one past the last row, 429. The
    // Pacific point above is turned away likewise, below map 1, while the other three fall on
    // white pixels.
    EXPECT_EQ(Lookup(0.083f, -59.25f), 0);     // below the maps
  }
}

TEST_F(FullBuild, ValuesProvenanceAndCrossValidation) {
  {
    SCOPED_TRACE("stored values are consistent");
    const int32_t highest = summary_->numbering.highest;
    for (int32_t c = 2; c <= highest; ++c) {
      // An unused number has no mark of its own and is known by zeros in January's Tmin, Tmax and
      // humidity together. A zero in just one or two of them is an ordinary value.
      if (Record(0, (c - 1) * 12 + 1) == 0 && Record(1, (c - 1) * 12 + 1) == 0 &&
          Record(2, (c - 1) * 12 + 1) == 0)
        continue;  // a number between maps
      for (int m = 1; m <= 12; ++m) {
        ASSERT_LE(Monthly(0, c, m), Monthly(1, c, m)) << c;
        // No daily range beyond the driest highlands' (a source's error spread by the deltas).
        ASSERT_LE(Monthly(1, c, m) - Monthly(0, c, m), 26.0) << c;
        ASSERT_GE(Monthly(2, c, m), 0.0);
        ASSERT_LE(Monthly(2, c, m), 100.0);
        ASSERT_GE(Monthly(3, c, m), 0.0);
        ASSERT_LE(Monthly(5, c, m), 100.0);
        // Files 7 and 8 must add up to file 6. Each is rounded to a tenth by itself, so the sum
        // may be off by one tenth; 0.11 allows that and the floating-point error, but not two
        // tenths.
        ASSERT_NEAR(Monthly(7, c, m) + Monthly(8, c, m), Monthly(6, c, m), 0.11) << c;
      }
    }
  }
  {
    SCOPED_TRACE("provenance and cross validation are written");
    std::ifstream in(dir_->filePath("data/provenance.txt").toStdString());
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    for (const char* part :
         {"WorldClim 2.1", "WorldClim 1.4", "CRU CL 2.0", "ETOPO5", "map 7", "Tmin RMSE",
          "Tmax RMSE", "RH RMSE", "Tmin > Tmax", "879658bf420b90b7b4399dc4ed704c2b"})
      EXPECT_NE(text.find(part), std::string::npos) << part;
    std::ifstream cv(dir_->filePath("data/crossval.tsv").toStdString());
    std::string line;
    // The heading is read on its own, so the loop below counts data rows only. The limit is
    // 180,000 rows, as three variables over twelve months at 5000 keys would give.
    std::getline(cv, line);
    EXPECT_EQ(line, "key\tlat\tlon\tvariable\tmonth\tpredicted\tcru");
    size_t lines = 0;
    while (std::getline(cv, line)) ++lines;
    EXPECT_GT(lines, 3u * 12 * 5000);
  }
}

}  // namespace
