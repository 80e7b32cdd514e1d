// The arithmetic edges through the whole window: the corners of the grid,
// polar night and polar day, humidity outside the models' band of 10 to
// 99.9 %, a cell without irradiation, through the picker, the zoom, the
// monthly and the hourly panels and their clipboard texts. Nothing may
// crash or show "NaN" or "Inf", and the hourly values are those the models
// give for the cell's monthly means.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>

#include "app/window_fixture.h"
#include "location/bar_position.h"
#include "models/hour_air.h"
#include "models/hour_sun.h"
#include "platform/number_format.h"
#include "platform/rounding.h"
#include "tables/clipboard_text.h"
#include "tables/hourly_table.h"

namespace pluvo {
namespace {

using testing::ExtraCell;
using testing::FixtureRecord;
using testing::WindowWorld;

// Records of the added cells, by data file n (0 to 8) and month m.
int16_t Polar(int n, int m) {
  switch (n) {
    case 0: return static_cast<int16_t>(-300 + 10 * m);  // Tmin, tenths of °C
    case 1: return static_cast<int16_t>(-200 + 10 * m);  // Tmax
    case 2: return 850;
    case 6: return 1200;  // IRG all year, tenths of kWh/m²
    case 7: return 500;
    case 8: return 700;
    default: return 10;
  }
}
// Cell 3's records but for the humidity, 5.0 % and 100.0 %, or the irradiation, 0.
int16_t Dry(int n, int m) { return n == 2 ? int16_t{50} : FixtureRecord(n, 3, m); }
int16_t Saturated(int n, int m) { return n == 2 ? int16_t{1000} : FixtureRecord(n, 3, m); }
int16_t Dark(int n, int m) { return n >= 6 ? int16_t{0} : FixtureRecord(n, 3, m); }

// Map 3's first row is 83°35' N, map 6's last row 59°05' S, both at
// column 100, 15°05' E (bar 91); the others lie east of the default cell
// (map 5, column 267, bar -288) on its row 22°05' S (bar -133).
const std::vector<ExtraCell> kExtraCells = {
    {{3, 100, 0, 10}, 10, Polar},    {{6, 100, 429, 11}, 20, Polar},
    {{5, 269, 207, 12}, 30, Dry},    {{5, 270, 207, 13}, 40, Saturated},
    {{5, 271, 207, 14}, 50, Dark}};

class EdgeWindow : public ::testing::Test {
 protected:
  EdgeWindow() : world(kExtraCells) {}
  void SetUp() override {
    previousDir = QDir::currentPath();
    QDir::setCurrent(world.Data());
    window = std::make_unique<Form1>(
        Form1::Options{world.Resources(), MeasureScreenScale(1024, 768, 96, 96)});
  }
  void TearDown() override {
    window.reset();
    QDir::setCurrent(previousDir);
  }
  void Select(int16_t lonPos, int16_t latPos) {
    window->HScroll1->setValue(lonPos);
    window->HScroll2->setValue(latPos);
  }
  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
  // Every caption of the window's labels and buttons.
  QString Captions() const {
    QStringList all;
    for (const QLabel* l : window->findChildren<QLabel*>()) all << l->text();
    for (const QPushButton* b : window->findChildren<QPushButton*>()) all << b->text();
    return all.join('\n');
  }

