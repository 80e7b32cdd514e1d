/*
 * Prints laid-out texts in list order, later ones over earlier ones.
 */
#include "graphs/graph_texts.h"

namespace pluvo {

void PrintTexts(Canvas& picture, const GraphTexts& texts) {
  for (const GraphText& t : texts) picture.Print(t.X, t.Y, t.Text);
}

}  // namespace pluvo
