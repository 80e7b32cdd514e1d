#pragma once
// The main window: it owns every control, every stored picture and one of
// each shared record, and wires the controls' events to the procedures of
// the subsystems. Handlers keep their control-and-event names and only call
// procedures in the order the program needs.
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <array>
#include <optional>

#include "app/core/layout.h"
#include "app/core/name_lists.h"
#include "app/core/view_state.h"
#include "location/data_files.h"
#include "location/location.h"
#include "location/map_geometry.h"
#include "location/monthly_means.h"
#include "location/monthly_table.h"
#include "location/region_maps.h"
#include "location/zoom.h"
#include "graphs/year_matrix.h"
#include "models/efficacy_tables.h"
#include "models/hourly_day.h"
#include "models/solar_tables.h"
#include "platform/screen_scale.h"
#include "platform/ui/canvas_widget.h"
#include "platform/ui/scroll_bar.h"
#include "tables/hourly_table.h"

class QAction;
class QMenu;

namespace pluvo {

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  struct Options {
    QString ResourceDir;                // the stored pictures
    std::optional<ScreenScale> Scale;   // tests: a screen of their own; otherwise measured
  };
  explicit Form1(const Options& options);

  // Shows the start-up's problems (missing pictures or data files) in one
  // message box; the window runs on without what is missing.
  void ReportStartupProblems();
  const QStringList& StartupProblems() const { return startupProblems_; }
  int MarkPlaceCount() const { return markPlaceCount_; }

  // Shared records.
  ScreenScale Scale;
  DataFiles Files;
  ViewState View;
  Location Loc;
  MonthlyMeans Means;
  MonthlyTable MTable;
  HourlyDay Hours;
  HourlyTable HTable;
  SolarTables Solar;
  SolarDay Day;
  EfficacyTables Efficacy;
  NameLists Names;
  MapGeometry MapGeo;
  ZoomGeometry ZoomGeo;
  RegionMaps Regions;

  // Menus.
  QMenu *MFile = nullptr, *MView = nullptr, *MHelp = nullptr, *GrafHor = nullptr;
  QAction *NewFile = nullptr, *MR1 = nullptr, *Exit1 = nullptr;
  QAction *ViewData = nullptr, *ViewMap = nullptr, *MR2 = nullptr, *ViewHData = nullptr;
  QAction *GH2D = nullptr, *GH3D = nullptr;
  QAction *AboutME = nullptr, *MDocum = nullptr, *MEval = nullptr, *MRefer = nullptr;
  QAction* GoOut = nullptr;

  // The six panels and the top line.
  QFrame *Picture1 = nullptr, *Picture6 = nullptr, *Picture7 = nullptr, *Picture15 = nullptr,
         *Picture17 = nullptr, *Picture21 = nullptr;
  QFrame* Line1 = nullptr;

  // Location picker.
  CanvasWidget* Picture4 = nullptr;
  QLabel *Label3 = nullptr, *Label1 = nullptr, *Label2 = nullptr;
  ScrollBar *HScroll1 = nullptr, *HScroll2 = nullptr;
  QPushButton *Command1 = nullptr, *Command5 = nullptr, *Command2 = nullptr;

  // Zoom panel.
  CanvasWidget* Picture9 = nullptr;
  QLabel *Label33 = nullptr, *Label31 = nullptr, *Label32 = nullptr;
  QPushButton *Command3 = nullptr, *Command4 = nullptr;

  // Monthly data panel.
  std::array<QLabel*, 2> Label4{};
  std::array<QLabel*, 12> Label17{};  // elements 0 to 2 and 8 to 11
  QGroupBox *Frame1 = nullptr, *Frame3 = nullptr;
  std::array<QWidget*, 9> Picture5{};
  QWidget* Picture2 = nullptr;
  std::array<QLabel*, 13> Label14{};
  std::array<QLabel*, 9> Label15{};
  // The nine columns in data-file order: Label8, 9, 10, 11, 12, 13, 5, 6, 28.
  std::array<QLabel*, 13> Label8{}, Label9{}, Label10{}, Label11{}, Label12{}, Label13{},
      Label5{}, Label6{}, Label28{};
  std::array<std::array<QLabel*, 13>*, 9> MonthlyColumns{};
  QPushButton *Command7 = nullptr, *Command6 = nullptr;

