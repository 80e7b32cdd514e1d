#include "graphs/draw_graph2d.h"

#include <algorithm>

#include "platform/number_format.h"

namespace pluvo {

namespace {

const ColorValue kBlack = Rgb(0, 0, 0);

// Grid: 18 px cells from (56, 30) to (488, 246); month m's row starts at
// y 246 - 18 m, hour h's column at x 56 + 18 (h - 1).
constexpr int kGridLeft = 56, kGridTop = 30, kGridRight = 488, kGridBottom = 246, kCell = 18;
// Legend: strip 3's columns 1 to 311 at x 176 to 486, y 268 to 280; the cell
// colours are read back from row 274, above the ticks (276 to 282).
constexpr int kLegendLeft = 176, kLegendTop = 268, kLegendBottom = 280, kReadRow = 274;
constexpr float kLegendWidth = 310.0f;
constexpr int kStripColumns = 311, kStripMiddleRow = 7;
constexpr int kTickTop = 276, kTickBottom = 282, kTickLabelTop = 283;

double TickX(int i) { return kLegendLeft + i * static_cast<double>(kLegendWidth) / 9.0; }

}  // namespace

float LegendX(const YearMatrix& grid, float v) {
  v = std::clamp(v, grid.RangeMin, std::max(grid.RangeMin, grid.RangeMax));
  return static_cast<float>(kLegendLeft) + (v - grid.RangeMin) * kLegendWidth / RangeSpan(grid);
}

double TickValue2D(const YearMatrix& grid, int i) {
  // In double, so that tick 9 is RangeMax itself: a range ending on a half
  // (19.5) must not show its last label one lower.
  const double lo = grid.RangeMin, hi = grid.RangeMax;
  return lo + (hi - lo) * i / 9.0;
}

GraphTexts Graph2DTexts(const Canvas& picture20, const YearMatrix& grid, int16_t hourVar,
                        const Location& loc, const NameLists& names) {
  const float tx = picture20.TwipsPerPixelX(), ty = picture20.TwipsPerPixelY();
  auto at = [&](double xPx, double yPx, QString text) {
    return GraphText{static_cast<float>(xPx * tx), static_cast<float>(yPx * ty), std::move(text)};
  };
  GraphTexts texts;

  const QString blanks(5, QLatin1Char(' '));
  const QString title = names.HourVarName[GraphVar(hourVar)] + blanks + QStringLiteral("Lat: ") +
                        GraphLatText(loc.SelLat) + blanks + QStringLiteral("Lon: ") +
                        GraphLonText(loc.SelLon) + blanks + GraphElevText(loc.Elev);
  texts.push_back({258.0f * tx - picture20.TextWidth(title) / 2, 9.0f * ty, title});

  // Each hour's number at the left edge of its column (the leading blank is
  // the place of a sign); the 24th column carries the unit.
  for (int k = 0; k <= 22; ++k) {
    const int n = k + 1;
    const int x = kGridLeft + kCell * k + (n <= 9 ? 3 : 0);
    texts.push_back(at(x, 249, QStringLiteral(" %1 ").arg(n)));
  }
  texts.push_back(at(kGridLeft + kCell * 23, 249, QStringLiteral("   h")));

  for (int k = 0; k <= 11; ++k)
    texts.push_back(at(31, kGridTop + kCell * k + 2, names.MonthName[12 - k].left(3)));

  texts.push_back(at(31, 271, QStringLiteral("PLUVO 1.0 (2006)")));

  for (int i = 0; i <= 9; ++i) {
    const QString label = FormatNumber(TickValue2D(grid, i), "0");
    texts.push_back({static_cast<float>(TickX(i) * tx) - picture20.TextWidth(label) / 2,
                     static_cast<float>(kTickLabelTop) * ty, label});
  }
  return texts;
}

void DrawGraph2D(Canvas& picture20, const YearMatrix& grid, int16_t hourVar, const Canvas& strip3,
                 const Location& loc, const NameLists& names) {
  picture20.RemoveBackground();
  picture20.Cls();
  hourVar = GraphVar(hourVar);
  const float tx = picture20.TwipsPerPixelX(), ty = picture20.TwipsPerPixelY();

  for (int k = 0; k <= 24; ++k) {
    const float x = static_cast<float>(kGridLeft + kCell * k) * tx;
    picture20.Line(x, kGridTop * ty, x, kGridBottom * ty);
  }
  for (int k = 0; k <= 12; ++k) {
    const float y = static_cast<float>(kGridTop + kCell * k) * ty;
    picture20.Line(kGridLeft * tx, y, kGridRight * tx, y);
  }

  // The legend: a copy of the strip's colours; a black column (its border,
  // or a strip too short to reach it) is left out.
  for (int p = 1; p <= kStripColumns; ++p) {
    const ColorValue c = strip3.PixelAt(p, kStripMiddleRow);
    if (c <= 0) continue;
    const float x = static_cast<float>(kLegendLeft - 1 + p) * tx;
    picture20.Line(x, kLegendTop * ty, x, kLegendBottom * ty, c);
  }
  for (int i = 0; i <= 9; ++i) {
    const float x = static_cast<float>(TickX(i) * tx);
    picture20.Line(x, kTickTop * ty, x, kTickBottom * ty, kBlack);
  }

  // Texts lie outside the grid and the legend: their order does not matter.
  PrintTexts(picture20, Graph2DTexts(picture20, grid, hourVar, loc, names));

  for (int m = 1; m <= 12; ++m) {
    const float top = static_cast<float>(kGridBottom - kCell * m) * ty;
    const float bottom = top + static_cast<float>(kCell) * ty;
    for (int h = 1; h <= 24; ++h) {
      const ColorValue c = picture20.Point(LegendX(grid, grid.Values[m][h]) * tx, kReadRow * ty);
      const float left = static_cast<float>(kGridLeft + kCell * (h - 1)) * tx;
      const float right = left + static_cast<float>(kCell) * tx;
      picture20.FilledBox(left, top, right, bottom, c);
      picture20.Box(left, top, right, bottom, kBlack);
    }
  }
}

}  // namespace pluvo
