#pragma once
// Strict number parsing for the text sources: the whole field must be a
// number.
#include <optional>
#include <string_view>

namespace pluvo::datagen {

std::optional<double> ParseNumber(std::string_view text);

}  // namespace pluvo::datagen
