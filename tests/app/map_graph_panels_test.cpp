// The monthly map and the hourly graph panels driven through the window.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/window_fixture.h"

namespace pluvo {
namespace {


// Puts the monthly map and hourly graph panels through their menu actions, combo boxes, colour bar
// and buttons, then checks the view state, the canvases and the clipboard. A test opens its panel
// by a menu action first, makes a choice, and clicks the button that draws or copies. Drawings are
// judged by comparing images: with a background, an earlier frame or a blank one. Where viewing
// must leave the selected location alone, a copy of it is taken beforehand and compared field by
// field.
class MapGraphPanels : public testing::OpenWindow {
 protected:
  // QImage counts images of different formats as unequal even when their colours agree, so both
  // sides of a comparison are converted first.
  static QImage Rgb32(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }
  // What a canvas shows over its background picture's area.
  static QImage OverBackground(const Canvas& c) {
    return Rgb32(c.Image().copy(0, 0, c.Background().width(), c.Background().height()));
  }
  void ExpectLocationUnchanged(const Location& before) {
    EXPECT_EQ(w->Loc.SelLat, before.SelLat);
    EXPECT_EQ(w->Loc.SelLon, before.SelLon);
    EXPECT_EQ(w->Loc.CurLat, before.CurLat);
    EXPECT_EQ(w->Loc.CurLon, before.CurLon);
    EXPECT_EQ(w->Loc.NoData, before.NoData);
    EXPECT_EQ(w->Loc.Elev, before.Elev);
  }
};

TEST_F(MapGraphPanels, ColourStepperWrapsAtBothEnds) {
  w->ViewMap->trigger();
  w->HScroll5->triggerAction(QAbstractSlider::SliderSingleStepSub);  // 1 -> 0 -> 3
  EXPECT_EQ(w->HScroll5->value(), 3);
  EXPECT_EQ(w->View.ColorScheme, 3);
  EXPECT_EQ(OverBackground(w->Picture19->canvas()), Rgb32(w->Picture11[3]));
  w->HScroll5->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // 3 -> 4 -> 1
  EXPECT_EQ(w->HScroll5->value(), 1);
  EXPECT_EQ(w->View.ColorScheme, 1);
  // The scheme survives closing and reopening the panel.
  w->HScroll5->setValue(2);
  w->Command13->click();
  w->ViewMap->trigger();
  EXPECT_EQ(w->View.ColorScheme, 2);
}

TEST_F(MapGraphPanels, ViewDrawsTheMapAndLeavesTheLocation) {
  const Location before = w->Loc;
  w->ViewMap->trigger();
  // Emitting the signal by hand runs the handler but leaves the combo's own index as it was, so
  // the 3 can only come from the argument.
  emit w->Combo1->activated(3);
  EXPECT_EQ(w->View.VarIndex, 3);
  EXPECT_EQ(OverBackground(w->Picture16->canvas()), Rgb32(w->Picture16->canvas().Background()))
      << "picking a variable draws nothing";
  w->Command12->click();
  EXPECT_NE(OverBackground(w->Picture16->canvas()), Rgb32(w->Picture16->canvas().Background()));
  EXPECT_FALSE(w->Files.File1.IsOpen());
  w->Command14->click();
  EXPECT_EQ(Rgb32(QGuiApplication::clipboard()->image()), Rgb32(w->Picture16->canvas().Image()));
  ExpectLocationUnchanged(before);
  w->Command13->click();
  EXPECT_FALSE(w->Picture1->isHidden());
  EXPECT_EQ(w->Command1->text(), "View Data");
}

TEST_F(MapGraphPanels, AnimationEndsOnDecemberAndAnimatesAgain) {
  w->ViewMap->trigger();
  // Entry 0 asks for the whole year in turn; single months count from 1.
  emit w->Combo2->activated(0);
  EXPECT_EQ(w->View.MonthIdx, 0);
  w->Command12->click();
  // The index must still be 0 after the run, or a second click would draw one month instead of
  // animating again.
  EXPECT_EQ(w->View.MonthIdx, 0);
  EXPECT_TRUE(w->Picture16->canvas().AutoRedraw());
  // The December frame stays as the canvas's background and image.
  const QImage december = OverBackground(w->Picture16->canvas());
  EXPECT_EQ(Rgb32(w->Picture16->canvas().Background()).copy(0, 0, 579, 304),
            december.copy(0, 0, 579, 304));
  // Guards the check above, which two empty maps would pass as well.
  EXPECT_NE(december.copy(0, 0, 579, 304), Rgb32(w->Picture12->canvas().Background()));
  w->ViewMap->trigger();
  EXPECT_EQ(OverBackground(w->Picture16->canvas()), december);
}

TEST_F(MapGraphPanels, GraphsOpenOnAirTemperatureAndRedrawOnAPick) {
  const Location before = w->Loc;
  w->GH3D->trigger();
  EXPECT_FALSE(w->Picture21->isHidden());
  EXPECT_EQ(w->View.GraphKind, 1);
  EXPECT_EQ(w->View.HourVar, 0);
  // 13 lies past the twelve months, so no single month is chosen when the graphs open.
  EXPECT_EQ(w->View.MonthIdx, 13);
  EXPECT_EQ(w->Combo3->count(), 8);
  EXPECT_EQ(w->Picture20->width(), 516);
  const QImage first = Rgb32(w->Picture20->canvas().Image());
  QImage blank(first.size(), QImage::Format_RGB32);
  blank.fill(Qt::white);
  EXPECT_NE(first, blank);
  ExpectLocationUnchanged(before);

  emit w->Combo3->activated(1);
  EXPECT_EQ(w->View.HourVar, 1);
  EXPECT_EQ(w->View.GraphKind, 1);
  EXPECT_NE(Rgb32(w->Picture20->canvas().Image()), first);
  w->Command10->click();
  EXPECT_EQ(Rgb32(QGuiApplication::clipboard()->image()), Rgb32(w->Picture20->canvas().Image()));

  w->Command11->click();
  EXPECT_FALSE(w->Picture1->isHidden());
  w->GH2D->trigger();
  EXPECT_EQ(w->View.GraphKind, 0);
  // The pick above left 1 here, so a 0 shows that opening the panel resets the variable.
  EXPECT_EQ(w->View.HourVar, 0);
  EXPECT_NE(Rgb32(w->Picture20->canvas().Image()), blank);
}

TEST_F(MapGraphPanels, GraphOfALocationWithoutDataShowsNoValues) {
  // Widget pixel (302, 147) is picture pixel (301, 146), one further in each way for the border.
  QTest::mouseClick(w->Picture4, Qt::LeftButton, Qt::NoModifier, QPoint(302, 147));  // sea
  ASSERT_EQ(w->Command1->text(), "No Data");
  w->GH2D->trigger();
  EXPECT_FALSE(w->Means.HasCell);
  EXPECT_FALSE(w->Picture21->isHidden());
}

}  // namespace
}  // namespace pluvo
