#include "curves/residuo.h"

#include <cmath>

double residuoDellaRetta(double a, double b, double c, Punto punto) {
  return (a * punto.x + b * punto.y) + c;
}

double scartoDallaParabola(double a, double b, double c, Punto punto) {
  const double q = std::pow(punto.x, 2.0);
  const double f = (a * q + b * punto.x) + c;
  return punto.y - f;
}
