/*
 * Replaces what the graph canvas shows with a short header and a notice. The texts are laid out in
 * twips as a list, then printed in one go.
 */
#include "graphs/draw_graph_no_data.h"

#include "graphs/year_matrix.h"

namespace pluvo {

GraphTexts GraphNoDataTexts(const Canvas& picture20, const Location& loc, const NameLists& names,
                            int16_t hourVar) {
  const float tx = picture20.TwipsPerPixelX(), ty = picture20.TwipsPerPixelY();
  const QString noData = QStringLiteral("No Data");
  // The header's pixel places repeat those in Graph3DTexts, so the two stay aligned only if moved
  // together.
  return {{11 * tx, 12 * ty, QStringLiteral("Pluvo 1.0")},
          {11 * tx, 27 * ty, names.HourVarName[GraphVar(hourVar)]},
          {11 * tx, 49 * ty, QStringLiteral("Latitude: ") + GraphLatText(loc.SelLat)},
          {11 * tx, 64 * ty, QStringLiteral("Longitude: ") + GraphLonText(loc.SelLon)},
          // Centred on the graphs' middle, 258 px across and 150 px down.
          {258 * tx - picture20.TextWidth(noData) / 2, 150 * ty - picture20.TextHeight(noData) / 2,
           noData}};
}

void DrawGraphNoData(Canvas& picture20, const Location& loc, const NameLists& names, int16_t hourVar) {
  picture20.RemoveBackground();
  picture20.Cls();
  // A variable above 7 throws while the texts are built, leaving the canvas cleared and empty.
  PrintTexts(picture20, GraphNoDataTexts(picture20, loc, names, hourVar));
}

}  // namespace pluvo
