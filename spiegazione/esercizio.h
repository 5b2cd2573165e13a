#pragma once

#include "curves/retta.h"

// What the working explains: the point and the three coefficients as they
// were read, and the verdicts that the dialogue gave.
struct Esercizio {
  Punto punto{0.0, 0.0};
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
  bool sullaRetta = false;
  bool sullaParabola = false;
};
