// The window started on a broken data folder or resources: each fault is
// one clear message naming the file and what is wrong, the window runs on
// with every location counted as having no data, and nothing is written
// into the data folder.
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>

#include "app/window_fixture.h"
#include "platform/ui/message_box.h"

namespace pluvo {
namespace {

using testing::WindowWorld;

void Resize(const QString& path, qint64 bytes) {
  QFile f(path);
  ASSERT_TRUE(f.resize(bytes)) << path.toStdString();
}

// Map k of its own size, white, in a format the region maps refuse. A
// palette of 256 colours makes Qt write 8 bits a pixel, not 4.
void WriteMap(const QString& path, int k, QImage::Format format, const char* fileFormat) {
  QImage img(RegionMapWidth(k), RegionMapHeight(k), QImage::Format_RGB888);
  img.fill(Qt::white);
  img = img.convertToFormat(format);
  if (format == QImage::Format_Indexed8) img.setColorCount(256);
  ASSERT_TRUE(img.save(path, fileFormat)) << path.toStdString();
}

struct BadCase {
  const char* name;
  std::function<void(const WindowWorld&)> damage;
  const char* file;   // the one file the message names
  const char* what;   // how the message says what is wrong
  bool dataKept;      // only a picture is bad: the locations keep their data
  friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

QString DataFile(const WindowWorld& w, int n) { return QDir(w.Data()).filePath(DataFileName(n)); }
QString Resource(const WindowWorld& w, const QString& name) {
  return QDir(w.Resources()).filePath(name);
}

// The fixture's highest cell is 5: files 0 to 8 need 120 bytes, file 9 needs 10.
const BadCase kBadCases[] = {
    {"MissingDataFile", [](const WindowWorld& w) { QFile::remove(DataFile(w, 3)); }, "PVB3.PVB",
     "PVB3.PVB: missing", false},
    {"TruncatedDataFile", [](const WindowWorld& w) { Resize(DataFile(w, 8), 119); }, "PVB8.PVB",
     "PVB8.PVB: 119 bytes, needs at least 120", false},
    {"EmptyDataFile", [](const WindowWorld& w) { Resize(DataFile(w, 9), 0); }, "PVB9.PVB",
     "PVB9.PVB: 0 bytes, needs at least 10", false},
    // 427 rows: the height of the picture box that holds maps 5 to 7.
    {"RegionMapOfTheWrongSize",
     [](const WindowWorld& w) {
       WindowWorld::WriteBmp(Resource(w, "region6.bmp"), 545, 427, qRgb(255, 255, 255));
     },
     "region6.bmp", "region6.bmp is 545 x 427 pixels, expected 545 x 430", false},
    {"RegionMapOfEightBits",
     [](const WindowWorld& w) {
       WriteMap(Resource(w, "region5.bmp"), 5, QImage::Format_Indexed8, "BMP");
     },
     "region5.bmp", "region5.bmp holds 8-bit pixels, a region map needs 24-bit pixels", false},
    {"RegionMapPngWithAlpha",
     [](const WindowWorld& w) {
       WriteMap(Resource(w, "region2.bmp"), 2, QImage::Format_ARGB32, "PNG");
     },
     "region2.bmp", "region2.bmp is not a 24-bit Windows bitmap", false},
    {"MissingPicture", [](const WindowWorld& w) { QFile::remove(Resource(w, "worldmap.bmp")); },
     "worldmap.bmp", "worldmap.bmp is missing", true},
    {"PictureThatIsNot",
     [](const WindowWorld& w) {
       QFile f(Resource(w, "strip2.bmp"));
       ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
       f.write("BM, but no bitmap");
     },
     "strip2.bmp", "strip2.bmp is not a picture", true},
};

// Every entry of the folder with its bytes.
std::map<QString, QByteArray> Snapshot(const QString& dir) {
  std::map<QString, QByteArray> files;
  QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    files[QDir(dir).relativeFilePath(path)] =
        it.fileInfo().isFile() && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<dir>");
  }
  return files;
}

class BadData : public ::testing::TestWithParam<BadCase> {
 protected:
  void SetUp() override {
    GetParam().damage(world);
    before = Snapshot(world.Data());
    previousDir = QDir::currentPath();
    QDir::setCurrent(world.Data());
    window = std::make_unique<Form1>(
        Form1::Options{world.Resources(), MeasureScreenScale(1024, 768, 96, 96)});
    SetMessageBoxHook([this](const QString&, const QString& text) { boxes << text; });
  }
  void TearDown() override {
    window.reset();
    QDir::setCurrent(previousDir);
    SetMessageBoxHook(nullptr);
  }

