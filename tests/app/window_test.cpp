// The main window on the offscreen platform: start-up, panel switching, help
// boxes and the layout on a screen of known size.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/core/help_texts.h"
#include "app/window_fixture.h"
#include "platform/ui/message_box.h"

namespace pluvo {
namespace {

using testing::WindowWorld;

// Opens the main window on the fixture world and checks start-up, menus, help boxes, closing and
// layout. SetUp opens it for a 1024 x 768 screen; a test that needs another scale or changed files
// calls Open again, since these take effect when the window is built. Most checks then trigger an
// action and ask ShownPanel which panel is left showing. The message box hook is shared by the
// whole program, so TearDown clears it after each test.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(MeasureScreenScale(1024, 768, 96, 96)); }
  void TearDown() override {
    window.reset();
    QDir::setCurrent(previousDir_);
    SetMessageBoxHook(nullptr);
  }
  void Open(const ScreenScale& scale) {
    // The old window goes before the new one is built, so two never exist at the same time.
    window.reset();
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(world.Data());
    window = std::make_unique<Form1>(Form1::Options{world.Resources(), scale});
  }
  // The panel shown, or nullptr when not exactly one is.
  QWidget* ShownPanel() const {
    QWidget* shown = nullptr;
    for (QWidget* p : Panels()) {
      // isHidden tells whether the panel itself was hidden. isVisible would be false for all of
      // them here, because most tests never show the window.
      if (p->isHidden()) continue;
      if (shown) return nullptr;
      shown = p;
    }
    return shown;
  }
  // ShownPanel sees only what is listed here, so a panel left out could stay open unnoticed.
  std::vector<QWidget*> Panels() const {
    return {window->Picture1, window->Picture6, window->Picture7,
            window->Picture15, window->Picture17, window->Picture21};
  }

  // Declared before the window and therefore destroyed after it, so the files outlast their user.
  WindowWorld world;
  std::unique_ptr<Form1> window;

