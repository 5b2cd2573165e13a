#pragma once

#include <optional>
#include <string>

namespace testo {

// Returns the point (x, y) as a textbook writes its coordinates, "(0.5, −2)",
// each number as testoDelNumero writes it with `cifre`.
[[nodiscard]] std::string testoDelleCoordinate(double x, double y,
                                               std::optional<int> cifre = {});

}  // namespace testo