  WindowWorld world;
  std::unique_ptr<Form1> window;
  QString previousDir;
};

void ExpectNoNaNOrInf(const QString& text, const char* where) {
  static const QRegularExpression kNotANumber(R"(\b(nan|inf|infinity)\b)",
                                              QRegularExpression::CaseInsensitiveOption);
  EXPECT_FALSE(text.contains(kNotANumber)) << where << ":\n" << text.toStdString();
}

bool AllFinite(const HourlyDay& d) {
  for (const auto* a : {&d.DBT, &d.RH, &d.VP, &d.IRG, &d.IRD, &d.IRB, &d.ILG, &d.ILD})
    for (float v : *a)
      if (!std::isfinite(v)) return false;
  return true;
}

// The corners of the grid: no cell there, and no number that is not one.
struct Corner {
  const char* name;
  int16_t lonPos, latPos;
  const char* lon;  // the picker's captions
  const char* lat;
  QPoint outside;  // a zoom cell beyond the grid's edge
  friend void PrintTo(const Corner& c, std::ostream* os) { *os << c.name; }
};

class GridCorner : public EdgeWindow, public ::testing::WithParamInterface<Corner> {};

TEST_P(GridCorner, ShowsItsCoordinatesAndNoData) {
  const Corner& c = GetParam();
  Select(c.lonPos, c.latPos);
  EXPECT_EQ(window->HScroll1->value(), c.lonPos);
  EXPECT_EQ(window->HScroll2->value(), c.latPos);
  EXPECT_EQ(window->Label1->text(), c.lon);
  EXPECT_EQ(window->Label2->text(), c.lat);
  EXPECT_EQ(window->Command1->text(), "No Data");

  window->Command5->click();
  EXPECT_EQ(window->Label32->text(), c.lon);
  EXPECT_EQ(window->Label31->text(), c.lat);
  window->Picture9_MouseDown(1, 0, static_cast<float>(c.outside.x() * 15),
                             static_cast<float>(c.outside.y() * 15));
  EXPECT_EQ(window->HScroll1->value(), c.lonPos) << "a cell beyond the edge was picked";
  EXPECT_EQ(window->HScroll2->value(), c.latPos);
  window->Command3->click();

  window->ViewData->trigger();
  EXPECT_EQ(window->Label17[2]->text(), "Elevation:");
  window->Command7->click();
  ExpectNoNaNOrInf(Clipboard(), "monthly text");

  window->ViewHData->trigger();
  for (int m = 1; m <= 12; ++m) {
    window->HScroll3->setValue(m);
    EXPECT_TRUE(AllFinite(window->Hours)) << "month " << m;
    EXPECT_TRUE(window->Label18[1]->text().isEmpty());
  }
  window->Command9->click();
  const QString text = Clipboard();
  ExpectNoNaNOrInf(text, "hourly text");
  EXPECT_TRUE(text.contains("\n1,,,,,,,,\n")) << text.toStdString();
  ExpectNoNaNOrInf(Captions(), "captions");
}

INSTANTIATE_TEST_SUITE_P(
    Grid, GridCorner,
    ::testing::Values(
        Corner{"NorthWest", -1080, 540, "Longitude: 179.917 West", "Latitude: 89.917 North",
               {11, 30}},
        Corner{"NorthEast", 1080, 540, "Longitude: 179.917 East", "Latitude: 89.917 North",
               {243, 30}},
        Corner{"SouthWest", -1080, -360, "Longitude: 179.917 West", "Latitude: 59.917 South",
               {11, 262}},
        Corner{"SouthEast", 1080, -360, "Longitude: 179.917 East", "Latitude: 59.917 South",
               {243, 262}}),
    [](const auto& tp) { return std::string(tp.param.name); });

// Cells with data at the edges of the models.
struct Edge {
  const char* name;
  int16_t lonPos, latPos;
  int32_t cell;
  int16_t (*record)(int n, int m);
  int16_t month;
  std::function<void(const HourlyDay&)> check;  // what the models must give there
  friend void PrintTo(const Edge& e, std::ostream* os) { *os << e.name; }
};

void ExpectEveryHour(const std::function<bool(int h)>& ok, const char* what) {
  for (int h = 1; h <= 24; ++h) EXPECT_TRUE(ok(h)) << what << " at hour " << h;
}

const Edge kEdges[] = {
    {"NorthPolarNight", 91, 502, 10, Polar, 12,
     [](const HourlyDay& d) {
       ExpectEveryHour([&](int h) { return d.IRG[h] == 0 && d.IRD[h] == 0 && d.IRB[h] == 0; },
                       "no irradiance");
       ExpectEveryHour([&](int h) { return d.ILG[h] == 0 && d.ILD[h] == 0; }, "no light");
     }},
    {"NorthPolarDay", 91, 502, 10, Polar, 6,
     [](const HourlyDay& d) {
       // The sun stays up; only the hour angle of midnight gives no irradiance.
       for (int h = 1; h <= 23; ++h) {
         EXPECT_GT(d.IRG[h], 0) << h;
         EXPECT_GT(d.ILG[h], 0) << h;
       }
     }},
    {"FarSouthShortDay", 91, -355, 11, Polar, 6,
     [](const HourlyDay& d) {
       EXPECT_EQ(d.IRG[1], 0);
       EXPECT_EQ(d.IRG[23], 0);
       EXPECT_GT(d.IRG[12], 0);
     }},
    {"FarSouthLongDay", 91, -355, 11, Polar, 12,
     [](const HourlyDay& d) {
       EXPECT_EQ(d.IRG[1], 0);
       for (int h = 5; h <= 19; ++h) EXPECT_GT(d.IRG[h], 0) << h;
     }},
    // Outside 10 to 99.9 % the day keeps the monthly humidity at every hour.
    {"HumidityBelowTheBand", -286, -133, 12, Dry, 1,
     [](const HourlyDay& d) { ExpectEveryHour([&](int h) { return d.RH[h] == 5.0f; }, "RH 5 %"); }},
    {"HumidityAboveTheBand", -285, -133, 13, Saturated, 7,
     [](const HourlyDay& d) {
       ExpectEveryHour([&](int h) { return d.RH[h] == 100.0f; }, "RH 100 %");
     }},
    {"NoIrradiation", -284, -133, 14, Dark, 3,
     [](const HourlyDay& d) {
       ExpectEveryHour(
                       [&](int h) {
                         return d.IRG[h] == 0 && d.IRD[h] == 0 && d.IRB[h] == 0 && d.ILG[h] == 0 &&
                                d.ILD[h] == 0;
                       },
                       "no irradiance or light");
     }},
};

class ModelEdge : public EdgeWindow, public ::testing::WithParamInterface<Edge> {
 protected:
  // The hourly day that the models give for the cell's records.
  HourlyDay Expected() const {
    const Edge& e = GetParam();
    MonthlyMeans means;
    for (int m = 1; m <= 12; ++m) {
      means.TminM[m] = static_cast<float>(e.record(0, m) / 10.0);
      means.TmaxM[m] = static_cast<float>(e.record(1, m) / 10.0);
      means.RHM[m] = static_cast<float>(e.record(2, m) / 10.0);
      means.IRGM[m] = CInt(e.record(6, m) / 10.0);
      means.IRDM[m] = CInt(e.record(8, m) / 10.0);
    }
    SolarTables solar;
    FillSolarTables(solar);
    EfficacyTables efficacy;
    FillEfficacyTables(efficacy);
    SolarDay sd;
    HourlyDay day;
    const float lat = BarToCoord(e.latPos);
    HourAir(e.month, lat, means, solar, sd, day);
    HourSun(e.month, lat, means, solar, efficacy, sd, day);
    return day;
  }
};

TEST_P(ModelEdge, ShowsTheModelsValuesInEveryPanel) {
  const Edge& e = GetParam();
  Select(e.lonPos, e.latPos);
  ASSERT_EQ(window->Command1->text(), "View Data");
  ASSERT_EQ(CellLookup(window->Regions, window->Loc.SelLon, window->Loc.SelLat), e.cell);

  window->Command5->click();
  EXPECT_EQ(window->Picture9->canvas().Point(17 * 15, 14 * 15), kZoomLand) << "the middle cell";
  window->Command3->click();

  window->ViewData->trigger();
  EXPECT_EQ(window->Label10[e.month]->text(), FormatNumber(e.record(2, e.month) / 10.0, "0.0  "));
  EXPECT_EQ(window->Label5[e.month]->text(),
            FormatNumber(CInt(e.record(6, e.month) / 10.0), "0  "));
  window->Command7->click();
  ExpectNoNaNOrInf(Clipboard(), "monthly text");

  window->ViewHData->trigger();
  window->HScroll3->setValue(e.month);
  ASSERT_EQ(window->View.MonthIdx, e.month);
  const HourlyDay want = Expected();
  ASSERT_TRUE(AllFinite(want));
  e.check(want);
  EXPECT_TRUE(AllFinite(window->Hours));
  for (int16_t first : {int16_t{1}, int16_t{13}}) {
    window->VScroll1->setValue(first);
    HourlyTable rows;
    FillHTableRows(first, want, true, rows);
    for (int c = 0; c <= 8; ++c)
      for (int r = 1; r <= 12; ++r)
        EXPECT_EQ((*window->HourlyColumns[c])[r]->text(), rows.Rows[c][r])
            << "column " << c << ", hour " << first + r - 1;
  }
  window->Command9->click();
  const QString text = Clipboard();
  EXPECT_EQ(text, HourlyText(window->HTable, e.month, want, true, window->Names));
  ExpectNoNaNOrInf(text, "hourly text");
  ExpectNoNaNOrInf(Captions(), "captions");
}

INSTANTIATE_TEST_SUITE_P(Cells, ModelEdge, ::testing::ValuesIn(kEdges),
                         [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
}  // namespace pluvo
