#pragma once
// The constant names, units and legend captions that several panels show
// and the clipboard texts copy.
#include <QString>
#include <QStringList>
#include <array>

namespace pluvo {

struct NameLists {
  std::array<QString, 10> VarName;     // index = data-file number; 9 = "Elevation"
  std::array<QString, 13> MonthName;   // 0 = "Animation", 1..12 = "January".."December"
  std::array<QString, 8> HourVarName;  // DBT, RH, VP, IRG, IRD, IRB, ILG, ILD with units
  QString UnitDegC;                    // " [°C]"
  QString UnitWm2;                     // " [W/m²]"
  // Legend captions of the monthly panel (Label15) and the hourly panel (Label27).
  std::array<QString, 9> MonthlyLegend;
  std::array<QString, 5> HourlyLegend;
  // Items of the three choosers: one blank and a name each.
  QStringList Combo1Items, Combo2Items, Combo3Items;
};

// Fills every list in the order the start-up needs.
void FillNameLists(NameLists& names);

}  // namespace pluvo
