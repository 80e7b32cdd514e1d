// The hourly graph panel: the 2D colour matrix and the 3D bar chart.
#include "app/form1.h"
#include "graphs/draw_graph2d.h"
#include "graphs/draw_graph3d.h"
#include "graphs/draw_graph_no_data.h"
#include "platform/clipboard.h"

namespace pluvo {

namespace {
constexpr int kGraphCanvasLeftPx = 49;
constexpr int kGraphCanvasWidthPx = 516;
}  // namespace

void Form1::FillGraphChooser() {
  Combo3->clear();
  Combo3->addItems(Names.Combo3Items);
  Combo3->setEditText(Names.Combo3Items[0]);
}

// The canvas without background picture, cleared, 516 px wide at panel x 49 px.
void Form1::GraphCanvasForGraphs() {
  Canvas& c = Picture20->canvas();
  c.RemoveBackground();
  Picture20->SetOuterWidth(kGraphCanvasWidthPx);
  c.Cls();
  Picture20->move(kGraphCanvasLeftPx, Picture20->y());
}

void Form1::GH2D_Click() {
  HidePanels();
  View.GraphKind = 0;
  View.EvalMode = 0;
  GraphCanvasForGraphs();
  Picture21->show();
  View.HourVar = 0;
  FillGraphChooser();
  DrawGraph2D();
}

void Form1::GH3D_Click() {
  HidePanels();
  View.GraphKind = 1;
  View.EvalMode = 0;
  GraphCanvasForGraphs();
  Picture21->show();
  View.HourVar = 0;
  FillGraphChooser();
  DrawGraph3D();
}

void Form1::Combo3_Click(int index) {
  View.HourVar = static_cast<int16_t>(index);
  Picture20->canvas().Cls();
  if (View.EvalMode != 0) return;  // the evaluation charts are not part of this program yet
  if (View.GraphKind == 0)
    DrawGraph2D();
  else
    DrawGraph3D();
}

// Reads the selected cell's means and builds the year; false for a location
// without data, whose graph shows no values.
bool Form1::PrepareYearMatrix(YearMatrix& grid) {
  if (View.HourVar < 0) View.HourVar = 0;
  ReadMData();
  if (!Means.HasCell) {
    DrawGraphNoData(Picture20->canvas(), Loc, Names, View.HourVar);
    return false;
  }
  BuildYearMatrix(View.HourVar, View.MonthIdx, Loc.CurLat, Means, Solar, Efficacy, Day, Hours,
                  grid);
  return true;
}

void Form1::DrawGraph2D() {
  YearMatrix grid;
  if (PrepareYearMatrix(grid))
    pluvo::DrawGraph2D(Picture20->canvas(), grid, View.HourVar, Picture13[3]->canvas(), Loc, Names);
}

void Form1::DrawGraph3D() {
  YearMatrix grid;
  if (PrepareYearMatrix(grid))
    pluvo::DrawGraph3D(Picture20->canvas(), grid, View.HourVar, Loc, Names);
}

void Form1::Command10_Click() {
  clipboard::Clear();
  clipboard::SetImage(Picture20->canvas().Image());
}

void Form1::Command11_Click() {
  View.EvalMode = 0;
  HidePanels();
  FillGraphChooser();
  GraphCanvasForGraphs();
  Picture1->show();
  MarkPlace();  // the monthly map may have cleared the marker
}

}  // namespace pluvo
