#pragma once

#include <cstddef>

namespace app {

// The widest line the program writes of its own where nothing tells
// another width: one less than a terminal's usual 80 columns, so that none
// reaches the last.
constexpr std::size_t kColonne = 79;

// Returns the width of the lines that the program writes on the
// descriptor `uscita`: a terminal's own width there, or else the value of
// COLUMNS when it is a whole number of columns, or else kColonne.
[[nodiscard]] std::size_t larghezzaDelleRighe(int uscita);

}  // namespace app
