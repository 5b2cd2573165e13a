#pragma once

#include "curves/retta.h"

// The residuals of the two membership tests in doubles, rounded after
// every operation in the written order, as the tests compute them.

// Returns (a·x + b·y) + c at the point.
[[nodiscard]] double residuoDellaRetta(Punto punto, double a, double b,
                                       double c);

// Returns y − ((a·x² + b·x) + c) at the point, x² as x·x.
[[nodiscard]] double scartoDallaParabola(Punto punto, double a, double b,
                                         double c);
