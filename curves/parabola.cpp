#include "curves/parabola.h"

#include <cmath>

bool Parabola::contiene(Punto punto) const {
  const double q = std::pow(punto.x, 2.0);
  const double f = (a * q + b * punto.x) + c;
  const double v = punto.y - f;
  return std::fabs(v) < tolleranza;
}
