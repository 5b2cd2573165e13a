#pragma once

#include <optional>

#include "piano/punto.h"

namespace piano {

// Returns the foot of the perpendicular from `punto` to the line
// a·x + b·y + c = 0, its point nearest to `punto`; nothing when a = b = 0
// (there is no line) or a coordinate overflows.
[[nodiscard]] std::optional<Punto> piedeDellaPerpendicolare(Punto punto,
                                                            double a, double b,
                                                            double c);

}  // namespace piano
