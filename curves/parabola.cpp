#include "curves/parabola.h"

#include <cmath>

bool Parabola::contiene(Punto punto) const {
  const double q = std::pow(punto.x, 2.0);
  // Added in the formula's order, (a·x² + b·x) + c. With a = 0 and an x²
  // that overflows, 0·∞ is NaN and the point is out, whatever y is.
  const double f = (a * q + b * punto.x) + c;
  // The deviation is measured along the y axis, not as the distance from
  // the curve.
  const double v = punto.y - f;
  return std::fabs(v) < tolleranza;
}
