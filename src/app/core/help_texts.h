#pragma once
// The texts of the three help message boxes and their titles.
#include <QString>

namespace pluvo {

QString AboutTitle();
QString AboutText();
QString CalculationsTitle();
QString CalculationsText();
QString ReferencesTitle();
QString ReferencesText();

}  // namespace pluvo
