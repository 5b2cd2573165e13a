#pragma once

#include <optional>
#include <vector>

#include "piano/punto.h"

namespace piano {

// The points a textbook marks on the line a·x + b·y + c = 0 and the
// parabola y = a·x² + b·x + c of the same three coefficients.
struct PuntiNotevoli {
  // The parabola's vertex, when a ≠ 0 and it fits in doubles.
  std::optional<Punto> vertice;
  // The common points of the two curves, by increasing x; none when they
  // coincide, since then every point of the line is one.
  std::vector<Punto> intersezioni;
  // Where the parabola meets the x axis, by increasing x; none when it is
  // the axis itself.
  std::vector<Punto> radici;
};

// Returns the notable points of the two curves of a, b and c that doubles
// hold.
[[nodiscard]] PuntiNotevoli puntiNotevoli(double a, double b, double c);

}  // namespace piano
