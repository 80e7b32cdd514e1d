// The main window: its controls, their places and the start-up.
#include "app/form1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "location/bar_position.h"
#include "models/efficacy_tables.h"
#include "models/solar_tables.h"
#include "platform/picture_file.h"
#include "platform/ui/message_box.h"
#include "platform/ui/placement.h"

namespace pluvo {

namespace {

const char* const kCaption = " Pluvo 1.0                 World Climatic Data (1961-1990)";
const char* const kWhiteCell = "QLabel { background: white; border: 1px solid black; }";
const char* const kHeadingCell = "QLabel { border: 1px solid black; }";

// The parent owns the label and deletes it with itself. A null style keeps the plain look.
QLabel* MakeLabel(QWidget* parent, const QString& text, const char* style = nullptr,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* l = new QLabel(text, parent);
  if (style) l->setStyleSheet(style);
  l->setAlignment(align);
  l->setMargin(0);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// The order matters. CreateControls reads the menu bar's height, LoadPictures needs the canvases
// to exist, and Form_Load needs what LoadPictures left behind: the region maps, whose highest cell
// goes into the data file check, and the world map, from which the ocean colour is read. Problems
// met on the way are collected in startupProblems_ instead of stopping the start.
Form1::Form1(const Options& options) : options_(options) {
  setWindowTitle(QString::fromUtf8(kCaption));
  CreateMenus();
  CreateControls();
  LoadPictures();
  Form_Load();
}

void Form1::CreateMenus() {
  QMenuBar* bar = menuBar();
  MFile = bar->addMenu(QStringLiteral("Location"));
  NewFile = MFile->addAction(QStringLiteral("New"));
  MR1 = MFile->addSeparator();
  Exit1 = MFile->addAction(QStringLiteral("Exit"));

  MView = bar->addMenu(QStringLiteral("View"));
  ViewData = MView->addAction(QStringLiteral("Monthly Data"));
  ViewMap = MView->addAction(QStringLiteral("Monthly Map"));
  MR2 = MView->addSeparator();
  ViewHData = MView->addAction(QStringLiteral("Hourly Values"));
  GrafHor = MView->addMenu(QStringLiteral("Hourly Graphic"));
  GH2D = GrafHor->addAction(QStringLiteral("2D"));
  GH3D = GrafHor->addAction(QStringLiteral("3D"));

  MHelp = bar->addMenu(QStringLiteral("Help"));
  AboutME = MHelp->addAction(QStringLiteral("About Pluvo 1.0"));
  MDocum = MHelp->addAction(QStringLiteral("Calculations"));
  MEval = MHelp->addAction(QStringLiteral("Data evaluation"));
  MRefer = MHelp->addAction(QStringLiteral("References"));

  GoOut = bar->addAction(QStringLiteral("Exit"));

  // Passing this as the context ends the connection when the form is destroyed, so the captured
  // pointer can't outlive it. The lambda also drops the checked flag that triggered carries.
  connect(NewFile, &QAction::triggered, this, [this] { NewFile_Click(); });
  connect(Exit1, &QAction::triggered, this, [this] { Exit1_Click(); });
  connect(ViewData, &QAction::triggered, this, [this] { ViewData_Click(); });
  connect(ViewMap, &QAction::triggered, this, [this] { ViewMap_Click(); });
  connect(ViewHData, &QAction::triggered, this, [this] { ViewHData_Click(); });
  connect(GH2D, &QAction::triggered, this, [this] { GH2D_Click(); });
  connect(GH3D, &QAction::triggered, this, [this] { GH3D_Click(); });
  connect(AboutME, &QAction::triggered, this, [this] { AboutME_Click(); });
  connect(MDocum, &QAction::triggered, this, [this] { MDocum_Click(); });
  connect(MEval, &QAction::triggered, this, [this] { MEval_Click(); });
  connect(MRefer, &QAction::triggered, this, [this] { MRefer_Click(); });
  connect(GoOut, &QAction::triggered, this, [this] { GoOut_Click(); });
}

// The panels are all centred on the same spot, so each starts hidden and fills its own background
// to keep what lies beneath from showing through.
QFrame* Form1::MakePanel() {
  auto* p = new QFrame(centralWidget());
  p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  p->setLineWidth(2);
  p->setAutoFillBackground(true);
  p->hide();
  return p;
}

void Form1::CreateControls() {
  auto* client = new QWidget(this);
  // Has to come before the first MakePanel, which takes centralWidget() as the parent.
  setCentralWidget(client);
  // The restored client area is 807 x 436 pixels.
  client->setMinimumSize(0, 0);
  // The window height includes the menu bar, so its height is added: a 22-pixel bar gives 458,
  // which leaves 436 for the client area.
  resize(807, 436 + menuBar()->sizeHint().height());

  Picture1 = MakePanel();
  Picture6 = MakePanel();
  Picture7 = MakePanel();
  Picture15 = MakePanel();
  Picture17 = MakePanel();
  Picture21 = MakePanel();

  Line1 = new QFrame(client);
  Line1->setStyleSheet("background: white;");
  Line1->setGeometry(0, 0, 780, 1);

  CreatePicker();
  CreateZoom();
  CreateMonthlyPanel();
  CreateHourlyPanel();
  CreateMapPanel();
  CreateGraphPanel();
}

void Form1::CreatePicker() {
  const int16_t tx = 15, ty = 15;  // canvases get their real scale in the layout
  // The canvas is 587 x 267, two pixels less each way than its place of 589 x 269. The same holds
  // for the other canvases made with true as the sixth argument; those made with false are as
  // large as their places. Change a size here and its place together.
  Picture4 = new CanvasWidget(Picture1, 587, 267, tx, ty, true);
  Picture4->onMouseDown = [this](int b, int s, float x, float y) { Picture4_MouseDown(b, s, x, y); };
  Label3 = MakeLabel(Picture1, "Select the location by clicking on the map or moving scrollbar",
                     nullptr, Qt::AlignCenter);
  QFont f = Label3->font();
  f.setPointSizeF(9.75);
  Label3->setFont(f);
  Label1 = MakeLabel(Picture1, QString(), kWhiteCell, Qt::AlignCenter);
  Label2 = MakeLabel(Picture1, QString(), kWhiteCell, Qt::AlignCenter);
  // At six steps to a degree, as on a 10' grid, this range spans -180 to 180 degrees and that of
  // HScroll2 spans -60 to 90.
  HScroll1 = new ScrollBar(Qt::Horizontal, Picture1, -1080, 1080, 1, 6, 1);
  HScroll1->onChange = [this] { HScroll1_Change(); };
  HScroll2 = new ScrollBar(Qt::Horizontal, Picture1, -360, 540, 1, 6, 1);
  HScroll2->onChange = [this] { HScroll2_Change(); };
  Command1 = MakeButton(Picture1, "View Data");
  Command5 = MakeButton(Picture1, "Zoom");
  Command2 = MakeButton(Picture1, "Copy");
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Form1::CreateZoom() {
  Picture9 = new CanvasWidget(Picture6, 264, 281, 15, 15, false);
  Picture9->onMouseDown = [this](int b, int s, float x, float y) { Picture9_MouseDown(b, s, x, y); };
  Label33 = MakeLabel(Picture6, "Click on the picture to change the location", nullptr,
                      Qt::AlignCenter);
  Label31 = MakeLabel(Picture6, "Lat: ", kWhiteCell, Qt::AlignCenter);
  Label32 = MakeLabel(Picture6, "Lon:", kWhiteCell, Qt::AlignCenter);
  Command3 = MakeButton(Picture6, "Close");
  Command4 = MakeButton(Picture6, "Copy");
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

// Builds the monthly table with its value cells still empty. All places go through PlaceStored, so
// this panel grows and shrinks with the screen scale, unlike the picker.
void Form1::CreateMonthlyPanel() {
  QWidget* p = Picture7;
  Label4[0] = MakeLabel(p, "Mean Monthly Values");
  PlaceStored(Label4[0], 40, 16, 129, 17);
  const int captionLeft[3] = {184, 328, 472};
  const int captionWidth[3] = {137, 137, 113};
  for (int i = 0; i < 3; ++i) {
    // Indexes 0 to 2 of Label17 belong to this panel; the hourly panel uses 8 to 11 of the same
    // array.
    Label17[i] = MakeLabel(p, QString(), kWhiteCell, Qt::AlignCenter);
    PlaceStored(Label17[i], captionLeft[i], 16, captionWidth[i], 17);
  }
  Frame1 = new QGroupBox(" UEA-CRU Data ", p);
  PlaceStored(Frame1, 44, 48, 353, 246);
  Frame3 = new QGroupBox(" Estimated Horizontal Irradiance  ", p);
  PlaceStored(Frame3, 408, 48, 185, 246);

  Picture2 = new QWidget(p);
  PlaceStored(Picture2, 16, 72, 25, 209);
  const char* const months[] = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int m = 1; m <= 12; ++m) {
    Label14[m] = MakeLabel(Picture2, months[m]);
    PlaceStored(Label14[m], 0, 16 + 16 * (m - 1), 25, 17);
  }

  // Pointers to the nine label arrays in the order of NameLists::VarName, so that a variable
  // number from 0 to 8 picks its column. In each array element 0 is the heading and 1 to 12 are
  // the months.
  MonthlyColumns = {&Label8, &Label9, &Label10, &Label11, &Label12,
                    &Label13, &Label5, &Label6, &Label28};
  const char* const headings[] = {"Tmin", "Tmax", "RH", "Rain", "Wind", "RS", "IRG", "IRB", "IRD"};
  for (int n = 0; n <= 8; ++n) {
    QGroupBox* frame = n < 6 ? Frame1 : Frame3;
    // Counting starts again in the second frame: n = 7 gives k = 1 and so a left edge of 16 + 56 =
    // 72 inside Frame3.
    const int k = n < 6 ? n : n - 6;
    Picture5[n] = new QWidget(frame);
    PlaceStored(Picture5[n], 16 + 56 * k, 16, 51, 220);
    auto& col = *MonthlyColumns[n];
    col[0] = MakeLabel(Picture5[n], headings[n], kHeadingCell, Qt::AlignCenter);
    PlaceStored(col[0], 0, 4, 41, 17);
    for (int m = 1; m <= 12; ++m) {
      col[m] = MakeLabel(Picture5[n], QString(), kWhiteCell, Qt::AlignRight | Qt::AlignVCenter);
      // Each row is 17 pixels high at a step of 16, so the borders of neighbours coincide. In
      // panel pixels the January row starts at 48 + 16 + 24 = 88, level with its month name at 72
      // + 16 = 88; moving one means moving the other.
      PlaceStored(col[m], 0, 24 + 16 * (m - 1), 41, 17);
    }
  }

  const int legendLeft[3] = {16, 200, 352};
  const int legendWidth[9] = {169, 169, 169, 137, 137, 137, 161, 161, 177};
  for (int i = 0; i <= 8; ++i) {
    Label15[i] = MakeLabel(p, QString());
    PlaceStored(Label15[i], legendLeft[i / 3], 312 + 16 * (i % 3), legendWidth[i], 17);
  }
  // Four legend lines are stored as they stand; the others get their units at start-up.
  Label15[2]->setText("RH: Relative Humidity [%]");
  Label15[3]->setText("Rain: Precipitation  [mm]");
  Label15[4]->setText("Wind: Wind Speed  [m/s]");
  Label15[5]->setText("RS: Relative Sunshine [%]");

  Command7 = MakeButton(p, "Copy");
  PlaceStored(Command7, 536, 304, 61, 25);
  Command6 = MakeButton(p, "Close");
  PlaceStored(Command6, 536, 336, 61, 25);
  connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
}

void Form1::CreateHourlyPanel() {
  QWidget* p = Picture15;
  Label4[1] = MakeLabel(p, "Monthly Typical Day");
  PlaceStored(Label4[1], 40, 16, 121, 17);
  Label17[11] = MakeLabel(p, QString(), kWhiteCell, Qt::AlignCenter);
  PlaceStored(Label17[11], 184, 16, 137, 17);
  Label17[10] = MakeLabel(p, QString(), kWhiteCell, Qt::AlignCenter);
  PlaceStored(Label17[10], 328, 16, 137, 17);
  Label17[9] = MakeLabel(p, QString(), kWhiteCell, Qt::AlignCenter);
  PlaceStored(Label17[9], 472, 16, 113, 17);

  // Places inside the frame are given in panel pixels: the frame stands at (16, 40).
  Frame2 = new QGroupBox("    Estimated Mean Hourly Values   ", p);
  PlaceStored(Frame2, 16, 40, 577, 257);
  // Children of Frame2 are placed relative to it, so its own position is taken off: the scroll bar
  // at 32, 88 in the panel lands at 16, 48 in the frame. Both constants must follow Frame2 when it
  // moves.
  const int fx = 16, fy = 40;
  // The table has twelve rows, so a first hour of 13 shows hours 13 to 24 and the range ends
  // there.
  VScroll1 = new ScrollBar(Qt::Vertical, Frame2, 1, 13, 1, 1, 1);
  PlaceStored(VScroll1, 32 - fx, 88 - fy, 17, 193);
  VScroll1->onChange = [this] { VScroll1_Change(); };
  Label17[8] = MakeLabel(Frame2, "January", kWhiteCell, Qt::AlignCenter);
  PlaceStored(Label17[8], 504 - fx, 136 - fy, 65, 17);
  HScroll3 = new ScrollBar(Qt::Horizontal, Frame2, 1, 12, 1, 1, 1);
  PlaceStored(HScroll3, 504 - fx, 160 - fy, 65, 17);
  HScroll3->onChange = [this] { HScroll3_Change(); };
  Command9 = MakeButton(Frame2, "Copy");
  PlaceStored(Command9, 504 - fx, 208 - fy, 69, 33);
  Command8 = MakeButton(Frame2, "Close");
  PlaceStored(Command8, 504 - fx, 248 - fy, 69, 33);
  connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
  connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });

  const int hx = 54, hy = 64;  // the table's holder, in panel pixels
  Picture8 = new QWidget(Frame2);
  PlaceStored(Picture8, hx - fx, hy - fy, 441, 225);
  // Column 0 is the hour and columns 1 to 8 follow NameLists::HourVarName, so hourly variable 3
  // stands in column 4. Diffuse irradiance precedes beam here, the reverse of the monthly table.
  HourlyColumns = {&Label7, &Label18, &Label19, &Label20, &Label21,
                   &Label22, &Label23, &Label29, &Label30};
  const char* const headings[] = {"Hour", "DBT", "RH", "VP", "IRG", "IRD", "IRB", "ILG", "ILD"};
  const int left[] = {54, 94, 142, 190, 246, 294, 342, 398, 446};
  const int width[] = {33, 42, 42, 42, 42, 42, 41, 42, 41};
  for (int c = 0; c <= 8; ++c) {
    auto& col = *HourlyColumns[c];
    const bool hour = c == 0;
    col[0] = MakeLabel(Picture8, headings[c], hour ? nullptr : kHeadingCell, Qt::AlignCenter);
    // The cells are children of Picture8, so the holder's offset is taken off and not the frame's:
    // DBT at 94 in the panel becomes 94 - 54 = 40.
    PlaceStored(col[0], left[c] - hx, 64 - hy, hour ? 25 : width[c], 17);
    for (int r = 1; r <= 12; ++r) {
      col[r] = MakeLabel(Picture8, QString(), hour ? nullptr : kWhiteCell,
                         Qt::AlignRight | Qt::AlignVCenter);
      PlaceStored(col[r], left[c] - hx, 88 + 16 * (r - 1) - hy, width[c], 17);
    }
  }

  for (int i = 0; i <= 2; ++i) {
    Label27[i] = MakeLabel(p, QString());
    PlaceStored(Label27[i], 32, 312 + 16 * i, 161, 17);
  }
  Label27[3] = MakeLabel(p, QString());
  PlaceStored(Label27[3], 224, 312, 369, 17);
  Label27[4] = MakeLabel(p, QString());
  PlaceStored(Label27[4], 224, 328, 345, 17);
  Label27[1]->setText("RH = Relative Humidity  [%]");
  Label27[2]->setText("VP = Vapor Pressure  [hPa]");
  Label27[4]->setText("ILG, ILD = Global and Diffuse Horizontal Illuminance  [kLux]");
}

void Form1::CreateMapPanel() {
  QWidget* p = Picture17;
  // The colour strips lie under the map canvas: read, never seen.
  for (int n = 1; n <= 3; ++n) {
    // Siblings stack in the order they are made, so the strips have to come before Picture16,
    // whose area covers them.
    Picture13[n] = new CanvasWidget(p, 313, 14, 15, 15, false);
    PlaceStored(Picture13[n], 32, 120 + 16 * (n - 1), 313, 14);
  }
  Picture12 = new CanvasWidget(p, 587, 304, 15, 15, true);
  Picture12->hide();
  Picture16 = new CanvasWidget(p, 587, 304, 15, 15, true);
  Label16 = MakeLabel(p, "Variable", nullptr, Qt::AlignCenter);
  Label26 = MakeLabel(p, "Month", nullptr, Qt::AlignCenter);
  Label25 = MakeLabel(p, "Color", nullptr, Qt::AlignCenter);
  Combo1 = new QComboBox(p);
  Combo1->setEditable(true);
  Combo2 = new QComboBox(p);
  HScroll5 = new ScrollBar(Qt::Horizontal, p, 0, 4, 1, 1, 1);
  Picture19 = new CanvasWidget(p, 51, 17, 15, 15, false);
  Command12 = MakeButton(p, "View");
  Command14 = MakeButton(p, "Copy");
  Command13 = MakeButton(p, "Close");
  // activated fires only when the user picks an item. Filling the lists and setting the current
  // month in Form_Load therefore doesn't run these handlers.
  connect(Combo1, &QComboBox::activated, this, [this](int i) { Combo1_Click(i); });
  connect(Combo2, &QComboBox::activated, this, [this](int i) { Combo2_Click(i); });
  HScroll5->onChange = [this] { HScroll5_Change(); };
  connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });
  connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });
  connect(Command13, &QPushButton::clicked, this, [this] { Command13_Click(); });
}

