#pragma once

#include <gmpxx.h>

namespace esercizio {

// A typed number longer than this many significant digits, or whose value
// lies beyond 10^±kEsponenteMassimo, is taken at the value of its double,
// so that no input can make the arithmetic grow without bound.
inline constexpr int kCifreMassime = 50;
inline constexpr long kEsponenteMassimo = 1000;

// Returns 10ⁿ.
[[nodiscard]] mpz_class potenzaDiDieci(unsigned long n);

}  // namespace esercizio
