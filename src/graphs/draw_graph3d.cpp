#include "graphs/draw_graph3d.h"

#include <array>

#include "platform/number_format.h"
#include "platform/rounding.h"

namespace pluvo {

namespace {

const ColorValue kLightGrey = Rgb(240, 240, 240);  // top faces
const ColorValue kMidGrey = Rgb(170, 170, 170);    // front faces, back wall
const ColorValue kDarkGrey = Rgb(130, 130, 130);   // right faces, left wall
const ColorValue kWhite = Rgb(255, 255, 255);      // dotted lines where faces meet

constexpr int kScaleX = 46, kScaleTop = 155, kScaleStep = 12;
constexpr float kTickLength = 60.0f;  // twips, whatever the screen's scale
constexpr int kLabelGap = 7, kDotStep = 4;

}  // namespace

float BarHeight(const YearMatrix& grid, float v) {
  return (v - grid.RangeMin) * kFullBarHeight / RangeSpan(grid);
}

double ScaleValue3D(const YearMatrix& grid, int j) {
  // Each label from the top rather than by repeated steps, so that rounding
  // errors cannot gather into a foot of "-0" above a range starting at 0.
  const double lo = grid.RangeMin, hi = grid.RangeMax;
  return hi - (hi - lo) * j / 10.0;
}

GraphTexts Graph3DTexts(const Canvas& picture20, const YearMatrix& grid, int16_t hourVar,
                        const Location& loc, const NameLists& names) {
  const float tx = picture20.TwipsPerPixelX(), ty = picture20.TwipsPerPixelY();
  auto at = [&](int xPx, int yPx, QString text) {
    return GraphText{static_cast<float>(xPx) * tx, static_cast<float>(yPx) * ty, std::move(text)};
  };
  GraphTexts texts;
  texts.push_back(at(11, 12, QStringLiteral("Pluvo 1.0")));
  texts.push_back(at(11, 27, names.HourVarName[GraphVar(hourVar)]));
  texts.push_back(at(11, 49, QStringLiteral("Latitude: ") + GraphLatText(loc.SelLat)));
  texts.push_back(at(11, 64, QStringLiteral("Longitude: ") + GraphLonText(loc.SelLon)));
  texts.push_back(at(11, 79, GraphElevText(loc.Elev)));

  // Labels on every second tick, right-aligned 7 px left of the scale.
  for (int j = 0; j <= 10; j += 2) {
    const QString label = FormatNumber(ScaleValue3D(grid, j), "0");
    const float y = static_cast<float>(kScaleTop + kScaleStep * j - 6) * ty;
    texts.push_back({static_cast<float>(kScaleX - kLabelGap) * tx - picture20.TextWidth(label), y, label});
  }
  for (int m = 1; m <= 12; ++m) texts.push_back(at(32 + 20 * m, 279, names.MonthName[m].left(1)));
  for (int h = 3; h <= 24; h += 3)
    texts.push_back(at(284 + 8 * h, 277 - 6 * h, FormatNumber(h, "0") + QStringLiteral("h")));
  return texts;
}

void DrawGraph3D(Canvas& picture20, const YearMatrix& grid, int16_t hourVar, const Location& loc,
                 const NameLists& names) {
  hourVar = GraphVar(hourVar);
  const float tx = picture20.TwipsPerPixelX(), ty = picture20.TwipsPerPixelY();
  const float depthSlope = 0.875f * ty;  // rise of the top face per row

  for (int j = 0; j <= 10; ++j) {
    const float y = static_cast<float>(kScaleTop + kScaleStep * j) * ty;
    picture20.Line(kScaleX * tx, y, kScaleX * tx - kTickLength, y);
  }
  // The texts come before the bars, which may cover the edge of an hour label.
  PrintTexts(picture20, Graph3DTexts(picture20, grid, hourVar, loc, names));

  // Right edge of each month-12 bar (twips), for the dotted lines drawn last.
  std::array<int16_t, 25> edgeX{}, edgeTop{}, edgeBottom{};

  // Painter's order: months from left to right, hours from the back.
  for (int m = 1; m <= 12; ++m) {
    for (int h = 24; h >= 1; --h) {
      const float X = static_cast<float>(BarX(m, h)) * tx;
      const float B = static_cast<float>(BarBase(h)) * ty;
      const float H = BarHeight(grid, grid.Values[m][h]) * ty;
      const float T = B - H;
      const float G = kFullBarHeight * ty - H;
      const float face = 20.0f * tx;

      float y = T + 7.0f * ty;
      for (int k = 0; k <= 8; ++k) {
        const float x = X + static_cast<float>(k - 8) * tx;
        if (m == 1) picture20.Line(x, y, x, y - G, kDarkGrey);  // left wall up to full height
        picture20.Line(x, y, x + face, y, kLightGrey);
        picture20.LineTo(x + face, y + H, kDarkGrey);
        if (m == 12 && h >= 2 && k == 0) {
          edgeX[h] = CInt(x + face);
          edgeTop[h] = CInt(y);
          edgeBottom[h] = CInt(y + H);
        }
        y -= depthSlope;
      }
      if (h == 24) picture20.FilledBox(X, T - G, X + face, T, kMidGrey);  // back wall
      picture20.FilledBox(X - 8.0f * tx, T + 7.0f * ty, X + 12.0f * tx, B + 7.0f * ty, kMidGrey);
      if (h == 1 && m >= 2) {
        // Dots between this front face and the previous month's.
        for (float yd = T + 7.0f * ty; yd <= B + 7.0f * ty; yd += kDotStep * ty)
          picture20.PSet(X - 8.0f * tx, yd, kWhite);
      }
    }
  }
  // Dots between the right faces of the month-12 bars of neighbouring hours.
  for (int h = 2; h <= 24; ++h) {
    const float x = static_cast<float>(edgeX[h]) + tx;
    for (float yd = edgeTop[h]; yd <= static_cast<float>(edgeBottom[h]); yd += kDotStep * ty)
      picture20.PSet(x, yd, kWhite);
  }
}

}  // namespace pluvo
