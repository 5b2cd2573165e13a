#pragma once

#include <optional>

#include "curves/retta.h"
#include "scene.h"

namespace plot {

// The distances that the pictures' checks measure against, as the exact
// library has them, or nothing when no double holds them.

// Returns the distance of `punto` from the line a·x + b·y + c = 0, or
// nothing when a and b are both 0.
[[nodiscard]] std::optional<double> distanceFromLine(Punto punto, double a,
                                                     double b, double c);

// Returns the distance of `punto` from the parabola y = a·x² + b·x + c.
[[nodiscard]] std::optional<double> distanceFromParabola(Punto punto, double a,
                                                         double b, double c);

// Returns the distance of the point of `scena` from its line, or nothing
// when there is no line.
[[nodiscard]] std::optional<double> dallaRetta(const Scena& scena);

// Returns the distance of the point of `scena` from its parabola.
[[nodiscard]] std::optional<double> dallaParabola(const Scena& scena);

}  // namespace plot
