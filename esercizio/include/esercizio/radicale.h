#pragma once

#include <gmpxx.h>

namespace esercizio {

// A quadratic surd p + q·√d, exactly: p and q rational, d a positive
// integer. A rational value has q = 0 and d = 1.
struct Radicale {
  mpq_class p;
  mpq_class q;
  // Without any square factor p² for p < kSenzaQuadrati, and without a
  // square cofactor: square-free where `libero`.
  mpz_class d{1};
  // True when d is shown to be square-free, as it is for every d below
  // kSenzaQuadrati³.
  bool libero = true;
};

// Primes below this are divided out of a radicand as squares.
inline constexpr unsigned long kSenzaQuadrati = 1000;

// Returns true if and only if the surd is rational.
[[nodiscard]] bool eRazionale(const Radicale& valore);

// Returns the value, rounded to `bit` bits, with no cancellation on the
// way.
[[nodiscard]] mpf_class approssimato(const Radicale& valore, unsigned long bit);

// Returns the double nearest to the value.
[[nodiscard]] double doppio(const Radicale& valore);

// Returns the double nearest to `valore`.
[[nodiscard]] double doppio(const mpq_class& valore);

}  // namespace esercizio
