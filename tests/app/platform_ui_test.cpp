// Tests of the widget half of the platform layer (need pluvo_ui and QtTest).
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/canvas_widget.h"
#include "platform/ui/message_box.h"
#include "platform/ui/placement.h"
#include "platform/ui/scroll_bar.h"

namespace pluvo {
namespace {

// Checks the widget helpers on their own, without the main window: the bordered canvas and its
// mouse reports, the scroll bar's change handler, the conversion from twips to pixels, the
// placement setters and the message box hook. Callbacks push what they receive into local vectors,
// which the test then compares. The mouse and rounding checks run from tables, so a new case needs
// only a new row. Canvas drawing and mouse positions are in twips, while sizes and grabbed pixels
// are in device pixels.
struct Press {
  int button, shift;
  float x, y;
};

TEST(CanvasWidgetTest, SizeIncludesTheFlatBorder) {
  CanvasWidget plain(nullptr, 40, 30, 15, 15);
  // The flat border takes one pixel on each side, so 40 x 30 becomes 42 x 32.
  CanvasWidget framed(nullptr, 40, 30, 15, 15, true);
  EXPECT_EQ(plain.size(), QSize(40, 30));
  EXPECT_EQ(framed.size(), QSize(42, 32));
}

TEST(CanvasWidgetTest, ShowsTheCanvasInsideTheBorder) {
  CanvasWidget w(nullptr, 40, 30, 15, 15, true, Rgb(255, 255, 255));
  w.canvas().PSet(0, 0, Rgb(255, 0, 0));
  // PSet takes twips: at 15 per pixel, 39 * 15 and 29 * 15 address the last pixel, (39, 29), which
  // the border moves to (40, 30) in the grab.
  w.canvas().PSet(39 * 15, 29 * 15, Rgb(0, 0, 255));
  const QImage shot = w.grab().toImage();
  EXPECT_EQ(shot.pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(shot.pixel(40, 30), qRgb(0, 0, 255));
  EXPECT_EQ(shot.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(41, 31), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(2, 2), qRgb(255, 255, 255));
}

// One mouse press and the report it must cause. The point is in widget pixels and so includes the
// border; the expected position is in twips from the picture's corner.
struct MouseCase {
  bool border;
  int16_t tpp;
  Qt::MouseButton qtButton;
  Qt::KeyboardModifiers mods;
  QPoint at;
  Press expected;
};

class CanvasWidgetMouseTest : public ::testing::TestWithParam<MouseCase> {};

TEST_P(CanvasWidgetMouseTest, ReportsButtonShiftAndTwips) {
  const auto& c = GetParam();
  CanvasWidget w(nullptr, 40, 30, c.tpp, c.tpp, c.border);
  std::vector<Press> got;
  w.onMouseDown = [&](int b, int s, float x, float y) { got.push_back({b, s, x, y}); };
  w.show();
  QTest::mousePress(&w, c.qtButton, c.mods, c.at);
  // Stops here when nothing arrived, since the lines below read the first element.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].button, c.expected.button);
  EXPECT_EQ(got[0].shift, c.expected.shift);
  EXPECT_EQ(got[0].x, c.expected.x);
  EXPECT_EQ(got[0].y, c.expected.y);
}

// Buttons report 1 for left, 2 for right and 4 for middle. The shift value is a sum, 1 for Shift,
// 2 for Control and 4 for Alt, so Shift with Control gives 3. The border is taken off before
// scaling: (10 - 1) * 15 = 135, against 10 * 15 = 150 without one.
INSTANTIATE_TEST_SUITE_P(
    Table, CanvasWidgetMouseTest,
    ::testing::Values(
        MouseCase{false, 15, Qt::LeftButton, Qt::NoModifier, {10, 5}, {1, 0, 150, 75}},
        MouseCase{true, 15, Qt::LeftButton, Qt::NoModifier, {10, 5}, {1, 0, 135, 60}},
        MouseCase{true, 12, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, {1, 1}, {2, 3, 0, 0}},
        MouseCase{false, 12, Qt::MiddleButton, Qt::AltModifier, {39, 29}, {4, 4, 468, 348}}));

TEST(ScrollBarTest, StartValueRaisesNothingAndSetValueRunsTheHandlerAtOnce) {
  ScrollBar bar(Qt::Horizontal, nullptr, -1080, 1080, 1, 6, 1);
  EXPECT_EQ(bar.value(), 1);
  EXPECT_FALSE(bar.hasTracking());
  EXPECT_EQ(bar.singleStep(), 1);
  EXPECT_EQ(bar.pageStep(), 6);
  std::vector<int> seen;
  bar.onChange = [&] { seen.push_back(bar.value()); };
  bar.setValue(-288);
  ASSERT_EQ(seen, std::vector<int>{-288}) << "ran before setValue returned";
  bar.setValue(-288);
  EXPECT_EQ(seen.size(), 1u) << "the same value raises nothing";
  bar.setValue(5000);
  EXPECT_EQ(seen.back(), 1080) << "clamped to the range";
}

TEST(ScrollBarTest, HandlerMayReenter) {
  ScrollBar bar(Qt::Vertical, nullptr, 1, 13, 1, 3, 1);
  std::vector<int> seen;
  bar.onChange = [&] {
    seen.push_back(bar.value());
    if (bar.value() == 7) bar.setValue(9);  // nested change
    seen.push_back(-bar.value());
  };
  bar.setValue(7);
  // The outer call records 7 and sets 9. The nested call runs to its end first, recording 9 and
  // -9, and the outer call then reads the bar again and records -9, not -7.
  EXPECT_EQ(seen, (std::vector<int>{7, 9, -9, -9}));
}

struct TwipsPxCase {
  double twips;
  int16_t tpp;
  int px;
};

class TwipsToPxTest : public ::testing::TestWithParam<TwipsPxCase> {};

TEST_P(TwipsToPxTest, RoundsToNearestWithHalfUp) {
  EXPECT_EQ(TwipsToPx(GetParam().twips, GetParam().tpp), GetParam().px);
}

// Halves go up, not away from zero: 22.5 / 15 = 1.5 gives 2, but -7.5 / 15 = -0.5 gives 0. Just
// beyond the half, -8 / 15 gives -1.
INSTANTIATE_TEST_SUITE_P(Table, TwipsToPxTest,
                         ::testing::Values(TwipsPxCase{12105, 15, 807}, TwipsPxCase{22.5, 15, 2},
                                           TwipsPxCase{22.4, 15, 1}, TwipsPxCase{-7.5, 15, 0},
                                           TwipsPxCase{-8, 15, -1}, TwipsPxCase{18, 12, 2},
                                           TwipsPxCase{0, 12, 0}));

TEST(PlacementTest, EachSetterKeepsTheOtherCoordinates) {
  QWidget parent;
  QWidget w(&parent);
  // Four different numbers, so a setter that touched the wrong coordinate would show in the full
  // rectangle.
  w.setGeometry(3, 4, 50, 60);
  SetTwipsLeft(&w, 150, 15);
  EXPECT_EQ(w.geometry(), QRect(10, 4, 50, 60));
  SetTwipsTop(&w, 240, 12);
  EXPECT_EQ(w.geometry(), QRect(10, 20, 50, 60));
  SetTwipsWidth(&w, 300, 15);
  EXPECT_EQ(w.geometry(), QRect(10, 20, 20, 60));
  SetTwipsHeight(&w, 120, 12);
  EXPECT_EQ(w.geometry(), QRect(10, 20, 20, 10));
  CanvasWidget fixed(&parent, 40, 30, 15, 15);
  // 900 / 15 = 60 pixels. A plain resize would be held to the old width by the widget's fixed
  // minimum and maximum.
  SetTwipsWidth(&fixed, 900, 15);
  SetTwipsHeight(&fixed, 450, 15);
  EXPECT_EQ(fixed.size(), QSize(60, 30)) << "a fixed-size picture takes its new size";
}

TEST(MessageBoxTest, HookReceivesTitleAndText) {
  std::vector<std::pair<QString, QString>> shown;
  SetMessageBoxHook([&](const QString& t, const QString& x) { shown.push_back({t, x}); });
  ShowInformation(nullptr, "About", "Pluvo 1.0");
  ShowWarning(nullptr, "Pluvo", "PVB9.PVB is missing");
  // The hook refers to a local vector and is kept outside this test, so it has to go before the
  // vector does.
  SetMessageBoxHook(nullptr);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].first, "About");
  EXPECT_EQ(shown[1].second, "PVB9.PVB is missing");
}

}  // namespace
}  // namespace pluvo
