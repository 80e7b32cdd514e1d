// The lookup of a location's cell in the seven region index maps, on maps
// that are white but for the pixels each case names.
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <memory>
#include <ostream>
#include <tuple>

#include "location/location.h"
#include "location/region_maps.h"
#include "location_fixtures.h"

namespace pluvo {
namespace {

using test::Cell;
using test::CellColour;
using test::MapPixel;

// The coordinates are in degrees, east and north positive. The expected number is the one painted
// on the cell's pixel, so a lookup that is one pixel off finds a decoy, another case's number or
// white.
struct LookupCase {
  const char* name;
  float lon, lat;
  int32_t expected;  // 0: no cell
  friend void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }
};

// Every case's cell sits on its own pixel; the decoys are pixels the lookup
// must not take.
const std::vector<MapPixel> kPixels = {
    {3, 0, 201, CellColour(200001)},    // 1°35' W, 50°05' N
    {2, 544, 201, CellColour(100544)},  // 1°45' W
    {6, 0, 207, CellColour(600001)},    // 1°35' W, 22°05' S
    {5, 544, 207, CellColour(500544)},  // 1°45' W, 22°05' S
    {2, 0, 201, CellColour(100001)},    // 92°25' W in map 2 ...
    {1, 525, 201, CellColour(10525)},   // ... and its repeat in map 1 (decoy)
    {2, 1, 201, CellColour(100002)},    // 92°15' W
    {1, 526, 201, CellColour(10526)},   // decoy
    {1, 524, 201, CellColour(10524)},   // 92°35' W
    {1, 0, 201, CellColour(10001)},     // 179°55' W
    {2, 315, 0, CellColour(100315)},    // 39°55' W, 83°35' N: first row
    {2, 315, 426, CellColour(142615)},  // 12°35' N: last row of maps 1-4
    {5, 315, 0, CellColour(500315)},    // 12°25' N: first row of maps 5-7
    {6, 130, 429, CellColour(642930)},  // 20°05' E, 59°05' S: last row of maps 5-7
    {5, 267, 207, CellColour(420767)},  // the default location
    {4, 0, 201, CellColour(400001)},    // 89°15' E
    {3, 544, 201, CellColour(200544)},  // 89°05' E
    {7, 544, 207, CellColour(566822)},  // 179°55' E, 22°05' S: the highest cell number
    {1, 179, 426, CellColour(17926)},   // decoys next to 150° W on map 1's last row
    {1, 180, 426, CellColour(18026)},
    {3, 10, 201, 0},      // black: below 60000
    {3, 11, 201, 60000},  // cell number 0
};

// Cell(p) turns a bar position into degrees. On maps 1 to 4 the row is 502 - p, so position 301 is
// row 201. Below them row 0 is position 75, and as there is no position 0, position -133 is row 74
// + 133 = 207. Columns count the same way: map 2 starts at -555, so -240 is column 315.
const LookupCase kCases[] = {
    {"Column1d35WIsMap3Column0", Cell(-10), Cell(301), 200001},
    {"Column1d45WIsMap2Column544", Cell(-11), Cell(301), 100544},
    {"Column1d35WSouthIsMap6Column0", Cell(-10), Cell(-133), 600001},
    {"Column1d45WSouthIsMap5Column544", Cell(-11), Cell(-133), 500544},
    {"Column92d25WIsReadInMap2", Cell(-555), Cell(301), 100001},
    {"Column92d15WIsReadInMap2", Cell(-554), Cell(301), 100002},
    {"Column92d35WIsMap1", Cell(-556), Cell(301), 10524},
    {"Column179d55WIsMap1Column0", Cell(-1080), Cell(301), 10001},
    {"Row83d35NIsRow0", Cell(-240), Cell(502), 100315},
    {"Row83d45NHasNoRegion", Cell(-240), Cell(503), 0},
    {"Row12d35NIsLastRowOfMaps1To4", Cell(-240), Cell(76), 142615},
    {"Row12d25NIsFirstRowOfMaps5To7", Cell(-240), Cell(75), 500315},
    {"Row59d05SIsReadInTheLastRows", Cell(121), Cell(-355), 642930},
    {"Row59d15SIsBelowTheMap", Cell(121), Cell(-356), 0},
    {"DefaultLocationIsMap5", kDefaultLon, kDefaultLat, 420767},
    {"Column89d15EIsMap4Column0", Cell(536), Cell(301), 400001},
    {"Column89d05EIsMap3Column544", Cell(535), Cell(301), 200544},
    {"HighestCellNumberDecodes", Cell(1080), Cell(-133), 566822},
    {"At150W17SIsBelowMap1", -150.0f, -17.0f, 0},
    {"WestOf92d30WSouthOf12d30NIsNoCell", Cell(-600), Cell(-133), 0},
    {"WhitePixelIsNoCell", Cell(-240), Cell(301), 0},
    {"ColourBelow60000IsNoCell", Cell(1), Cell(301), 0},
    {"Colour60000IsNoCell", Cell(2), Cell(301), 0},
};

// Each case runs once for each scale, because the cell found must not depend on the twips per
// pixel.
class CellLookupTest : public ::testing::TestWithParam<std::tuple<LookupCase, int16_t>> {
 protected:
  // The seven bitmaps are written and loaded once for the whole suite, since the lookups need only
  // a different scale and not different pictures.
  static void SetUpTestSuite() {
    dir_ = std::make_unique<QTemporaryDir>();
    maps_ = std::make_unique<RegionMaps>(test::MakeRegionMaps(dir_->path(), kPixels));
  }
  // Removes the temporary folder when the suite ends; otherwise the static pointer would keep it
  // until the program exits.
  static void TearDownTestSuite() {
    maps_.reset();
    dir_.reset();
  }
  // GoogleTest makes a new fixture object for each test, so what the tests share has to be static.
  static std::unique_ptr<QTemporaryDir> dir_;
  static std::unique_ptr<RegionMaps> maps_;
};
std::unique_ptr<QTemporaryDir> CellLookupTest::dir_;
std::unique_ptr<RegionMaps> CellLookupTest::maps_;

TEST_P(CellLookupTest, FindsTheCellOfItsPixel) {
  const auto& [c, tpp] = GetParam();
  // The maps are shared, so each test stores its own scale first and does not depend on which test
  // ran before it.
  StoreIndexScale(*maps_, test::Scale(tpp));
  EXPECT_EQ(CellLookup(*maps_, c.lon, c.lat), c.expected);
}

// Combine pairs each of the 23 locations with both scales, which gives 46 tests.
INSTANTIATE_TEST_SUITE_P(Edges, CellLookupTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(15, 12)),
                         [](const auto& tp) {
                           // Test names must be unique and may hold only letters, digits and
                           // underscores. The suffix tells the two scales apart, as in
                           // DefaultLocationIsMap5_tpp12.
                           return std::string(std::get<0>(tp.param).name) + "_tpp" +
                                  std::to_string(std::get<1>(tp.param));
                         });

