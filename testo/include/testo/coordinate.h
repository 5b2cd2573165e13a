#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace testo {

// Returns the pair of coordinates `x` and `y`, already written, as a
// textbook writes a point's: "(0.5, −2)" or, where the numbers have the
// decimal comma (testo/separatori.h), "(0,5; −2)". Every point that the
// program writes goes through here.
[[nodiscard]] std::string testoDellaCoppia(std::string_view x,
                                           std::string_view y);

// Returns the point (x, y) as testoDellaCoppia writes it, each number as
// testoDelNumero writes it with `cifre`.
[[nodiscard]] std::string testoDelleCoordinate(double x, double y,
                                               std::optional<int> cifre = {});

}  // namespace testo
