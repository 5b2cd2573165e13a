#pragma once

#include <vector>

#include "piano/punto.h"

namespace piano {

// The common points of a line and a parabola.
struct Intersezioni {
  // The common points that doubles hold, by increasing x.
  std::vector<Punto> punti;
  // True when the parabola, with p = 0, is the line itself.
  bool coincidenti = false;
  // True when a common point lies beyond the range of a double, and so is
  // not among `punti`.
  bool fuoriScala = false;
};

// Returns the common points of the line a·x + b·y + c = 0 and the parabola
// y = p·x² + q·x + r: none when a = b = 0, since there is no line.
[[nodiscard]] Intersezioni intersezioni(double a, double b, double c, double p,
                                        double q, double r);

}  // namespace piano
