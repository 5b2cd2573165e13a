#pragma once

#include <gmpxx.h>

#include <vector>

#include "esercizio/reale.h"

namespace esercizio {

// The points of a curve nearest to a point, and their distance.
struct PiuVicini {
  // One, or two symmetric about the axis, by increasing x.
  std::vector<PuntoReale> punti;
  Reale distanza;
};

// Returns the points of the parabola y = a·x² + b·x + c, a ≠ 0, nearest to
// (x, y). They are exact where they are rational, or on the axis, and
// otherwise a root of a cubic found by MPFR to as many bits as make the
// digits of every coordinate and of the distance right.
[[nodiscard]] PiuVicini piuViciniDellaParabola(const mpq_class& x,
                                               const mpq_class& y,
                                               const mpq_class& a,
                                               const mpq_class& b,
                                               const mpq_class& c);

}  // namespace esercizio
