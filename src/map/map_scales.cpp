/*
 * Joins a scale table title to its unit text from the name lists.
 */
#include "map/map_scales.h"

namespace pluvo {

namespace {

QString WithUnit(const char* title, TitleUnit unit, const NameLists& names) {
  QString s = QString::fromLatin1(title);
  if (unit == TitleUnit::DegC) s += names.UnitDegC;
  if (unit == TitleUnit::Wm2) s += names.UnitWm2;
  return s;
}

}  // namespace

QString MapTitle(int16_t varIndex, const NameLists& names) {
  // Checked before indexing, as 9 or -1 would fall outside the table.
  if (!IsMapVariable(varIndex)) return {};
  const MapScale& s = kMapScales[static_cast<size_t>(varIndex)];
  return WithUnit(s.Title, s.Unit, names);
}

QString FrameTitle(int16_t varIndex, const NameLists& names) {
  if (!IsMapVariable(varIndex)) return {};
  const MapScale& s = kMapScales[static_cast<size_t>(varIndex)];
  // Variable 6 gets a unit here but none in MapTitle.
  return WithUnit(s.FrameTitle, s.FrameUnit, names);
}

}  // namespace pluvo