// Loading the pictures: any bad one leaves the maps unloaded.
struct LoadCase {
  // The damage function spoils one picture of a good set, and badFile is the name that the error
  // line must then contain.
  const char* name;
  void (*damage)(const QString& dir);
  const char* badFile;
  friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

// Takes the name from RegionMapFileName, as the writer of the maps does, so that both mean the
// same file.
void Remove(const QString& dir, int k) { QFile::remove(QDir(dir).filePath(RegionMapFileName(k))); }

// WrongWidth gives map 2 the 527 columns of map 1 in place of its own 545, with the right height,
// so the width alone must be enough to refuse it.
const LoadCase kLoadCases[] = {
    {"Missing", [](const QString& d) { Remove(d, 4); }, "region4.bmp"},
    {"WrongWidth",
     [](const QString& d) { test::WriteBmp24(QDir(d).filePath("region2.bmp"), 527, 427, {}); },
     "region2.bmp"},
    // 427 rows: the height of the holder the layout gives maps 5 to 7.
    {"ThreeRowsShort",
     [](const QString& d) { test::WriteBmp24(QDir(d).filePath("region6.bmp"), 545, 427, {}); },
     "region6.bmp"},
    {"NotAPicture",
     [](const QString& d) {
       // Opening with WriteOnly empties the good picture first. The new text keeps the "BM" mark
       // of a bitmap, so a check of the first two bytes alone would let it through.
       QFile f(QDir(d).filePath("region5.bmp"));
       ASSERT_TRUE(f.open(QIODevice::WriteOnly));
       f.write("BM not a bitmap");
     },
     "region5.bmp"},
};

// Here each test has its own folder and maps, because the tests damage the files. The tests made
// with TEST_F have no parameter and must not call GetParam.
class RegionMapLoadTest : public ::testing::TestWithParam<LoadCase> {
 protected:
  void SetUp() override {
    // Only writes the pictures; each test calls LoadRegionMaps itself, after any damage. The three
    // numbered pixels let the tests check the default location, the first entry of map 1 and the
    // highest cell number.
    test::WriteRegionMaps(dir_.path(), {{5, 267, 207, CellColour(420767)},
                                        {1, 0, 0, CellColour(2)},
                                        {7, 3, 4, CellColour(566822)}});
    // Stored before loading, so that the tests can see that neither a good nor a failed load
    // changes it.
    StoreIndexScale(maps_, test::Scale(15));
  }
  QTemporaryDir dir_;
  RegionMaps maps_;
};

TEST_F(RegionMapLoadTest, LoadsAllSevenWithTheirGeometry) {
  QStringList errors;
  ASSERT_TRUE(LoadRegionMaps(dir_.path(), maps_, &errors));
  EXPECT_TRUE(errors.isEmpty());
  EXPECT_TRUE(maps_.Loaded);
  // The highest number over all the maps, here from the pixel in map 7. Its colour is 566822 +
  // 60000 = 626822, which is 9 * 65536 + 144 * 256 + 134, so all three colour bytes must be read.
  EXPECT_EQ(maps_.HighestCell, 566822);
  // A degree holds six cells of 10 arc minutes, and six pixels at 15 twips make 90.
  EXPECT_EQ(maps_.IdxScaleX, 90.0f);
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(maps_.Map[k].Width, k == 1 ? 527 : 545) << k;
    EXPECT_EQ(maps_.Map[k].Height, k <= 4 ? 427 : 430) << k;
    EXPECT_EQ(maps_.Map[k].West, RegionWest(k)) << k;
    EXPECT_EQ(maps_.Map[k].North, RegionNorth(k)) << k;
  }
  // Cells starts with the top left pixel, although the bitmap stores its bottom row first. The
  // next pixel is white, which is held as 0 and not as a number worked out from the colour.
  EXPECT_EQ(maps_.Map[1].Cells[0], 2);
  EXPECT_EQ(maps_.Map[1].Cells[1], 0);
  EXPECT_EQ(CellLookup(maps_, kDefaultLon, kDefaultLat), 420767);
}

