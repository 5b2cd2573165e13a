#pragma once

#include <gmpxx.h>

#include <vector>

#include "esercizio/radicale.h"

namespace esercizio {

// The coefficients of a·x² + b·x + c, as an equation has them.
struct Coefficienti {
  mpq_class a;
  mpq_class b;
  mpq_class c;
};

// The equation a·x² + b·x + c = 0 and its real solutions, exactly.
struct SecondoGrado {
  mpq_class a;
  mpq_class b;
  mpq_class c;
  // b² − 4ac, when a ≠ 0, and √Δ, when Δ ≥ 0 too.
  mpq_class delta;
  Radicale radiceDelDelta;
  // The real solutions, increasing, a double one once: (−b ± √Δ)/(2a), or
  // −c/b when a = 0.
  std::vector<Radicale> soluzioni;
  // True when every x is a solution: a = b = c = 0.
  bool indeterminata = false;
};

}  // namespace esercizio
