#pragma once
// What the graph canvas shows for a selected location without data.
#include <cstdint>

#include "app/core/name_lists.h"
#include "graphs/graph_texts.h"
#include "location/location.h"
#include "platform/canvas.h"

namespace pluvo {

// Removes the background, clears and prints the header of the 3D graph
// without its elevation line (the elevation held is that of another cell)
// and "No Data" centred where the graph would stand. A negative hourVar
// means the first variable; above 7 is std::out_of_range.
void DrawGraphNoData(Canvas& picture20, const Location& loc, const NameLists& names, int16_t hourVar);

// The texts DrawGraphNoData prints, at their places; the canvas measures them.
GraphTexts GraphNoDataTexts(const Canvas& picture20, const Location& loc, const NameLists& names,
                            int16_t hourVar);

}  // namespace pluvo
