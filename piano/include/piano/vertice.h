#pragma once

#include <optional>

#include "piano/punto.h"

namespace piano {

// Returns the vertex (−b/(2a), c − b²/(4a)) of the parabola
// y = a·x² + b·x + c; nothing when a = 0 or a coordinate overflows.
[[nodiscard]] std::optional<Punto> vertice(double a, double b, double c);

}  // namespace piano
