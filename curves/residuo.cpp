#include "curves/residuo.h"

double residuoDellaRetta(Punto punto, double a, double b, double c) {
  return (a * punto.x + b * punto.y) + c;
}

double scartoDallaParabola(Punto punto, double a, double b, double c) {
  // x·x, not pow(x, 2.0): an optimising compiler turns that call into this
  // product, but unoptimised it calls the library's pow, which misses the
  // correctly rounded square by one unit in the last place for a few
  // doubles, and a Debug build would then disagree with a Release one at
  // the tolerance's edge.
  const double q = punto.x * punto.x;
  const double f = (a * q + b * punto.x) + c;
  return punto.y - f;
}
