// The monthly map panel: choosers, colour-scheme stepper, view, animation, copy.
#include "app/form1.h"
#include "map/animate_map.h"
#include "map/draw_map.h"
#include "platform/clipboard.h"

namespace pluvo {

namespace {
Strips StripsOf(const std::array<CanvasWidget*, 4>& holders) {
  return {nullptr, &holders[1]->canvas(), &holders[2]->canvas(), &holders[3]->canvas()};
}
}  // namespace

void Form1::Combo1_Click(int index) { View.VarIndex = static_cast<int16_t>(index); }

void Form1::Combo2_Click(int index) { View.MonthIdx = static_cast<int16_t>(index); }

void Form1::HScroll5_Change() {
  // Setting the stepper runs this handler again at once; both runs end with
  // the stepper, the scheme and the swatch agreeing on one of 1 to 3.
  View.ColorScheme = static_cast<int16_t>(HScroll5->value());
  if (View.ColorScheme == 0) HScroll5->setValue(3);
  if (View.ColorScheme == 4) HScroll5->setValue(1);
  if (View.ColorScheme >= 1 && View.ColorScheme <= 3)
    Picture19->canvas().SetBackground(Picture11[View.ColorScheme]);
}

void Form1::Command12_Click() {
  Picture16->canvas().Cls();
  if (View.MonthIdx != 0) {
    DrawMap(Picture16->canvas(), View.VarIndex, View.MonthIdx, View.ColorScheme,
            StripsOf(Picture13), MapGeo, Regions, Files, Names);
  } else {
    // The frames are painted as they come, inside this one event.
    Picture16->SetLiveRepaint(true);
    AnimateMap(Picture16->canvas(), Picture12->canvas(), View.MonthIdx, View.VarIndex,
               View.ColorScheme, StripsOf(Picture13), MapGeo, Regions, Files, Names);
    Picture16->SetLiveRepaint(false);
    View.MonthIdx = 0;
  }
  Files.File1.Close();
}

void Form1::Command14_Click() {
  clipboard::Clear();
  clipboard::SetImage(Picture16->canvas().Image());
}

void Form1::Command13_Click() {
  Picture4->canvas().Cls();
  Picture16->canvas().Cls();
  HidePanels();
  Picture1->show();
  MarkPlace();
}

}  // namespace pluvo
