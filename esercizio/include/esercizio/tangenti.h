#pragma once

#include <gmpxx.h>

#include <vector>

#include "esercizio/radicale.h"
#include "esercizio/secondo_grado.h"

namespace esercizio {

// A tangent to the parabola through the point: y = m·x + q, touching the
// parabola at (x, y).
struct Tangente {
  Radicale m;
  Radicale q;
  Radicale x;
  Radicale y;
};

// The tangents to the parabola y = a·x² + b·x + c, a ≠ 0, from the point
// P(x₀, y₀). The line y − y₀ = m(x − x₀) put into the parabola's equation
// gives a·x² + (b − m)·x + c + m·x₀ − y₀ = 0, whose discriminant is 0
// where the line is tangent: m² − (2b + 4a·x₀)·m + b² − 4ac + 4a·y₀ = 0.
struct Tangenti {
  // That equation in m, with its solutions: two when P is outside the
  // parabola, one when P is on it, none when P is inside.
  SecondoGrado condizione;
  // The tangents, by increasing m.
  std::vector<Tangente> tangenti;
};

}  // namespace esercizio
