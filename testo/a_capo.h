#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace testo {

// Returns `testo` with each line wider than `colonne` characters broken at
// the last space that fits, as a terminal of that width shows it best. A
// space inside parentheses or beside a sign of relation never breaks, so
// that a point's coordinates, and a name and its value, stay together; a
// line that starts with a space, a formula set apart, is left whole, and so
// is a word wider than the line.
[[nodiscard]] std::string vaiACapo(std::string_view testo, std::size_t colonne);

}  // namespace testo
