#pragma once

#include <cstddef>

// The widest line the program writes of its own: one less than a
// terminal's usual 80 columns, so that none reaches the last.
constexpr std::size_t kColonne = 79;