void Form1::CreateGraphPanel() {
  QWidget* p = Picture21;
  Picture20 = new CanvasWidget(p, 514, 301, 15, 15, true, Rgb(255, 255, 255));
  Combo3 = new QComboBox(p);
  Combo3->setEditable(true);
  Command10 = MakeButton(p, "Copy");
  Command11 = MakeButton(p, "Close");
  connect(Combo3, &QComboBox::activated, this, [this](int i) { Combo3_Click(i); });
  connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
  connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
  Picture22 = new QWidget(p);
  PlaceStored(Picture22, 8, 24, 25, 25);
  Picture22->hide();
}

void Form1::LoadPictures() {
  const QString dir = options_.ResourceDir;
  // Returns a null image when the picture can't be loaded and notes the reason for the start-up
  // report, so a bad file costs one picture and not the start.
  auto load = [&](const QString& name, int w, int h) -> QImage {
    QString error;
    auto img = LoadPicture(QDir(dir).filePath(name), w, h, &error);
    if (!img) {
      startupProblems_ << error;
      return {};
    }
    return *img;
  };
  const QImage world = load("worldmap.bmp", 587, 267);
  if (!world.isNull()) Picture4->canvas().SetBackground(world);
  const QImage zoom = load("zoombase.bmp", 264, 281);
  if (!zoom.isNull()) Picture9->canvas().SetBackground(zoom);
  const QImage base = load("mapbase.bmp", 579, 304);
  if (!base.isNull()) {
    Picture16->canvas().SetBackground(base);
    Picture12->canvas().SetBackground(base);
  }
  for (int n = 1; n <= 3; ++n) {
    const QImage strip = load(QString("strip%1.bmp").arg(n), 313, 14);
    if (!strip.isNull()) Picture13[n]->canvas().SetBackground(strip);
    // Stored untested: a swatch that failed to load stays here as a null image, so test it before
    // drawing, as is done for number 1 after the loop.
    Picture11[n] = load(QString("swatch%1.bmp").arg(n), kSwatchWidthPx, kSwatchHeightPx);
  }
  if (!Picture11[1].isNull()) Picture19->canvas().SetBackground(Picture11[1]);
  const QImage icon = load("icon.bmp", 32, 32);
  if (!icon.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(icon)));

  QStringList mapErrors;
  // Has to run before Form_Load, which passes Regions.HighestCell to the data file check and
  // Regions to StoreIndexScale.
  if (!LoadRegionMaps(dir, Regions, &mapErrors)) startupProblems_ << mapErrors;
}

