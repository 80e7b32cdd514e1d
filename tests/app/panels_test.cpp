// The location picker, zoom, monthly and hourly panels driven through the
// window's controls, as a user drives them, on the fixture world.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/window_fixture.h"
#include "location/bar_position.h"
#include "platform/number_format.h"

namespace pluvo {
namespace {

using testing::FixtureElevation;
using testing::FixtureRecord;

// Works the location picker, the zoom and the monthly and hourly tables as a user would, by
// clicks, bar moves and buttons, and reads the results from labels, pixels, the clipboard and the
// window's own values. The picker's two bars hold the selected cell; a click on the world map or
// the zoom moves them, and the labels and the View Data button follow. The tables then show that
// cell. Expected figures come from the fixture's record formulas, so a change there changes the
// numbers written out here.
class PanelsTest : public testing::OpenWindow {
 protected:
  // A click on a picture box at a pixel of its picture (inside any border).
  static void ClickPicture(CanvasWidget* picture, int x, int y) {
    // A mouse event counts from the widget's corner, so a flat border shifts each picture pixel by
    // one.
    const int border = picture->flatBorder() ? 1 : 0;
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(x + border, y + border));
  }
  static QString ClipboardText() { return QGuiApplication::clipboard()->text(); }
  void SelectSea() { ClickPicture(w->Picture4, 301, 146); }

};

TEST_F(PanelsTest, WorldMapClickSelectsTheCellAndMovesTheMarker) {
  const QImage before = w->Picture4->canvas().Image();
  SelectSea();  // 1° E, 1° N
  EXPECT_EQ(w->HScroll1->value(), 6);
  EXPECT_EQ(w->HScroll2->value(), 6);
  // A bar position is a sixth of a degree wide and is labelled by its centre: position 6 gives (6
  // - 0.5) / 6 = 0.917.
  EXPECT_EQ(w->Label1->text(), "Longitude: 0.917 East");
  EXPECT_EQ(w->Label2->text(), "Latitude: 0.917 North");
  EXPECT_EQ(w->Command1->text(), "No Data");
  EXPECT_FALSE(w->Command1->isEnabled());
  EXPECT_NE(w->Picture4->canvas().Image(), before);

  // Back to the default cell with the bars: data again.
  w->HScroll1->setValue(-288);
  w->HScroll2->setValue(-133);
  EXPECT_EQ(w->Command1->text(), "View Data");
  EXPECT_TRUE(w->Command1->isEnabled());
  // Equality with the first picture also proves that the marker drawn at sea was wiped without a
  // trace.
  EXPECT_EQ(w->Picture4->canvas().Image(), before);
}

TEST_F(PanelsTest, ClickOutsideTheFrameChangesNothing) {
  const int marks = w->MarkPlaceCount();
  ClickPicture(w->Picture4, 29, 13);
  ClickPicture(w->Picture4, 300, 238);
  EXPECT_EQ(w->HScroll1->value(), -288);
  EXPECT_EQ(w->HScroll2->value(), -133);
  // The bars alone could not tell an ignored click from one that selected the same cell again; the
  // count can.
  EXPECT_EQ(w->MarkPlaceCount(), marks);
}

TEST_F(PanelsTest, BarsSkipPositionZeroInTheDirectionOfTravel) {
  // Position 0 belongs to no cell: -1 and 1 are the neighbours on either side of the zero line,
  // centred at 0.083 West and 0.083 East. A step from one must therefore land on the other.
  w->HScroll1->setValue(-1);
  w->HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(w->HScroll1->value(), 1);
  EXPECT_EQ(w->Label1->text(), "Longitude: 0.083 East");
  w->HScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(w->HScroll1->value(), -1);
  EXPECT_EQ(w->Label1->text(), "Longitude: 0.083 West");
  w->HScroll2->setValue(-6);
  w->HScroll2->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(w->HScroll2->value(), 1);
  EXPECT_FLOAT_EQ(w->Loc.SelLat, BarToCoord(1));
  EXPECT_FLOAT_EQ(w->Loc.SelLon, BarToCoord(-1));  // the latitude bar kept the longitude
}

TEST_F(PanelsTest, ZoomShowsTheNeighbourhoodAndItsClicksSelectCells) {
  w->Command5->click();
  EXPECT_FALSE(w->Picture6->isHidden());
  EXPECT_EQ(w->Label32->text(), w->Label1->text());
  EXPECT_EQ(w->Label31->text(), w->Label2->text());
  // Held by reference, so the pixel checks after each click read the current drawing and not a
  // copy from before.
  const Canvas& zoom = w->Picture9->canvas();
  // Green means data and cyan none. The fixture has cells at x 267 and 268 of the region map, so
  // two east of the default cell, at 269, there is nothing.
  EXPECT_EQ(zoom.PixelAt(127, 146), Rgb(0, 192, 0));     // the selected cell has data
  EXPECT_EQ(zoom.PixelAt(127 + 16, 146), Rgb(0, 255, 255));  // two cells east: sea
  EXPECT_EQ(zoom.PixelAt(17, 14), Rgb(0, 192, 0));       // the location swatch

  // Cells are 8 pixels wide, so 131 and 139 lie half a cell and one and a half cells right of 127.
  // The first must give 0 and the second 2, which is what rounding halves to the even number
  // yields.
  ClickPicture(w->Picture9, 131, 146);  // the middle cell: nothing moves
  EXPECT_EQ(w->HScroll1->value(), -288);
  ClickPicture(w->Picture9, 139, 146);  // on the grid line: two cells east
  EXPECT_EQ(w->HScroll1->value(), -286);
  EXPECT_EQ(w->HScroll2->value(), -133);
  EXPECT_EQ(w->Command1->text(), "No Data");
  EXPECT_EQ(zoom.PixelAt(17, 14), Rgb(0, 255, 255));
  EXPECT_EQ(w->Label32->text(), "Longitude: 47.583 West");

  // The zoom is centred anew on the cell just picked, so the offsets count from there: -286 - 2 =
  // -288 and -133 + 1 = -132.
  ClickPicture(w->Picture9, 127 - 16, 146 - 8);  // back two west, one north: cell 5
  EXPECT_EQ(w->HScroll1->value(), -288);
  EXPECT_EQ(w->HScroll2->value(), -132);
  EXPECT_EQ(w->Command1->text(), "View Data");
  EXPECT_EQ(w->Loc.Elev, FixtureElevation(5));

  w->Command4->click();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            zoom.Image().convertToFormat(QImage::Format_RGB32));
  w->Command3->click();
  EXPECT_FALSE(w->Picture1->isHidden());
  EXPECT_TRUE(w->Picture6->isHidden());
}