// One bad picture spoils the whole set: the lookup returns 0 even when the picture of the default
// location, region5.bmp, is good.
TEST_P(RegionMapLoadTest, BadPictureIsNamedAndNothingIsFound) {
  GetParam().damage(dir_.path());
  QStringList errors;
  EXPECT_FALSE(LoadRegionMaps(dir_.path(), maps_, &errors));
  // Has to stop the test when it fails, because the next line reads errors[0].
  ASSERT_EQ(errors.size(), 1) << errors.join("\n").toStdString();
  EXPECT_TRUE(errors[0].contains(GetParam().badFile)) << errors[0].toStdString();
  EXPECT_FALSE(maps_.Loaded);
  EXPECT_EQ(maps_.HighestCell, 0);
  EXPECT_EQ(CellLookup(maps_, kDefaultLon, kDefaultLat), 0);
  EXPECT_EQ(maps_.IdxScaleX, 90.0f);  // the scale stored before stays
}

INSTANTIATE_TEST_SUITE_P(Pictures, RegionMapLoadTest, ::testing::ValuesIn(kLoadCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Loading must go on after the first bad picture, so that one run reports them all, in the order
// of the maps.
TEST_F(RegionMapLoadTest, EveryBadPictureGetsItsLine) {
  Remove(dir_.path(), 1);
  Remove(dir_.path(), 7);
  QStringList errors;
  EXPECT_FALSE(LoadRegionMaps(dir_.path(), maps_, &errors));
  ASSERT_EQ(errors.size(), 2);
  EXPECT_TRUE(errors[0].contains("region1.bmp"));
  EXPECT_TRUE(errors[1].contains("region7.bmp"));
}

TEST(CellLookupUnloaded, WithoutIndexScaleFindsNothing) {
  QTemporaryDir dir;
  RegionMaps maps = test::MakeRegionMaps(dir.path(), {{5, 267, 207, CellColour(420767)}});
  // The pixel of the default location is there and loaded, so the result 0 can come only from the
  // missing scale.
  maps.IdxScaleX = maps.IdxScaleY = 0;
  EXPECT_EQ(CellLookup(maps, kDefaultLon, kDefaultLat), 0);
}

}  // namespace
}  // namespace pluvo