// Converts to twips and back at the same scale, so a control placed this way keeps its pixel size:
// 25 pixels at 12 twips are 300 twips, and 300 / 12 is 25 again.
void Form1::Place(QWidget* w, const PixelPlace& p) {
  // Width, height, left and top, each a pixel count times the scale of its axis.
  SetTwipsWidth(w, PixelsToTwips(p.Width, Scale.TwipsPerPixelX), Scale.TwipsPerPixelX);
  // The choosers have height -1 and keep their own; passed on, it would become a negative number
  // of twips.
  if (p.Height >= 0)
    SetTwipsHeight(w, PixelsToTwips(p.Height, Scale.TwipsPerPixelY), Scale.TwipsPerPixelY);
  SetTwipsLeft(w, PixelsToTwips(p.Left, Scale.TwipsPerPixelX), Scale.TwipsPerPixelX);
  SetTwipsTop(w, PixelsToTwips(p.Top, Scale.TwipsPerPixelY), Scale.TwipsPerPixelY);
}

void Form1::PlaceStored(QWidget* w, int left, int top, int width, int height) {
  // Stored places are twips at 15 twips per pixel; the real scale is applied
  // again by LayOut once it is known.
  w->setProperty("storedPlace", QRect(left, top, width, height));
  // The property keeps the unscaled rectangle, so LayOut starts from that and not from a geometry
  // already scaled; running it again wouldn't scale twice.
  w->setGeometry(left, top, width, height);
}

