#pragma once

#include <optional>
#include <vector>

#include "piano/punto.h"

namespace piano {

// Returns the points of the parabola y = a·x² + b·x + c nearest to `punto`,
// by increasing x: one, or two symmetric about the axis when `punto` lies
// on the axis beyond the centre of curvature of the vertex. With a = 0 it
// is the foot of the perpendicular to the line y = b·x + c. Nothing when a
// number on the way overflows a double.
[[nodiscard]] std::vector<Punto> puntiPiuViciniDellaParabola(Punto punto,
                                                             double a, double b,
                                                             double c);

}  // namespace piano
