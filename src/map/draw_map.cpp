#include "map/draw_map.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>

#include "map/map_scales.h"
#include "platform/number_format.h"

namespace pluvo {

namespace {

constexpr ColorValue kBlack = 0x000000;
constexpr ColorValue kWhite = 0xFFFFFF;

// The legend bar in canvas pixels: strip columns 1 to 310, rows 1 to 12.
constexpr int kBarLeft = 263, kBarRight = 572, kBarTop = 283, kBarBottom = 294;
constexpr int kBarColumns = kBarRight - kBarLeft + 1;
constexpr int kBarRows = kBarBottom - kBarTop + 1;
constexpr int kBarReadRow = 289;  // the bar's middle row, where sample colours are read
constexpr double kBarSpan = 309;  // pixels from the scale's minimum to its maximum

// Tick i (1 to 9) at x 295 + 31 (i - 1), labels above it.
constexpr int kFirstTickX = 295, kTickStep = 31;
constexpr int kTickTop = 278, kTickBottom = 282, kLabelTop = 264;
constexpr int kNegativeShift = 2;  // a label's minus sign pushes it this far left

constexpr int kTitleX = 25, kTitleY = 264, kMonthY = 279;
constexpr double kTitlePoints = 10;

// Sample lattice in hundredths of a degree: cell centres a degree apart.
constexpr int16_t kFirstLon = -17975, kLastLon = 17975;
constexpr int16_t kFirstLat = -5575, kLastLat = 8325;
constexpr int16_t kLatticeStep = 100;

bool ValidScheme(int16_t scheme) { return scheme >= 1 && scheme <= 3; }
bool ValidMonth(int16_t month) { return month >= 1 && month <= 12; }

// Twips of a pixel position on the canvas's axes.
struct Px {
  float tx, ty;
  float X(double px) const { return static_cast<float>(px * tx); }
  float Y(double px) const { return static_cast<float>(px * ty); }
};

// Copies strip columns 1 to 310 of rows 1 to 12 into the bar, as one filled
// box per run of equal colour (the rows are alike, so the whole bar takes
// one box per class). A pixel the strip lacks stays as it is.
void CopyLegendBar(Canvas& canvas, const Canvas& strip, const Px& p) {
  std::array<std::array<ColorValue, kBarColumns>, kBarRows> colour;
  for (int r = 0; r < kBarRows; ++r)
    for (int c = 0; c < kBarColumns; ++c) colour[r][c] = strip.PixelAt(c + 1, r + 1);
  for (int r0 = 0; r0 < kBarRows;) {
    int r1 = r0;
    while (r1 + 1 < kBarRows && colour[r1 + 1] == colour[r0]) ++r1;
    const auto& row = colour[r0];
    for (int c0 = 0; c0 < kBarColumns;) {
      int c1 = c0;
      while (c1 + 1 < kBarColumns && row[c1 + 1] == row[c0]) ++c1;
      if (row[c0] >= 0)
        canvas.FilledBox(p.X(kBarLeft + c0), p.Y(kBarTop + r0), p.X(kBarLeft + c1),
                         p.Y(kBarTop + r1), row[c0]);
      c0 = c1 + 1;
    }
    r0 = r1 + 1;
  }
}

void DrawTicks(Canvas& canvas, const MapScale& s, const Px& p) {
  const double step = (s.Maximum - s.Minimum) / 10;
  double value = s.Minimum;
  for (int i = 1; i <= 9; ++i) {
    const float x = p.X(kFirstTickX + kTickStep * (i - 1));
    canvas.Line(x, p.Y(kTickTop), x, p.Y(kTickBottom), kBlack);
    value += step;
    const QString label = FormatNumber(value, "0");
    float left = x - canvas.TextWidth(label) / 2;
    if (value < 0) left -= p.X(kNegativeShift);
    canvas.Print(left, p.Y(kLabelTop), label);
  }
}

// The legend bar's column nearest to x (a half goes to the higher value),
// within the bar.
int BarColumn(double value, const MapScale& s, double ratio) {
  const double x = std::clamp(kBarLeft + (value - s.Minimum) * ratio, double{kBarLeft},
                              double{kBarRight});
  return static_cast<int>(std::floor(x + 0.5));
}

void DrawSamples(Canvas& canvas, int16_t monthIdx, const MapScale& s, const MapGeometry& g,
                 const RegionMaps& maps, RecordFile& file, const Px& p) {
  const double ratio = kBarSpan / (s.Maximum - s.Minimum);
  for (int16_t LonC = kFirstLon; LonC <= kLastLon;
       LonC = static_cast<int16_t>(LonC + kLatticeStep)) {
    const float lon = static_cast<float>(LonC / 100.0);
    const float X = lon * g.MapScaleX + g.MapOrgX;
    for (int16_t LatC = kFirstLat; LatC <= kLastLat;
         LatC = static_cast<int16_t>(LatC + kLatticeStep)) {
      const float lat = static_cast<float>(LatC / 100.0);
      const int32_t CellNo = CellLookup(maps, lon, lat);
      if (CellNo == 0) continue;
      const int32_t RecNo = (CellNo - 1) * 12 + monthIdx;
      const std::optional<int16_t> record = file.Read(RecNo);
      if (!record) continue;  // past the end of a short file: no value to show
      const double value = *record / 10.0;
      const ColorValue colour = canvas.PixelAt(BarColumn(value, s, ratio), kBarReadRow);
      const float Y = g.MapOrgY - g.MapScaleY * lat;
      canvas.FilledBox(X, Y, X + p.tx, Y + p.ty, colour);
    }
  }
}

}  // namespace

void DrawMap(Canvas& canvas, int16_t varIndex, int16_t monthIdx, int16_t colorScheme,
             const Strips& strips, const MapGeometry& geometry, const RegionMaps& maps,
             DataFiles& files, const NameLists& names, MapTitles titles) {
  canvas.Cls();
  if (!IsMapVariable(varIndex) || !ValidMonth(monthIdx) || !ValidScheme(colorScheme) ||
      strips[static_cast<size_t>(colorScheme)] == nullptr) {
    files.File1.Close();
    return;
  }
  const MapScale& s = kMapScales[static_cast<size_t>(varIndex)];
  const Px p{static_cast<float>(canvas.TwipsPerPixelX()),
             static_cast<float>(canvas.TwipsPerPixelY())};

  // Frame, legend area, ocean, bar.
  canvas.FilledBox(p.X(29), p.Y(12), p.X(570), p.Y(238), kWhite);
  canvas.FilledBox(p.X(22), p.Y(261), p.X(576), p.Y(299), kWhite);
  const ColorValue ocean = colorScheme == 2 ? kBlack : static_cast<ColorValue>(geometry.SeaColor);
  canvas.FilledBox(p.X(30), p.Y(13), p.X(569), p.Y(237), ocean);
  CopyLegendBar(canvas, *strips[static_cast<size_t>(colorScheme)], p);
  canvas.Box(p.X(kBarLeft - 1), p.Y(kBarTop - 1), p.X(kBarRight + 1), p.Y(kBarBottom + 1),
             kBlack);

  DrawTicks(canvas, s, p);

  // Only the title and the month are at 10 points; the canvas's own size
  // stays for the next map's labels.
  const QString title =
      titles == MapTitles::Frame ? FrameTitle(varIndex, names) : MapTitle(varIndex, names);
  canvas.Print(p.X(kTitleX), p.Y(kTitleY), title, kTitlePoints);
  canvas.Print(p.X(kTitleX), p.Y(kMonthY), names.MonthName[static_cast<size_t>(monthIdx)],
               kTitlePoints);

  files.File1.Close();
  if (files.Usable && files.File1.Open(DataFilePath(files.DataDir, varIndex)))
    DrawSamples(canvas, monthIdx, s, geometry, maps, files.File1, p);
  files.File1.Close();
}

}  // namespace pluvo
