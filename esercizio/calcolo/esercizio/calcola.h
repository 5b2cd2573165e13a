#pragma once

#include <gmpxx.h>

#include "esercizio/calcoli.h"
#include "esercizio/dati.h"
#include "esercizio/piu_vicino.h"
#include "esercizio/tangenti.h"

// What the exercise's values are computed with: no printer sees these, only
// the record that they fill.
namespace esercizio {

// Returns what the line of `dati` gives.
[[nodiscard]] DellaRetta dellaRetta(const Dati& dati);

// Returns the distance of the point of `dati` from its line, as dellaRetta
// does, and nothing else of it; `residuo` is a·x + b·y + c there, and a and
// b are not both 0.
[[nodiscard]] Radicale distanzaDallaRetta(const Dati& dati,
                                          const mpq_class& residuo);

// Returns the vertex (−b/2a, c − b²/4a) of the parabola y = a·x² + b·x + c,
// a ≠ 0.
[[nodiscard]] PuntoRazionale verticeDellaParabola(const mpq_class& a,
                                                  const mpq_class& b,
                                                  const mpq_class& c);

// Returns what the parabola of `dati` gives, but its nearest points.
[[nodiscard]] DellaParabola dellaParabola(const Dati& dati);

// Returns the points of the parabola of `dati` nearest to its point, and
// their distance; with a = 0, the foot of the perpendicular to the line
// y = b·x + c.
[[nodiscard]] PiuVicini piuVicini(const Dati& dati);

// Returns the system of the line and the parabola of `dati`.
[[nodiscard]] DelSistema delSistema(const Dati& dati);

// Returns every value of `dati`.
[[nodiscard]] Calcoli calcola(const Dati& dati);

// Returns the tangents from the point of `dati` to its parabola, a ≠ 0;
// `scarto` is y − (a·x² + b·x + c) at the point, as dellaParabola finds it.
[[nodiscard]] Tangenti tangentiDa(const Dati& dati, const mpq_class& scarto);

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