  // Menus, buttons, bars and clicks on both maps, copies included.
  void Session() {
    Form1& w = *window;
    w.ViewData->trigger();
    w.Command7->click();
    w.Command6->click();
    w.ViewHData->trigger();
    w.HScroll3->setValue(7);
    w.VScroll1->setValue(13);
    w.Command9->click();
    w.Command8->click();
    w.Command5->click();
    QTest::mouseClick(w.Picture9, Qt::LeftButton, {}, QPoint(140, 150));  // two cells east
    EXPECT_EQ(w.HScroll1->value(), -286);
    w.Command4->click();
    w.Command3->click();
    // Map pixel (199, 159) inside the border: 67° W, 7°40' S.
    QTest::mouseClick(w.Picture4, Qt::LeftButton, {}, QPoint(200, 160));
    EXPECT_EQ(w.HScroll1->value(), -402);
    EXPECT_EQ(w.HScroll2->value(), -46);
    w.Command2->click();
    w.HScroll1->setValue(-300);
    w.HScroll2->setValue(-140);
    w.ViewMap->trigger();
    w.Command13->click();
    w.GH2D->trigger();
    w.Command11->click();
    w.MEval->trigger();
    w.NewFile->trigger();
    w.AboutME->trigger();
  }

  WindowWorld world;
  std::map<QString, QByteArray> before;
  std::unique_ptr<Form1> window;
  QStringList boxes;
  QString previousDir;
};

TEST_P(BadData, IsOneMessageNamingTheFileAndWhatIsWrong) {
  const BadCase& c = GetParam();
  const QString all = window->StartupProblems().join('\n');
  QSet<QString> named;
  static const QRegularExpression kFile(R"(\b(PVB\d\.PVB|\w+\.bmp)\b)");
  for (auto m = kFile.globalMatch(all); m.hasNext();) named << m.next().captured(1);
  EXPECT_EQ(named, QSet<QString>{c.file}) << all.toStdString();
  EXPECT_EQ(all.count(c.file), 1) << all.toStdString();

  window->ReportStartupProblems();
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes[0].contains(c.what)) << boxes[0].toStdString();
}

TEST_P(BadData, WindowRunsOnAndLocationsHaveNoData) {
  const bool data = GetParam().dataKept;
  EXPECT_EQ(window->Command1->text(), data ? "View Data" : "No Data");
  EXPECT_EQ(window->Command1->isEnabled(), data);

  window->ViewData->trigger();
  EXPECT_FALSE(window->Picture7->isHidden());
  EXPECT_EQ(window->Label17[0]->text(), "Lat: 22.083 South");
  EXPECT_EQ(window->Label17[2]->text(), data ? "Elevation: 603 m" : "Elevation:");
  for (int n = 0; n <= 8; ++n)
    for (int m = 1; m <= 12; ++m)
      EXPECT_EQ((*window->MonthlyColumns[n])[m]->text().isEmpty(), !data) << n << " " << m;

  window->ViewHData->trigger();
  EXPECT_EQ(window->Label17[9]->text(), data ? "Elevation: 603 m" : "Elevation:");
  EXPECT_EQ(window->Label7[1]->text(), "1   ");
  EXPECT_EQ(window->Label18[1]->text().isEmpty(), !data);
}

TEST_P(BadData, NothingIsWrittenIntoTheDataFolder) {
  Session();
  window.reset();
  EXPECT_EQ(Snapshot(world.Data()), before);
}

INSTANTIATE_TEST_SUITE_P(Folders, BadData, ::testing::ValuesIn(kBadCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
}  // namespace pluvo
