#pragma once
// The texts of a graph drawing, laid out before they are printed so that the
// layout can be checked without reading font pixels.
#include <QString>
#include <vector>

#include "platform/canvas.h"

namespace pluvo {

struct GraphText {
  float X = 0, Y = 0;  // top left corner, twips
  QString Text;
};
using GraphTexts = std::vector<GraphText>;

// Prints every text in the canvas's drawing colour and default font.
void PrintTexts(Canvas& picture, const GraphTexts& texts);

}  // namespace pluvo