void Form1::Centre(QWidget* panel) {
  // The size read back in twips, as it was set: the widget itself holds
  // whole pixels only.
  const double widthTwips = panel->property("twipsWidth").toDouble();
  // Both properties are written by sizePanel in LayOut, so a panel must be sized before it is
  // centred. An unset property reads as 0, and the panel's corner, not its middle, would then land
  // on the centring point.
  const double heightTwips = panel->property("twipsHeight").toDouble();
  SetTwipsLeft(panel, CentredLeft(Scale, widthTwips), Scale.TwipsPerPixelX);
  SetTwipsTop(panel, CentredTop(Scale, heightTwips), Scale.TwipsPerPixelY);
}

// Works from the inside out: widgets with a stored place, then controls with a PixelPlace, then
// the panels, each sized before it is centred. Scale must be set by then.
void Form1::LayOut() {
  // Stored places grow or shrink with the scale.
  const auto applyStored = [this](QWidget* root) {
    // findChildren goes through the whole tree, so cells inside frames and holders are reached
    // too. The panel itself isn't part of the result and gets its size from sizePanel.
    for (QWidget* w : root->findChildren<QWidget*>()) {
      const QVariant v = w->property("storedPlace");
      // No stored place means the widget is set by Place further down or is an inner part of a Qt
      // control.
      if (!v.isValid()) continue;
      const QRect r = v.toRect();
      // A stored width of 41 pixels is 615 twips; at 12 twips per pixel that is about 51 pixels.
      SetTwipsWidth(w, r.width() * kStoredTwipsPerPixel, Scale.TwipsPerPixelX);
      SetTwipsHeight(w, r.height() * kStoredTwipsPerPixel, Scale.TwipsPerPixelY);
      SetTwipsLeft(w, r.left() * kStoredTwipsPerPixel, Scale.TwipsPerPixelX);
      SetTwipsTop(w, r.top() * kStoredTwipsPerPixel, Scale.TwipsPerPixelY);
    }
  };
  for (QWidget* panel : {Picture1, Picture6, Picture7, Picture15, Picture17, Picture21})
    applyStored(panel);
  const auto sizePanel = [this](QWidget* panel, double widthTwips, double heightTwips) {
    SetTwipsWidth(panel, widthTwips, Scale.TwipsPerPixelX);
    SetTwipsHeight(panel, heightTwips, Scale.TwipsPerPixelY);
    // Kept in twips because whole pixels would lose the fraction: 9255 twips at 12 per pixel is
    // 771.25 pixels.
    panel->setProperty("twipsWidth", widthTwips);
    panel->setProperty("twipsHeight", heightTwips);
  };
  // 9255 x 5655 twips at any scale, so the pixel size varies, while a placed panel stays at 617 x
  // 377 pixels.
  const auto storedPanel = [&](QWidget* panel) {
    sizePanel(panel, kStoredPanelWidthTwips, kStoredPanelHeightTwips);
  };
  const auto placedPanel = [&](QWidget* panel) {
    sizePanel(panel, PlacedPanelWidthTwips(Scale), PlacedPanelHeightTwips(Scale));
  };
  storedPanel(Picture7);
  storedPanel(Picture15);

  // 1. to 4. the controls of the picker, the map panel, the zoom and the graph panel.
  for (auto [w, p] : {std::pair<QWidget*, PixelPlace>{Label3, place::Label3},
                      {Label1, place::Label1}, {Label2, place::Label2},
                      {HScroll1, place::HScroll1}, {HScroll2, place::HScroll2},
                      {Command1, place::Command1}, {Command5, place::Command5},
                      {Command2, place::Command2},
                      {Label16, place::Label16}, {Label26, place::Label26},
                      {Label25, place::Label25}, {Combo1, place::Combo1},
                      {Combo2, place::Combo2}, {HScroll5, place::HScroll5},
                      {Picture19, place::Picture19}, {Command12, place::Command12},
                      {Command14, place::Command14}, {Command13, place::Command13},
                      {Label33, place::Label33}, {Label31, place::Label31},
                      {Label32, place::Label32}, {Command3, place::Command3},
                      {Command4, place::Command4},
                      {Combo3, place::Combo3}, {Command10, place::Command10},
                      {Command11, place::Command11}})
    Place(w, p);
  // 5. and 6. the picker and its world map, then the map geometry and the ocean colour.
  placedPanel(Picture1);
  Centre(Picture1);
  Place(Picture4, place::Picture4);
  StoreMapGeometry(MapGeo, Scale);
  // Needs MapGeo as just stored, and the world map already set as the canvas background by
  // LoadPictures.
  ReadSeaColor(MapGeo, Picture4->canvas());
  // 7. to 9.
  placedPanel(Picture6);
  Centre(Picture6);
  Centre(Picture7);
  Place(Picture9, place::Picture9);
  StoreZoomGeometry(ZoomGeo, Scale);
  // 10. to 17. The hidden holders are images of their own sizes.
  Place(Picture12, place::Picture12);
  Centre(Picture15);
  Place(Picture16, place::Picture16);
  placedPanel(Picture17);
  Centre(Picture17);
  StoreIndexScale(Regions, Scale);
  Place(Picture20, place::Picture20);
  placedPanel(Picture21);
  Centre(Picture21);
}

