// The start-up check of the ten data files: present and long enough for the
// highest cell of the region maps.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ostream>
#include <vector>

#include "location/data_files.h"
#include "location_fixtures.h"

namespace pluvo {
namespace {

// Files 0 to 8 take 24 bytes for each cell and file 9 takes 2.
constexpr int32_t kHighest = 100;  // files 0 to 8 need 2400 bytes, file 9 200

// WriteOnly empties an existing file, so a call can also shorten one of the good files. The
// content does not matter here; only the size counts.
void WriteBytes(const QString& dir, int n, qint64 size) {
  QFile f(DataFilePath(dir, n));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(static_cast<int>(size), '\1'));
}

// The damage is done to a folder of ten good files. The expected lines are the complete answer in
// its order, and an empty list means that nothing is wrong.
struct CheckCase {
  const char* name;
  void (*damage)(const QString& dir);
  std::vector<const char*> expected;
  friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
};

// The limits are tried from both sides: 2400 bytes pass and 2399 do not. With 198 bytes file 9
// ends after record 99, so cell 100 has no elevation, while an odd size such as 201 passes because
// it is long enough.
const CheckCase kCases[] = {
    {"AllFineAtTheirExactSize", [](const QString&) {}, {}},
    {"LongerFilesAreFine",
     [](const QString& d) {
       WriteBytes(d, 0, 5000);
       WriteBytes(d, 9, 201);
     },
     {}},
    {"Missing", [](const QString& d) { QFile::remove(DataFilePath(d, 3)); }, {"PVB3.PVB: missing"}},
    {"Empty",
     [](const QString& d) { WriteBytes(d, 5, 0); },
     {"PVB5.PVB: 0 bytes, needs at least 2400"}},
    {"OneByteShort",
     [](const QString& d) { WriteBytes(d, 0, 2399); },
     {"PVB0.PVB: 2399 bytes, needs at least 2400"}},
    {"ElevationOneRecordShort",
     [](const QString& d) { WriteBytes(d, 9, 198); },
     {"PVB9.PVB: 198 bytes, needs at least 200"}},
    {"FolderInPlaceOfFile",
     [](const QString& d) {
       // The file has to go first, since mkdir cannot use a name that is taken. The folder then
       // exists under the right name, so the expected problem is "cannot be read" and not
       // "missing".
       QFile::remove(DataFilePath(d, 7));
       QDir(d).mkdir("PVB7.PVB");
     },
     {"PVB7.PVB: cannot be read"}},
    {"EachBadFileInOrder",
     [](const QString& d) {
       // The files are damaged in the order 9, 1, 8 but expected in the order 1, 8, 9, so the
       // order has to come from the file numbers.
       WriteBytes(d, 9, 10);
       QFile::remove(DataFilePath(d, 1));
       WriteBytes(d, 8, 100);
     },
     {"PVB1.PVB: missing", "PVB8.PVB: 100 bytes, needs at least 2400",
      "PVB9.PVB: 10 bytes, needs at least 200"}},
};

class CheckDataFilesTest : public ::testing::TestWithParam<CheckCase> {
 protected:
  void SetUp() override {
    // Gives each file exactly the size it needs, so a case that shortens one by a single byte
    // already falls below the limit.
    for (int n = 0; n <= 8; ++n) WriteBytes(dir_.path(), n, kHighest * 24);
    WriteBytes(dir_.path(), 9, kHighest * 2);
  }
  QTemporaryDir dir_;
};

TEST_P(CheckDataFilesTest, ListsEachBadFile) {
  GetParam().damage(dir_.path());
  QStringList expected;
  for (const char* line : GetParam().expected) expected.append(line);
  // Compares the whole lists, so an extra line, a missing one or a different order fails too.
  EXPECT_EQ(CheckDataFiles(dir_.path(), kHighest), expected);
}

INSTANTIATE_TEST_SUITE_P(Files, CheckDataFilesTest, ::testing::ValuesIn(kCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// A missing folder gets no message of its own: each of the ten files is reported, in order.
TEST(CheckDataFiles, MissingFolderMissesAllTen) {
  const QStringList problems = CheckDataFiles("/nonexistent/pluvo-data", kHighest);
  ASSERT_EQ(problems.size(), 10);
  EXPECT_EQ(problems[0], "PVB0.PVB: missing");
  EXPECT_EQ(problems[9], "PVB9.PVB: missing");
}

// The message is built from the strings alone, so the folder need not exist. The problems stand
// one to a line, in the order given.
TEST(DataFilesMessage, NamesTheFolderAndEveryBadFile) {
  const QStringList problems{"PVB3.PVB: missing", "PVB9.PVB: 10 bytes, needs at least 200"};
  const QString text = DataFilesMessage("/home/user/climate/", problems);
  EXPECT_TRUE(text.contains("/home/user/climate/"));
  EXPECT_TRUE(text.contains("PVB3.PVB: missing\nPVB9.PVB: 10 bytes, needs at least 200"));
}

// The folder may come with or without its last slash, and the path must hold exactly one in either
// case.
TEST(DataFilePath, WithOrWithoutTrailingSeparator) {
  EXPECT_EQ(DataFilePath("/data/", 9), "/data/PVB9.PVB");
  EXPECT_EQ(DataFilePath("/data", 0), "/data/PVB0.PVB");
}

}  // namespace
}  // namespace pluvo
