#pragma once
// Numbers shown through a pattern of digit placeholders: "0", "0.0", "0.00",
// "0.000", each optionally followed by literal blanks ("0.000 ", "0  ",
// "0.0   "). The value is taken to 15 significant digits first, then rounded
// to the pattern's decimals with a half going away from zero. The decimal
// symbol is always a point. A negative zero shows without its sign ("0.0");
// a negative value that rounds to zero keeps it ("-0.0").
#include <QString>
#include <string_view>

namespace pluvo {

QString FormatNumber(double value, std::string_view pattern);

}  // namespace pluvo
