#pragma once
// The colour scale of each monthly variable: the values at the two ends of
// the legend bar and the titles printed over the month name.
#include <QString>
#include <array>
#include <cstdint>

#include "app/core/name_lists.h"

namespace pluvo {

// The unit appended to a title.
enum class TitleUnit { None, DegC, Wm2 };

struct MapScale {
  double Minimum, Maximum;  // values at the bar's first and last column
  const char* Title;        // the single map, and an animation's January
  TitleUnit Unit;
  const char* FrameTitle;   // an animation's February to December
  TitleUnit FrameUnit;
};

// Indexed by the variable, which is also the number of its data file.
inline constexpr std::array<MapScale, 9> kMapScales{{
    {-50, 50, "Mean Minimum Temperature", TitleUnit::DegC, "Mean Minimum Temperature",
     TitleUnit::DegC},
    {-50, 50, "Mean Maximum Temperature", TitleUnit::DegC, "Mean Maximum Temperature",
     TitleUnit::DegC},
    {0, 100, "Mean Relative Humidity [%]", TitleUnit::None, "Mean Relative Humidity [%]",
     TitleUnit::None},
    {0, 500, "Precipitation [mm]", TitleUnit::None, "Precipitation [mm]", TitleUnit::None},
    {0, 10, "Wind Speed [m/s]", TitleUnit::None, "Wind Speed [m/s]", TitleUnit::None},
    {0, 100, "Relative Sunshine [%]", TitleUnit::None, "Sunshine", TitleUnit::None},
    {0, 260, "Global Irradiation", TitleUnit::None, "Solar Irradiation", TitleUnit::Wm2},
    {0, 190, "Beam Irradiation", TitleUnit::None, "Beam Irradiation", TitleUnit::None},
    {0, 120, "Diffuse Irradiation", TitleUnit::None, "Diffuse Irradiation", TitleUnit::None},
}};

inline bool IsMapVariable(int varIndex) { return varIndex >= 0 && varIndex <= 8; }

// The titles of variable 0 to 8 with their units; empty for any other.
QString MapTitle(int16_t varIndex, const NameLists& names);
QString FrameTitle(int16_t varIndex, const NameLists& names);

}  // namespace pluvo
