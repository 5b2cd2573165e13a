#pragma once

#include <gmpxx.h>

#include <vector>

#include "esercizio/punto.h"
#include "esercizio/radicale.h"
#include "esercizio/secondo_grado.h"

namespace esercizio {

// A tangent to the parabola through the point: y = m·x + q, touching the
// parabola at (x, y); and the fascio's equation with the parabola for its
// m, a·x² + perX·x + noto = 0, whose double solution is that x.
struct Tangente {
  Radicale m;
  Radicale q;
  Radicale x;
  Radicale y;
  Radicale perX;
  Radicale noto;
};

// A coefficient of the fascio's equation, linear in the slope m:
// perM·m + noto.
struct InM {
  mpq_class perM;
  mpq_class noto;
};

// The tangents to the parabola y = a·x² + b·x + c, a ≠ 0, from the point
// P(x₀, y₀). The line y − y₀ = m(x − x₀) put into the parabola's equation
// gives a·x² + (b − m)·x + c + m·x₀ − y₀ = 0, whose discriminant is 0
// where the line is tangent: m² − (2b + 4a·x₀)·m + b² − 4ac + 4a·y₀ = 0.
struct Tangenti {
  // The centre (x₀, y₀) of the fascio of lines: P itself, or, when P lies
  // on the parabola within the tolerance only, the parabola's point of P's
  // abscissa, where the tangent in P is.
  PuntoRazionale centro;
  bool entroLaTolleranza = false;
  // The fascio's line put into the parabola's equation, a·x² + B·x + C = 0,
  // with B = b − m and C = x₀·m + c − y₀.
  InM perX;
  InM noto;
  // That equation in m, with its solutions: two when P is outside the
  // parabola, one when P is on it, none when P is inside.
  SecondoGrado condizione;
  // The tangents, by increasing m.
  std::vector<Tangente> tangenti;
};

}  // namespace esercizio
