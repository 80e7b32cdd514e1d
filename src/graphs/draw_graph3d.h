#pragma once
// The year of one hourly variable as 288 grey bars in an oblique projection:
// months from left to right along the front, hours from the front (1) to
// the back (24), with a header, a vertical scale, month initials and hour
// labels.
#include <cstdint>

#include "app/core/name_lists.h"
#include "graphs/graph_texts.h"
#include "graphs/year_matrix.h"
#include "location/location.h"
#include "platform/canvas.h"

namespace pluvo {

// Draws the bars of a built grid on the graph canvas (514 x 301 px inside
// its border), which the caller has cleared. The location texts come from
// loc's selected location and elevation.
void DrawGraph3D(Canvas& picture20, const YearMatrix& grid, int16_t hourVar, const Location& loc,
                 const NameLists& names);

// Projection (px): the back left corner of the top face of the bar of month
// m (1 to 12) and hour h (0 to 24) is at x BarX(m, h); its foot at the back
// at y BarBase(h).
inline constexpr int BarX(int m, int h) { return 26 + 20 * m + 8 * h; }
inline constexpr int BarBase(int h) { return 275 - 6 * h; }
inline constexpr float kFullBarHeight = 120.0f;

// Height (px) of the bar of value v: 0 at RangeMin, 120 at RangeMax.
float BarHeight(const YearMatrix& grid, float v);

// Value of scale tick j (0 top to 10 foot): RangeMax - j (RangeMax -
// RangeMin) / 10, so that the foot is RangeMin exactly.
double ScaleValue3D(const YearMatrix& grid, int j);

// Every text of the drawing at its place: the five header lines, the scale
// labels of ticks 0, 2, ..., 10, the month initials and the hour labels
// 3h to 24h. The canvas measures the texts.
GraphTexts Graph3DTexts(const Canvas& picture20, const YearMatrix& grid, int16_t hourVar,
                        const Location& loc, const NameLists& names);

}  // namespace pluvo
