// The hourly values panel and the clipboard texts.
#include "app/form1.h"
#include "models/hour_air.h"
#include "models/hour_sun.h"
#include "platform/clipboard.h"
#include "tables/clipboard_text.h"

namespace pluvo {

// The air model runs before the sun model, which reads the vapour pressure it writes into Hours.
void Form1::HScroll3_Change() {
  View.MonthIdx = static_cast<int16_t>(HScroll3->value());
  Label17[8]->setText(Names.MonthName[View.MonthIdx]);
  HourAir(View.MonthIdx, Loc.CurLat, Means, Solar, Day, Hours);
  HourSun(View.MonthIdx, Loc.CurLat, Means, Solar, Efficacy, Day, Hours);
  // setValue sends no change signal when the bar already stands at 1, so the first hour is set and
  // the table filled here.
  View.FirstHour = 1;
  VScroll1->setValue(1);
  FillHTable();
}

void Form1::VScroll1_Change() {
  View.FirstHour = static_cast<int16_t>(VScroll1->value());
  FillHTable();
}

void Form1::FillHTable() {
  // The qualifier is needed: inside this method a bare FillHTable would name the member itself.
  pluvo::FillHTable(View.FirstHour, Loc, Regions, Files, Hours, Means.HasCell, HTable);
  ShowHourlyTable();
}

void Form1::ShowHourlyTable() {
  Label17[11]->setText(HTable.LatCaption);
  Label17[10]->setText(HTable.LonCaption);
  Label17[9]->setText(HTable.ElevCaption);
  for (int c = 0; c <= 8; ++c)
    for (int r = 1; r <= 12; ++r) (*HourlyColumns[c])[r]->setText(HTable.Rows[c][r]);
}

void Form1::Command7_Click() {
  clipboard::Clear();
  clipboard::SetText(MonthlyText(MTable, Names));
}

// Takes the same steps as NewFile_Click.
void Form1::Command8_Click() {
  HidePanels();
  Picture4->canvas().Cls();
  MarkPlace();
  Picture1->show();
}

void Form1::Command9_Click() {
  clipboard::Clear();
  clipboard::SetText(HourlyText(HTable, View.MonthIdx, Hours, Means.HasCell, Names));
}

}  // namespace pluvo
