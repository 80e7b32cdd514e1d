// The location picker, the zoom panel and the monthly means panel.
#include "app/form1.h"
#include "location/bar_position.h"
#include "location/find_cell.h"
#include "location/monthly_panel.h"
#include "location/picker.h"
#include "platform/clipboard.h"

namespace pluvo {

// Keeps the chosen place in step across the picker, the zoom panel and the monthly table. The two
// scroll bars are the way in: clicks on either map only set bar positions, and the bar handlers
// turn these into the coordinates in Loc, the captions and the marker. The monthly table is then
// read for the place in Loc.
void Form1::HScroll1_Change() {
  // Position 0 is skipped in the direction the bar was moving; setting the
  // bar runs this handler again at once for the new position.
  if (HScroll1->value() == 0) HScroll1->setValue(View.PrevLonPos < 0 ? 1 : -1);
  // Read back because the skip may have moved the bar: going from 1 to 0 sets -1, the nested run
  // stores -1, and this run repeats the work with -1.
  View.PrevLonPos = static_cast<int16_t>(HScroll1->value());
  Loc.CurLon = BarToCoord(View.PrevLonPos);
  Label1->setText(LonCaption(Loc.CurLon));
  Loc.SelLon = Loc.CurLon;
  MarkPlace();
}

void Form1::HScroll2_Change() {
  if (HScroll2->value() == 0) HScroll2->setValue(View.PrevLatPos < 0 ? 1 : -1);
  View.PrevLatPos = static_cast<int16_t>(HScroll2->value());
  Loc.CurLat = BarToCoord(View.PrevLatPos);
  Label2->setText(LatCaption(Loc.CurLat));
  Loc.SelLat = Loc.CurLat;
  MarkPlace();
}

void Form1::Picture4_MouseDown(int, int, float x, float y) {
  const MapClick click = WorldMapClick(MapGeo, x, y);
  if (!click.Accepted) return;
  // An axis without a position keeps its bar where it was.
  if (click.LonPos) HScroll1->setValue(*click.LonPos);
  if (click.LatPos) HScroll2->setValue(*click.LatPos);
}

void Form1::MarkPlace() {
  ++markPlaceCount_;
  pluvo::MarkPlace(Loc, Picture4->canvas(), MapGeo, Regions, Files);
  // Tested on every redraw, so the button follows each move of the place.
  if (Loc.NoData == 1) {
    Command1->setText(QStringLiteral("No Data"));
    Command1->setEnabled(false);
  } else {
    Command1->setText(QStringLiteral("View Data"));
    Command1->setEnabled(true);
  }
}

void Form1::Command1_Click() {
  HidePanels();
  ReadMData();
  Picture7->show();
}

void Form1::Command2_Click() {
  clipboard::Clear();
  clipboard::SetImage(Picture4->canvas().Image());
}

void Form1::Command5_Click() {
  HidePanels();
  Picture6->show();
  DrawZoom();
}

void Form1::Command3_Click() {
  Picture1->show();
  Picture6->hide();
  MarkPlace();
}

void Form1::Command4_Click() {
  clipboard::Clear();
  clipboard::SetImage(Picture9->canvas().Image());
}

void Form1::DrawZoom() {
  Label32->setText(Label1->text());
  Label31->setText(Label2->text());
  pluvo::DrawZoom(Picture9->canvas(), ZoomGeo, Loc, Regions);
}

void Form1::Picture9_MouseDown(int, int, float x, float y) {
  const ZoomClick click = ZoomMouseDown(ZoomGeo, Scale, x, y);
  if (!click.Accepted) return;
  if (auto p = CoordToBar(click.Lon)) HScroll1->setValue(*p);
  if (auto p = CoordToBar(click.Lat)) HScroll2->setValue(*p);
  // Comes after both bars are set, because DrawZoom copies the captions their handlers write.
  DrawZoom();
}

// The hourly graphs call this too, then test Means.HasCell, so the labels are refilled even when
// another panel is showing.
void Form1::ReadMData() {
  pluvo::ReadMData(Loc, Regions, Files, MTable, Means);
  ShowMonthlyTable();
}

void Form1::ShowMonthlyTable() {
  Label17[0]->setText(MTable.LatCaption);
  Label17[1]->setText(MTable.LonCaption);
  Label17[2]->setText(MTable.ElevCaption);
  // Months run from 1 to 12; element 0 of each column is left alone here.
  for (int n = 0; n <= 8; ++n)
    for (int m = 1; m <= 12; ++m) (*MonthlyColumns[n])[m]->setText(MTable.Cells[n][m]);
}

// Returning to the picker also redraws the marker, which the monthly map may have cleared.
void Form1::Command6_Click() {
  Picture1->show();
  Picture7->hide();
  MarkPlace();
}

}  // namespace pluvo
