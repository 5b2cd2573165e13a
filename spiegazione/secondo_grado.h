#pragma once

#include <gmpxx.h>

#include <vector>

// The precision, in bits, of a root that is not rational. Far beyond a
// double, so that the digits shown are right however the coefficients
// cancel on the way.
constexpr mp_bitcnt_t kBitDelleRadici = 4096;

// The discriminant and the real roots of a·x² + b·x + c = 0, a ≠ 0.
struct SecondoGrado {
  mpq_class delta;
  // The roots, increasing and a double root once, when Δ ≥ 0 is the square
  // of a rational.
  std::vector<mpq_class> razionali;
  // Otherwise, for Δ > 0, the two roots, increasing, to kBitDelleRadici
  // bits.
  std::vector<mpf_class> irrazionali;
};

// Returns the discriminant b² − 4ac and the real roots of a·x² + b·x + c = 0,
// for a ≠ 0.
[[nodiscard]] SecondoGrado risolvi(const mpq_class& a, const mpq_class& b,
                                   const mpq_class& c);