 private:
  QString previousDir_;
};

TEST_F(WindowTest, StartUpShowsThePickerAtTheDefaultLocation) {
  EXPECT_EQ(window->windowTitle(),
            " Pluvo 1.0                 World Climatic Data (1961-1990)");
  EXPECT_TRUE(window->StartupProblems().isEmpty()) << window->StartupProblems().join("\n").toStdString();
  EXPECT_EQ(ShownPanel(), window->Picture1);
  // The default place in bar positions: (288 - 0.5) / 6 = 47.917 West and (133 - 0.5) / 6 = 22.083
  // South.
  EXPECT_EQ(window->HScroll1->value(), -288);
  EXPECT_EQ(window->HScroll2->value(), -133);
  EXPECT_EQ(window->Label1->text(), "Longitude: 47.917 West");
  EXPECT_EQ(window->Label2->text(), "Latitude: 22.083 South");
  // Counts the marking calls during start-up, so an extra or lost one is noticed even if the
  // picture looks the same.
  EXPECT_EQ(window->MarkPlaceCount(), 3);
  EXPECT_EQ(window->Command1->text(), "View Data");
  EXPECT_TRUE(window->Command1->isEnabled());
  EXPECT_EQ(window->View.ColorScheme, 1);
  EXPECT_EQ(window->View.VarIndex, 0);
  EXPECT_EQ(window->Loc.Elev, testing::FixtureElevation(3));
  // The same colour that the fixture fills its world map with.
  EXPECT_EQ(window->MapGeo.SeaColor, static_cast<double>(Rgb(0, 0, 96)));
}

// A menu entry and the panel it must open. Both are functions of the window, because the table is
// built before any window exists. The name becomes part of the test's name, so it may hold only
// letters and digits.
struct MenuCase {
  const char* name;
  std::function<QAction*(Form1&)> action;
  std::function<QWidget*(Form1&)> panel;
};

// WindowTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class MenuCommands : public WindowTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuCommands, ShowExactlyTheirPanelFromAnyPanel) {
  // The starting panels include the target itself, so choosing the entry of the open panel must
  // leave it open.
  for (QWidget* from : Panels()) {
    window->HidePanels();
    from->show();
    GetParam().action(*window)->trigger();
    EXPECT_EQ(ShownPanel(), GetParam().panel(*window)) << GetParam().name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuCommands,
    ::testing::Values(
        MenuCase{"New", [](Form1& w) { return w.NewFile; }, [](Form1& w) { return w.Picture1; }},
        MenuCase{"MonthlyData", [](Form1& w) { return w.ViewData; },
                 [](Form1& w) { return w.Picture7; }},
        MenuCase{"MonthlyMap", [](Form1& w) { return w.ViewMap; },
                 [](Form1& w) { return w.Picture17; }},
        MenuCase{"HourlyValues", [](Form1& w) { return w.ViewHData; },
                 [](Form1& w) { return w.Picture15; }},
        MenuCase{"Graph2D", [](Form1& w) { return w.GH2D; }, [](Form1& w) { return w.Picture21; }},
        MenuCase{"Graph3D", [](Form1& w) { return w.GH3D; }, [](Form1& w) { return w.Picture21; }},
        MenuCase{"DataEvaluation", [](Form1& w) { return w.MEval; },
                 [](Form1& w) { return w.Picture21; }}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(WindowTest, MenuBarHoldsItsEntriesInOrder) {
  QStringList top;
  for (QAction* a : window->menuBar()->actions()) top << a->text();
  EXPECT_EQ(top, QStringList({"Location", "View", "Help", "Exit"}));
  QStringList view;
  // A separator is an action too and is written as a dash, so its place in the order is checked as
  // well.
  for (QAction* a : window->MView->actions()) view << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(view, QStringList({"Monthly Data", "Monthly Map", "-", "Hourly Values", "Hourly Graphic"}));
  QStringList help;
  for (QAction* a : window->MHelp->actions()) help << a->text();
  EXPECT_EQ(help, QStringList({"About Pluvo 1.0", "Calculations", "Data evaluation", "References"}));
}

TEST_F(WindowTest, HelpEntriesShowTheirBoxAndLeaveThePanelOpen) {
  QStringList titles, texts;
  SetMessageBoxHook([&](const QString& title, const QString& text) {
    titles << title;
    texts << text;
  });
  // Opens a panel other than the picker, so that a help entry that switched back to it would be
  // caught.
  window->ViewData->trigger();
  window->AboutME->trigger();
  window->MDocum->trigger();
  window->MRefer->trigger();
  EXPECT_EQ(titles, QStringList({AboutTitle(), CalculationsTitle(), ReferencesTitle()}));
  EXPECT_EQ(texts, QStringList({AboutText(), CalculationsText(), ReferencesText()}));
  EXPECT_EQ(ShownPanel(), window->Picture7);
}

TEST_F(WindowTest, MonthlyMapResetsItsChoosersAndClearsTheMarker) {
  window->ViewMap->trigger();
  // Moves the choosers off their defaults; otherwise the second opening would have nothing to
  // reset.
  window->Combo1->setEditText(" Precipitation");
  window->Combo2->setCurrentIndex(5);
  // Changing the combo from code does not raise its activated signal, so the month is set by hand.
  window->View.MonthIdx = 5;
  window->ViewMap->trigger();
  EXPECT_EQ(window->Combo1->currentText(), " Minimum Temperature");
  EXPECT_EQ(window->Combo2->currentText(), " January");
  EXPECT_EQ(window->View.VarIndex, 0);
  EXPECT_EQ(window->View.MonthIdx, 1);
  // Cleared: the world map shows only its stored picture.
  EXPECT_EQ(window->Picture4->canvas().Image(), window->Picture4->canvas().Background());
}

TEST_F(WindowTest, EveryCloseReturnsToThePickerWithTheMarker) {
  for (QPushButton* close : {window->Command3, window->Command6, window->Command8,
                             window->Command11, window->Command13}) {
    window->ViewMap->trigger();  // clears the marker
    // With every panel hidden, only the click can bring the picker back. click() also works on a
    // button that is out of sight, as long as it is enabled.
    window->HidePanels();
    close->click();
    EXPECT_EQ(ShownPanel(), window->Picture1) << close->text().toStdString();
    EXPECT_NE(window->Picture4->canvas().Image(), window->Picture4->canvas().Background());
  }
}

TEST_F(WindowTest, ExitEntriesCloseTheWindow) {
  // The first pass closes the window, so each pass shows it again before its own action.
  for (auto action : {&Form1::Exit1, &Form1::GoOut}) {
    window->show();
    ASSERT_TRUE(window->isVisible());
    (window.get()->*action)->trigger();
    EXPECT_FALSE(window->isVisible());
  }
}

TEST_F(WindowTest, PlacedControlsKeepTheirPixelsAndPanelsAreCentred) {
  // 1024 x 768 at 15 twips per pixel: every panel at 203.5, 130.33 px.
  for (QWidget* p : Panels()) {
    EXPECT_EQ(p->size(), QSize(617, 377));
    // Half of the free width lies to the left, (1024 - 617) / 2 = 203.5, but only a third of the
    // free height above, (768 - 377) / 3 = 130.33.
    EXPECT_EQ(p->pos(), QPoint(204, 130));
  }
  // The 587 x 267 world map with one pixel of border on each side.
  EXPECT_EQ(window->Picture4->geometry(), QRect(12, 8, 589, 269));
  EXPECT_EQ(window->Command2->geometry(), QRect(512, 324, 73, 25));
  EXPECT_EQ(window->Picture9->geometry(), QRect(56, 40, 264, 281));
  EXPECT_EQ(window->Line1->width(), 1024);
}

TEST_F(WindowTest, StoredPanelsGrowWithALargerScale) {
  Open(MeasureScreenScale(1280, 1024, 120, 120));  // 12 twips per pixel
  EXPECT_EQ(window->Scale.TwipsPerPixelX, 12);
  // These four keep their pixel size at the finer scale and only move.
  for (QWidget* p : {window->Picture1, window->Picture6, window->Picture17, window->Picture21}) {
    EXPECT_EQ(p->size(), QSize(617, 377));
    EXPECT_EQ(p->pos(), QPoint(332, 216));  // 331.5, 215.67 px
  }
  // These two keep their size in twips and so gain pixels: 617 * 15 / 12 = 771.25 and 377 * 15 /
  // 12 = 471.25. Their position follows from the larger size, (1280 - 771.25) / 2 = 254.375.
  for (QWidget* p : {window->Picture7, window->Picture15}) {
    EXPECT_EQ(p->size(), QSize(771, 471));  // 771.25 x 471.25 px
    EXPECT_EQ(p->pos(), QPoint(254, 184));  // 254.375, 184.25 px
  }
  EXPECT_EQ(window->Picture4->geometry(), QRect(12, 8, 589, 269));
  // A stored cell of 41 x 17 px at 15 twips per pixel is 51 x 21 px at 12.
  EXPECT_EQ(window->Label8[1]->size(), QSize(51, 21));
}

TEST_F(WindowTest, MissingPicturesAndDataFilesAreReportedOnce) {
  // SetUp has already opened a window on the complete files, so the removals count only for the
  // one opened below.
  QFile::remove(QDir(world.Resources()).filePath("worldmap.bmp"));
  QFile::remove(QDir(world.Data()).filePath("PVB4.PVB"));
  Open(MeasureScreenScale(1024, 768, 96, 96));
  const QString all = window->StartupProblems().join("\n");
  EXPECT_TRUE(all.contains("worldmap.bmp")) << all.toStdString();
  EXPECT_TRUE(all.contains("PVB4.PVB")) << all.toStdString();
  // Every location then counts as having no data.
  EXPECT_EQ(window->Command1->text(), "No Data");
  EXPECT_FALSE(window->Command1->isEnabled());
  QStringList shown;
  SetMessageBoxHook([&](const QString&, const QString& text) { shown << text; });
  window->ReportStartupProblems();
  // Both problems come in a single box, and the check must hold before the first element is read.
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains("PVB4.PVB"));
}

}  // namespace
}  // namespace pluvo