TEST_F(PanelsTest, PickerCopyPutsTheMapWithItsMarkerOnTheClipboard) {
  w->Command2->click();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            w->Picture4->canvas().Image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(PanelsTest, ViewDataShowsTheCellsMonthlyMeansAndCopiesThem) {
  w->Command1->click();
  EXPECT_FALSE(w->Picture7->isHidden());
  EXPECT_EQ(w->Label17[0]->text(), "Lat: 22.083 South");
  EXPECT_EQ(w->Label17[1]->text(), "Lon: 47.917 West");
  EXPECT_EQ(w->Label17[2]->text(), QString("Elevation: %1 m").arg(FixtureElevation(3)));
  for (int m = 1; m <= 12; ++m) {
    // Records are in tenths: for cell 3 in January file 0 holds 150 + 1 + 30 = 181, shown as 18.1.
    // The blanks in the format are part of the label text.
    EXPECT_EQ(w->Label8[m]->text(), FormatNumber(FixtureRecord(0, 3, m) / 10.0, "0.0  "));
    // Rain is shown without decimals, so January's 1201 tenths appear as 120.
    EXPECT_EQ(w->Label11[m]->text(), FormatNumber(FixtureRecord(3, 3, m) / 10.0, "0  "));
  }
  EXPECT_EQ(w->Label5[1]->text(), "170  ");
  EXPECT_EQ(w->Means.IRGM[1], 170);
  EXPECT_FLOAT_EQ(w->Means.TminM[1], static_cast<float>(FixtureRecord(0, 3, 1) / 10.0));

  w->Command7->click();
  const QStringList lines = ClipboardText().split('\n');
  ASSERT_EQ(lines.size(), 22);  // 21 lines, each ended by a line feed
  EXPECT_EQ(lines[2], "Lat: 22.083 South     Lon: 47.917 West     Elevation: 603 m");
  // The copied line keeps the trailing blanks of the labels, which is why each value has two
  // before its comma.
  EXPECT_EQ(lines[5], "Jan,18.1  ,31.1  ,75.0  ,120  ,2.5  ,50.0  ,170  ,95  ,75  ");
  EXPECT_EQ(lines[21], "");
}

TEST_F(PanelsTest, HourlyValuesOpenOnJanuaryAndFollowBothBars) {
  w->ViewHData->trigger();
  EXPECT_FALSE(w->Picture15->isHidden());
  EXPECT_EQ(w->Label17[8]->text(), "January");
  EXPECT_EQ(w->Label17[11]->text(), "Latitude: 22.083 South");
  EXPECT_EQ(w->Label7[1]->text(), "1   ");
  EXPECT_EQ(w->Label7[12]->text(), "12   ");

  // The bar's value is the first of the twelve hours shown, so 13 brings up hours 13 to 24.
  w->VScroll1->setValue(13);
  EXPECT_EQ(w->Label7[1]->text(), "13   ");
  EXPECT_EQ(w->Label7[12]->text(), "24   ");

  // Moved off 1 first, so that the month change has something to reset.
  w->VScroll1->setValue(7);
  w->HScroll3->setValue(7);
  EXPECT_EQ(w->Label17[8]->text(), "July");
  EXPECT_EQ(w->VScroll1->value(), 1);
  EXPECT_EQ(w->Label7[1]->text(), "1   ");
  EXPECT_EQ(w->Label18[1]->text(), FormatNumber(w->Hours.DBT[1], "0.0   "));

  w->Command9->click();
  const QStringList lines = ClipboardText().split('\n');
  ASSERT_EQ(lines.size(), 34);
  EXPECT_EQ(lines[0],
            "PLUVO     World Climatic Data  [1961-1990]  Estimated Mean Hourly Values of July Typical Day");
  EXPECT_TRUE(lines[5].startsWith("1,"));
  EXPECT_TRUE(lines[28].startsWith("24,"));

  // Opening again returns to January, hours 1 to 12, bar and caption too.
  w->VScroll1->setValue(5);
  w->ViewHData->trigger();
  EXPECT_EQ(w->HScroll3->value(), 1);
  EXPECT_EQ(w->Label17[8]->text(), "January");
  EXPECT_EQ(w->VScroll1->value(), 1);
  EXPECT_EQ(w->Label7[1]->text(), "1   ");
}

// Checks the shape of the day by ranges instead of exact values, which leaves room for small
// changes in the hourly estimate.
TEST_F(PanelsTest, TypicalJanuaryDayIsPlausible) {
  w->ViewHData->trigger();
  const HourlyDay& d = w->Hours;
  int coolest = 1, warmest = 1;
  for (int h = 1; h <= 24; ++h) {
    // The strict comparison keeps the earliest hour when several share the extreme value.
    if (d.DBT[h] < d.DBT[coolest]) coolest = h;
    if (d.DBT[h] > d.DBT[warmest]) warmest = h;
  }
  EXPECT_GE(coolest, 4);
  EXPECT_LE(coolest, 7);
  EXPECT_GE(warmest, 13);
  EXPECT_LE(warmest, 16);
  // These hours are dark in January at 22° S, and the value must be exactly 0, with no small
  // remainder from the calculation.
  for (int h : {1, 2, 3, 22, 23, 24}) EXPECT_EQ(d.IRG[h], 0.0f) << "hour " << h;
  EXPECT_GT(d.IRG[12], 500.0f);
  EXPECT_GT(d.RH[coolest], d.RH[warmest]);
}

TEST_F(PanelsTest, LocationWithoutDataShowsAndCopiesNoValues) {
  // Fills the table with real values, so that any left over would show up at the sea cell below.
  w->Command1->click();  // read the default cell first
  w->Command6->click();
  SelectSea();
  // The View Data button is disabled at sea, so the menu is the way into the panel.
  w->ViewData->trigger();
  EXPECT_EQ(w->Label17[0]->text(), "Lat: 0.917 North");
  EXPECT_EQ(w->Label17[2]->text(), "Elevation:");
  EXPECT_EQ(w->Label8[1]->text(), "");
  EXPECT_FALSE(w->Means.HasCell);
  w->Command7->click();
  // The commas stay although the values are blank, so the columns still line up when pasted.
  EXPECT_EQ(ClipboardText().split('\n')[5], "Jan,,,,,,,,,");

  w->ViewHData->trigger();
  EXPECT_EQ(w->Label18[1]->text(), "");
  w->Command9->click();
  EXPECT_EQ(ClipboardText().split('\n')[5], "1,,,,,,,,");
}

}  // namespace
}  // namespace pluvo