void Form1::Form_Load() {
  // 1. to 3. The screen scale.
  if (options_.Scale) {
    // A scale given in the options replaces the measuring, so the layout no longer depends on the
    // screen.
    Scale = *options_.Scale;
  } else {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen, 1024 x 768 at 96 dots per inch is assumed; 1440 twips to the inch then make
    // 15 twips per pixel, the scale of the stored places.
    const QSize size = screen ? screen->size() : QSize(1024, 768);
    const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    Scale = MeasureScreenScale(size.width(), size.height(), dpiX, dpiY);
  }
  // Replaces the provisional 15 twips given at creation. It comes before LayOut, which reads a
  // colour from Picture4's canvas.
  for (CanvasWidget* c : {Picture4, Picture9, Picture16, Picture12, Picture19, Picture20,
                          Picture13[1], Picture13[2], Picture13[3]})
    c->SetScale(Scale.TwipsPerPixelX, Scale.TwipsPerPixelY);

  // 4. The data folder: the working directory at start-up. The files are
  // checked once here, so that a missing or short file is reported and every
  // location then counts as having no data.
  Files.DataDir = QDir::currentPath() + QDir::separator();
  const QStringList fileProblems = CheckDataFiles(Files.DataDir, Regions.HighestCell);
  if (!fileProblems.isEmpty()) {
    Files.Usable = false;
    startupProblems_ << DataFilesMessage(Files.DataDir, fileProblems);
  }

  // 5. The top line runs across the whole screen.
  Line1->setGeometry(0, 0, TwipsToPx(Scale.ScrWidth, Scale.TwipsPerPixelX), 1);

  // 6. View state.
  View.ColorScheme = 1;
  View.VarIndex = 0;
  View.MonthIdx = 0;

  // 7. Layout, with the geometry stored as each picture is placed.
  LayOut();

  // 8. Names, units, chooser lists and legends.
  FillNameLists(Names);
  Combo1->clear();
  Combo1->addItems(Names.Combo1Items);
  Combo1->setEditText(Names.Combo1Items[0]);
  Combo3->clear();
  Combo3->addItems(Names.Combo3Items);
  Combo3->setEditText(Names.Combo3Items[0]);
  for (int i : {0, 1, 6, 7, 8}) Label15[i]->setText(Names.MonthlyLegend[i]);
  for (int i : {0, 3}) Label27[i]->setText(Names.HourlyLegend[i]);
  Combo2->clear();
  Combo2->addItems(Names.Combo2Items);
  Combo2->setCurrentIndex(1);

  // 9. and 10. The solar and luminous-efficacy tables.
  FillSolarTables(Solar);
  FillEfficacyTables(Efficacy);

  // 11. The default location, selected and working.
  Loc.CurLat = kDefaultLat;
  Loc.CurLon = kDefaultLon;
  Loc.SelLon = Loc.CurLon;
  Loc.SelLat = Loc.CurLat;

  // 12. and 13. The bars; each change runs its handler at once.
  if (auto p = CoordToBar(Loc.SelLon)) HScroll1->setValue(*p);
  // A coordinate without a bar position leaves the bar where it is. The bars come this late
  // because their handlers run during setValue, when the names, tables, layout and location are
  // already filled.
  if (auto p = CoordToBar(Loc.SelLat)) HScroll2->setValue(*p);

  // 14. and 15.
  Picture1->show();
  MarkPlace();
}

// Shows the problems of the pictures, maps and data files together in one box, or nothing when
// there are none. The list isn't cleared, so a second call shows it again.
void Form1::ReportStartupProblems() {
  if (startupProblems_.isEmpty()) return;
  ShowWarning(this, QStringLiteral("  Pluvo 1.0"), startupProblems_.join(QChar('\n')));
}

}  // namespace pluvo
