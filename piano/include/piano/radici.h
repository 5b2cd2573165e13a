#pragma once

#include <vector>

namespace piano {

// The real solutions of an equation a·x² + b·x + c = 0.
struct Radici {
  // The solutions that a double holds, increasing; a double root once.
  std::vector<double> valori;
  // True when every x is a solution: a = b = c = 0.
  bool indeterminata = false;
  // True when a real solution lies beyond the range of a double, and so is
  // not among `valori`.
  bool fuoriScala = false;
};

// Returns the real roots of a·x² + b·x + c = 0, the abscissas where the
// parabola y = a·x² + b·x + c meets the x axis; with a = 0, of b·x + c = 0.
[[nodiscard]] Radici radici(double a, double b, double c);

// Returns the real roots of a·x² + b·x + c = 0, a ≠ 0, whose discriminant
// has the sign `segnoDelDelta` (−1, 0 or 1): that of the exact equation
// that these coefficients round.
[[nodiscard]] Radici radici(double a, double b, double c, int segnoDelDelta);

}  // namespace piano
