/*
 * Writes short binary files and reads them back through RecordFile as signed 16-bit records. The
 * tests follow an object through opening, reading, reopening and closing, and check what it
 * reports in each state. A read that cannot be served gives nullopt and sets the error text
 * instead of throwing.
 */
#include "platform/record_file.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pluvo {
namespace {

class RecordFileTest : public ::testing::Test {
 protected:
  // The local QFile closes when the function returns, so the bytes are on disk before a test opens
  // the path.
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  // Takes ints so that byte values above 127 can be listed in braces without a narrowing error;
  // the cast then keeps the low eight bits.
  static QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(static_cast<char>(v));
    return b;
  }
  QTemporaryDir dir_;
};

// The low byte comes first: E8 03 is 0x03E8, or 1000, and E0 FF is 0xFFE0, which as a signed value
// is -32.
TEST_F(RecordFileTest, ReadsLittleEndianSignedRecordsCountedFromOne) {
  // 1000, -32, 32767, -32768, 258
  const QString path =
      Write("PVB9.PVB", Bytes({0xE8, 0x03, 0xE0, 0xFF, 0xFF, 0x7F, 0x00, 0x80, 0x02, 0x01}));
  RecordFile f;
  ASSERT_TRUE(f.Open(path)) << f.Error().toStdString();
  EXPECT_TRUE(f.IsOpen());
  EXPECT_EQ(f.RecordCount(), 5);
  EXPECT_EQ(f.Read(1), 1000);
  EXPECT_EQ(f.Read(2), -32);
  EXPECT_EQ(f.Read(3), 32767);
  EXPECT_EQ(f.Read(4), -32768);
  EXPECT_EQ(f.Read(5), 258);
  EXPECT_EQ(f.Read(1), 1000) << "records can be read in any order";
}

TEST_F(RecordFileTest, ReportsRecordsOutsideTheFileNamingFileAndRecord) {
  // Four bytes make two records, so 3 is the first number past the end, while 0 and -1 lie before
  // the first record.
  const QString path = Write("PVB3.PVB", Bytes({1, 0, 2, 0}));
  RecordFile f;
  ASSERT_TRUE(f.Open(path));
  for (int64_t r : {int64_t{0}, int64_t{-1}, int64_t{3}, int64_t{6801864}}) {
    EXPECT_EQ(f.Read(r), std::nullopt) << r;
    EXPECT_TRUE(f.Error().contains(path)) << f.Error().toStdString();
    EXPECT_TRUE(f.Error().contains(QString::number(r))) << f.Error().toStdString();
  }
  EXPECT_EQ(f.Read(2), 2) << "a failed read leaves the file usable";
}

// The count is the size divided by two, rounded down: five bytes give two records, and the lone 7
// is not read as half of a third.
TEST_F(RecordFileTest, IgnoresATrailingOddByte) {
  const QString path = Write("odd.PVB", Bytes({5, 0, 6, 0, 7}));
  RecordFile f;
  ASSERT_TRUE(f.Open(path));
  EXPECT_EQ(f.RecordCount(), 2);
  EXPECT_EQ(f.Read(2), 6);
  EXPECT_EQ(f.Read(3), std::nullopt);
}

// An empty file is not an error: Open succeeds with a count of zero, and only reading fails.
TEST_F(RecordFileTest, OpensAnEmptyFileWithNoRecords) {
  const QString path = Write("empty.PVB", {});
  RecordFile f;
  ASSERT_TRUE(f.Open(path)) << f.Error().toStdString();
  EXPECT_TRUE(f.IsOpen());
  EXPECT_EQ(f.RecordCount(), 0);
  EXPECT_EQ(f.Read(1), std::nullopt);
  EXPECT_TRUE(f.Error().contains(path));
}

TEST_F(RecordFileTest, ReportsAMissingFileByName) {
  const QString path = dir_.filePath("PVB0.PVB");
  RecordFile f;
  EXPECT_FALSE(f.Open(path));
  EXPECT_FALSE(f.IsOpen());
  EXPECT_TRUE(f.Error().contains(path)) << f.Error().toStdString();
  EXPECT_TRUE(f.Error().contains("missing")) << f.Error().toStdString();
  // Reading with no file open must still leave an error text, not just return nullopt.
  EXPECT_EQ(f.Read(1), std::nullopt);
  EXPECT_FALSE(f.Error().isEmpty());
}

TEST_F(RecordFileTest, ReopeningClosesThePreviousFile) {
  const QString a = Write("a.PVB", Bytes({1, 0, 2, 0, 3, 0}));
  const QString b = Write("b.PVB", Bytes({9, 0}));
  RecordFile f;
  ASSERT_TRUE(f.Open(a));
  ASSERT_TRUE(f.Open(b));
  EXPECT_EQ(f.Path(), b);
  EXPECT_EQ(f.RecordCount(), 1);
  EXPECT_EQ(f.Read(1), 9);
  // Record 3 exists in a.PVB but not in b.PVB, so a value here would mean the old file or its
  // count was still in use.
  EXPECT_EQ(f.Read(3), std::nullopt);
  // A failed open leaves nothing open.
  EXPECT_FALSE(f.Open(dir_.filePath("none.PVB")));
  EXPECT_FALSE(f.IsOpen());
  EXPECT_EQ(f.Read(1), std::nullopt);
}

// Close may be called before any Open and more than once. Afterwards the count falls back to zero
// and a read fails with a message that holds the record number.
TEST_F(RecordFileTest, ClosedFileReadsNothing) {
  const QString path = Write("c.PVB", Bytes({1, 0}));
  RecordFile f;
  f.Close();  // nothing open: no effect
  EXPECT_EQ(f.Read(1), std::nullopt);
  ASSERT_TRUE(f.Open(path));
  f.Close();
  f.Close();
  EXPECT_FALSE(f.IsOpen());
  EXPECT_EQ(f.RecordCount(), 0);
  EXPECT_EQ(f.Read(1), std::nullopt);
  EXPECT_TRUE(f.Error().contains("1"));
}

}  // namespace
}  // namespace pluvo
