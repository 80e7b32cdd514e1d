/*
 * Puts text and then an image on the system clipboard and compares what comes back. Both tests
 * write to the one shared clipboard, so each sets its own content before reading.
 */
#include "platform/clipboard.h"

#include <QImage>
#include <gtest/gtest.h>

namespace pluvo {
namespace {

TEST(ClipboardTest, TextRoundTripKeepsDegreeSuperscriptAndLineFeeds) {
  const QString text = QString::fromUtf8("Temperature (\u00B0C),-1.5\nIrradiance (W/m\u00B2),0 \n");
  clipboard::SetText(text);
  EXPECT_EQ(clipboard::Text(), text);
  EXPECT_EQ(clipboard::Text().count('\n'), 2);
  EXPECT_EQ(clipboard::Text().count(QChar(0x00B0)), 1) << "one character each";
  EXPECT_EQ(clipboard::Text().count(QChar(0x00B2)), 1);
  EXPECT_FALSE(clipboard::Text().contains('\r'));
  clipboard::Clear();
  EXPECT_TRUE(clipboard::Text().isEmpty());
}

TEST(ClipboardTest, ImageRoundTripKeepsPixels) {
  QImage img(5, 4, QImage::Format_RGB32);
  img.fill(qRgb(10, 20, 30));
  // Marks the last pixel of the 5 x 4 image, so a shifted or flipped copy would not match at both
  // corners compared below.
  img.setPixel(4, 3, qRgb(200, 100, 0));
  clipboard::SetImage(img);
  const QImage back = clipboard::Image();
  if (back.isNull()) GTEST_SKIP() << "this platform's clipboard keeps no images";
  ASSERT_EQ(back.size(), img.size());
  EXPECT_EQ(back.pixel(0, 0), img.pixel(0, 0));
  EXPECT_EQ(back.pixel(4, 3), img.pixel(4, 3));
}

}  // namespace
}  // namespace pluvo
