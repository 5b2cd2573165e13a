#pragma once

#include <gmpxx.h>

#include <vector>

#include "esercizio/radicale.h"

namespace esercizio {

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

// Returns the real solutions of a·x² + b·x + c = 0, of any degree.
[[nodiscard]] SecondoGrado risolvi(const mpq_class& a, const mpq_class& b,
                                   const mpq_class& c);

// The least common denominator up to which an equation's coefficients are
// made integers.
inline constexpr unsigned long kDenominatorePiccolo = 1000;

// Returns the solutions of a·x² + b·x + c = 0 after multiplying it, as a
// textbook does, by the number that makes its first coefficient that is
// not 0 positive and, when their least common denominator is at most
// kDenominatorePiccolo, its coefficients integers with no common factor.
[[nodiscard]] SecondoGrado risolviSemplificata(const mpq_class& a,
                                               const mpq_class& b,
                                               const mpq_class& c);

}  // namespace esercizio
