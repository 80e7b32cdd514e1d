#pragma once
// The year of one hourly variable as a colour matrix: 24 hour columns by 12
// month rows (December at the top), each cell in the colour of its value on
// colour strip 3, with title, hour and month labels, legend and signature.
#include <cstdint>

#include "app/core/name_lists.h"
#include "graphs/graph_texts.h"
#include "graphs/year_matrix.h"
#include "location/location.h"
#include "platform/canvas.h"

namespace pluvo {

// Draws the matrix of a built grid on the graph canvas (514 x 301 px inside
// its border), after removing its background picture and clearing it. The
// cell colours are read back from the legend copied from strip3 (the 313 x
// 14 px colour strip, its middle row 7). The location texts come from loc's
// selected location and elevation.
void DrawGraph2D(Canvas& picture20, const YearMatrix& grid, int16_t hourVar, const Canvas& strip3,
                 const Location& loc, const NameLists& names);

// Legend position (px) of the colour of v: 176 for RangeMin to 486 for
// RangeMax, a value outside the range taking the nearer end.
float LegendX(const YearMatrix& grid, float v);

// Value of tick i (0 to 9): RangeMin + i (RangeMax - RangeMin) / 9, so that
// tick 0 is RangeMin and tick 9 RangeMax exactly.
double TickValue2D(const YearMatrix& grid, int i);

// Every text of the drawing at its place: title, hour labels 1 to 23 and
// "   h", month labels "Dec" (top) to "Jan", signature, the ten tick labels.
// The canvas measures the texts.
GraphTexts Graph2DTexts(const Canvas& picture20, const YearMatrix& grid, int16_t hourVar,
                        const Location& loc, const NameLists& names);

}  // namespace pluvo
