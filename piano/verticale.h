#pragma once

#include <optional>

#include "piano/punto.h"

namespace piano {

// Returns the point (x, a·x² + b·x + c) of the parabola straight above or
// below `punto`, on the same vertical; nothing when its ordinate overflows.
[[nodiscard]] std::optional<Punto> sullaVerticale(Punto punto, double a,
                                                  double b, double c);

}  // namespace piano
