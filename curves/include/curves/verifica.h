#pragma once

#include "curves/retta.h"

// What one check is about: the point and the three coefficients as they
// were read, and whether the point lies on the line and on the parabola.
struct Verifica {
  Punto punto{0.0, 0.0};
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
  bool sullaRetta = false;
  bool sullaParabola = false;
};
