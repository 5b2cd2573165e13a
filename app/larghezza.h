#pragma once

#include <cstddef>

// Returns the width of the lines that the program writes on the
// descriptor `uscita`: a terminal's own width there, or else the value of
// COLUMNS when it is a whole number of columns, or else 79, one less than
// a terminal's usual 80, so that no line reaches the last column.
[[nodiscard]] std::size_t larghezzaDelleRighe(int uscita);