  // Hourly values panel.
  QGroupBox* Frame2 = nullptr;
  ScrollBar* VScroll1 = nullptr;
  ScrollBar* HScroll3 = nullptr;
  QPushButton *Command9 = nullptr, *Command8 = nullptr;
  std::array<QLabel*, 5> Label27{};
  QWidget* Picture8 = nullptr;
  // The nine columns: Label7 (hour), 18, 19, 20, 21, 22, 23, 29, 30.
  std::array<QLabel*, 13> Label7{}, Label18{}, Label19{}, Label20{}, Label21{}, Label22{},
      Label23{}, Label29{}, Label30{};
  std::array<std::array<QLabel*, 13>*, 9> HourlyColumns{};

  // Monthly map panel.
  CanvasWidget *Picture16 = nullptr, *Picture12 = nullptr, *Picture19 = nullptr;
  QLabel *Label16 = nullptr, *Label26 = nullptr, *Label25 = nullptr;
  QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
  ScrollBar* HScroll5 = nullptr;
  QPushButton *Command12 = nullptr, *Command14 = nullptr, *Command13 = nullptr;
  std::array<QImage, 4> Picture11;            // swatches of schemes 1 to 3
  std::array<CanvasWidget*, 4> Picture13{};   // colour strips 1 to 3

  // Hourly graph panel.
  CanvasWidget* Picture20 = nullptr;
  QComboBox* Combo3 = nullptr;
  QPushButton *Command10 = nullptr, *Command11 = nullptr;
  std::array<QImage, 3> Picture10;  // evaluation charts
  QWidget* Picture22 = nullptr;

  // Start-up.
  void Form_Load();

  // Menu bar and panel switching.
  void HidePanels();
  void NewFile_Click();
  void ViewData_Click();
  void ViewMap_Click();
  void ViewHData_Click();
  void GH2D_Click();
  void GH3D_Click();
  void MEval_Click();
  void AboutME_Click();
  void MDocum_Click();
  void MRefer_Click();
  void Exit1_Click();
  void GoOut_Click();

  // Location picker, zoom and monthly means.
  void HScroll1_Change();
  void HScroll2_Change();
  void Picture4_MouseDown(int button, int shift, float x, float y);
  void MarkPlace();
  void Command1_Click();
  void Command2_Click();
  void Command5_Click();
  void Command3_Click();
  void Command4_Click();
  void Picture9_MouseDown(int button, int shift, float x, float y);
  void DrawZoom();
  void ReadMData();
  void Command6_Click();

  // Hourly values and clipboard texts.
  void HScroll3_Change();
  void VScroll1_Change();
  void FillHTable();
  void Command7_Click();
  void Command8_Click();
  void Command9_Click();

  // Monthly map panel.
  void Combo1_Click(int index);
  void Combo2_Click(int index);
  void HScroll5_Change();
  void Command12_Click();
  void Command14_Click();
  void Command13_Click();

  // Hourly graph panel.
  void Combo3_Click(int index);
  void DrawGraph2D();
  void DrawGraph3D();
  void Command10_Click();
  void Command11_Click();

 private:
  void CreateMenus();
  void CreateControls();
  void CreatePicker();
  void CreateZoom();
  void CreateMonthlyPanel();
  void CreateHourlyPanel();
  void CreateMapPanel();
  void CreateGraphPanel();
  void LoadPictures();
  void LayOut();
  void ShowMonthlyTable();
  void FillGraphChooser();
  void GraphCanvasForGraphs();
  bool PrepareYearMatrix(YearMatrix& grid);
  void ShowHourlyTable();
  // Placing by pixel counts of the screen scale, and by stored places.
  void Place(QWidget* w, const PixelPlace& p);
  void PlaceStored(QWidget* w, int left, int top, int width, int height);
  void Centre(QWidget* panel);
  QFrame* MakePanel();

  Options options_;
  QStringList startupProblems_;
  int markPlaceCount_ = 0;
};

}  // namespace pluvo
