#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace testo {

// Returns `testo` with each line wider than `colonne` characters broken,
// as a terminal of that width shows it best. Prose breaks at the last
// space between two words that fits: never inside parentheses, nor beside
// a sign of relation or of operation, so that a point's coordinates, a name
// and its value, and a formula such as "ax² + bx + c" stay together. A
// formula wider than the line, and a line that starts with spaces, a
// formula set apart, break before a sign of relation or a + or − outside
// parentheses, the formula's next line indented by two more spaces. A
// number never breaks: what cannot break stays whole, even wider than the
// line.
[[nodiscard]] std::string vaiACapo(std::string_view testo, std::size_t colonne);

}  // namespace testo
