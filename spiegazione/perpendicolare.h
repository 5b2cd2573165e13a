#pragma once

#include <gmpxx.h>

#include "curves/retta.h"
#include "testo/razionale.h"

// Returns |r| / √(a² + b²), the distance from the line a·x + b·y + c = 0 of
// a point whose residual there is r, with a and b not both 0: exact when
// it is rational, and otherwise to kCifreCalcolate digits.
[[nodiscard]] TestoDelValore distanzaDallaRetta(const mpq_class& residuo,
                                                const mpq_class& a,
                                                const mpq_class& b);

// The foot of a perpendicular, exactly.
struct Piede {
  mpq_class x;
  mpq_class y;
};

// Returns the foot of the perpendicular from `punto` to the line
// a·x + b·y + c = 0, where its residual is r: punto − r/(a² + b²)·(a, b).
[[nodiscard]] Piede piedeDellaPerpendicolare(Punto punto,
                                             const mpq_class& residuo,
                                             const mpq_class& a,
                                             const mpq_class& b);
