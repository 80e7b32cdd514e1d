/*
 * Saves small BMP files in a temporary directory and loads them through LoadPicture. The tests
 * check the pixel format and colours of a loaded picture, the optional size check, and the error
 * text for files that cannot be used. The failure cases reuse the fixture's directory and run from
 * a table.
 */
#include "platform/picture_file.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pluvo {
namespace {

class LoadPictureTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running without a directory.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString SaveBmp(const QString& name, QImage img) {
    const QString path = dir_.filePath(name);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns a QString.
    EXPECT_TRUE(img.save(path, "BMP"));
    return path;
  }
  QTemporaryDir dir_;
};

TEST_F(LoadPictureTest, LoadsAsRgb32KeepingPixels) {
  // An indexed 1-bit picture, as the evaluation charts are stored.
  QImage mono(5, 3, QImage::Format_Mono);
  mono.setColor(0, qRgb(0, 0, 0));
  mono.setColor(1, qRgb(255, 255, 255));
  mono.fill(1);
  // For an indexed image the last argument is an index into the colour table, not a colour: 0
  // makes this one pixel black on the white background.
  mono.setPixel(2, 1, 0);
  const QString path = SaveBmp("chart.bmp", mono);
  QString error;
  const auto img = LoadPicture(path, 5, 3, &error);
  ASSERT_TRUE(img.has_value()) << error.toStdString();
  EXPECT_EQ(img->format(), QImage::Format_RGB32);
  EXPECT_EQ(img->pixel(2, 1), qRgb(0, 0, 0));
  EXPECT_EQ(img->pixel(0, 0), qRgb(255, 255, 255));
}

// Each dimension is checked on its own, so a zero width still leaves a given height in force, and
// the other way round.
TEST_F(LoadPictureTest, SizeZeroMeansAny) {
  QImage rgb(7, 4, QImage::Format_RGB32);
  rgb.fill(qRgb(1, 2, 3));
  const QString path = SaveBmp("any.bmp", rgb);
  EXPECT_TRUE(LoadPicture(path).has_value());
  EXPECT_TRUE(LoadPicture(path, 7, 0).has_value());
  EXPECT_TRUE(LoadPicture(path, 0, 4).has_value());
}

struct FailCase {
  const char* name;
  int width, height;
  const char* expected;  // part of the message besides the file name
};

class LoadPictureFailTest : public LoadPictureTest, public ::testing::WithParamInterface<FailCase> {};

// Every case gets a fresh directory with good.bmp and junk.bmp in it; missing.bmp is never
// written. The second call leaves out the error pointer, which must be optional on the failure
// path too.
TEST_P(LoadPictureFailTest, NamesTheFileAndTheFault) {
  QImage rgb(7, 4, QImage::Format_RGB32);
  rgb.fill(qRgb(1, 2, 3));
  SaveBmp("good.bmp", rgb);
  {
    // The inner block ends the life of the QFile, which flushes and closes it before LoadPicture
    // reads the same path.
    QFile junk(dir_.filePath("junk.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not an image at all");
  }
  const QString path = dir_.filePath(GetParam().name);
  QString error;
  EXPECT_FALSE(LoadPicture(path, GetParam().width, GetParam().height, &error).has_value());
  EXPECT_TRUE(error.contains(path)) << error.toStdString();
  EXPECT_TRUE(error.contains(GetParam().expected)) << error.toStdString();
  EXPECT_FALSE(LoadPicture(path, GetParam().width, GetParam().height).has_value())
      << "no error text wanted";
}

// good.bmp is 7 x 4. In the last case the width is free, and the message fills in the real one:
// asked for 0 x 5, it says "expected 7 x 5".
INSTANTIATE_TEST_SUITE_P(
    Table, LoadPictureFailTest,
    ::testing::Values(FailCase{"missing.bmp", 0, 0, "missing"},
                      FailCase{"junk.bmp", 0, 0, "not a picture"},
                      FailCase{"good.bmp", 8, 4, "is 7 x 4 pixels, expected 8 x 4"},
                      FailCase{"good.bmp", 7, 3, "is 7 x 4 pixels, expected 7 x 3"},
                      FailCase{"good.bmp", 0, 5, "is 7 x 4 pixels, expected 7 x 5"}));

}  // namespace
}  // namespace pluvo
