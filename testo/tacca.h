#pragma once

#include <string>

namespace testo {

// Returns the label of a grid line at `valore`, the lines being `passo`
// apart, with just the digits that tell neighbouring lines apart: "−2",
// "0.5", "1.2·10⁶".
[[nodiscard]] std::string testoDellaTacca(double valore, double passo);

}  // namespace testo
