#pragma once

#include <gmpxx.h>

#include "curves/retta.h"

// A point of the parabola nearest to a point, and its distance, to
// kBitDelleRadici bits.
struct PiuVicino {
  mpf_class x;
  mpf_class y;
  mpf_class distanza;
};

// Returns the point of the parabola y = a·x² + b·x + c, a ≠ 0, nearest to
// `punto` about the abscissa `inizio`, found in doubles: refined by
// Newton's method where P − N is normal to the curve, so that its digits
// are right where the doubles lose them to a small distance.
[[nodiscard]] PiuVicino affinaIlPiuVicino(Punto punto, const mpq_class& a,
                                          const mpq_class& b,
                                          const mpq_class& c, double inizio);
