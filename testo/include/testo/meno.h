#pragma once

#include <string_view>

namespace testo {

// The minus sign of every number and formula that the program writes,
// U+2212, as wide as the plus sign, where a hyphen would be too short.
inline constexpr std::string_view kMeno = "\u2212";

}  // namespace testo
