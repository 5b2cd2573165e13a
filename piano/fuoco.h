#pragma once

#include <optional>

#include "piano/punto.h"

namespace piano {

// Returns the focus (−b/(2a), c − (b² − 1)/(4a)) of the parabola
// y = a·x² + b·x + c; nothing when a = 0 or a coordinate overflows.
[[nodiscard]] std::optional<Punto> fuoco(double a, double b, double c);

// Returns k of the directrix y = k, k = c − (b² + 1)/(4a), of the parabola
// y = a·x² + b·x + c; nothing when a = 0 or k overflows.
[[nodiscard]] std::optional<double> direttrice(double a, double b, double c);

}  // namespace piano
