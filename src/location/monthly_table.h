#pragma once
// The captions of the monthly means panel: the three header captions and the
// 9 columns x 12 months of table cells, exactly as the panel shows them.
#include <QString>
#include <array>

namespace pluvo {

struct MonthlyTable {
  QString LatCaption;   // Label17(0)
  QString LonCaption;   // Label17(1)
  QString ElevCaption;  // Label17(2)
  // Cells[n][m]: column n = data file 0 to 8, month m = 1 to 12 (element 0 unused).
  std::array<std::array<QString, 13>, 9> Cells;
};

}  // namespace pluvo
