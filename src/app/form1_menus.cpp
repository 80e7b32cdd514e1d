// The menu bar's commands, the panel switching and the help boxes.
#include "app/core/help_texts.h"
#include "app/form1.h"
#include "models/hour_air.h"
#include "models/hour_sun.h"
#include "platform/ui/message_box.h"

namespace pluvo {

void Form1::HidePanels() {
  for (QWidget* panel : {Picture1, Picture6, Picture7, Picture15, Picture17, Picture21})
    panel->hide();
}

void Form1::NewFile_Click() {
  HidePanels();
  Picture4->canvas().Cls();
  MarkPlace();
  Picture1->show();
}

void Form1::ViewData_Click() {
  HidePanels();
  ReadMData();
  Picture7->show();
}

void Form1::ViewMap_Click() {
  HidePanels();
  View.VarIndex = 0;
  View.MonthIdx = 1;
  Combo1->setEditText(QStringLiteral(" ") + Names.VarName[0]);
  Combo2->setCurrentIndex(1);
  Picture4->canvas().Cls();
  Picture16->canvas().Cls();
  Picture17->show();
}

void Form1::ViewHData_Click() {
  HidePanels();
  View.MonthIdx = 1;
  // The month bar and its caption return to January with the table, without
  // running the bar's handler on the previous cell's means.
  {
    const QSignalBlocker block(HScroll3);
    HScroll3->setValue(1);
  }
  Label17[8]->setText(Names.MonthName[1]);
  ReadMData();
  HourAir(View.MonthIdx, Loc.CurLat, Means, Solar, Day, Hours);
  HourSun(View.MonthIdx, Loc.CurLat, Means, Solar, Efficacy, Day, Hours);
  View.FirstHour = 1;
  VScroll1->setValue(1);
  FillHTable();
  Picture15->show();
}

// The evaluation charts are not part of this program yet: the graph panel
// opens with an empty canvas.
void Form1::MEval_Click() {
  HidePanels();
  GraphCanvasForGraphs();
  Picture21->show();
}

void Form1::AboutME_Click() { ShowInformation(this, AboutTitle(), AboutText()); }
void Form1::MDocum_Click() { ShowInformation(this, CalculationsTitle(), CalculationsText()); }
void Form1::MRefer_Click() { ShowInformation(this, ReferencesTitle(), ReferencesText()); }

void Form1::Exit1_Click() { close(); }
void Form1::GoOut_Click() { close(); }

}  // namespace pluvo
