#pragma once

#include <gmpxx.h>

#include <optional>

#include "curves/retta.h"

// The residuals of the two membership tests in rational arithmetic, from
// the same doubles. Every finite double is a rational number, so these are
// exact where the doubles overflow. An infinite or NaN input has no
// rational value: then there is nothing.

// Returns (a·x + b·y) + c at the point, exactly.
[[nodiscard]] std::optional<mpq_class> residuoEsattoDellaRetta(Punto punto,
                                                               double a,
                                                               double b,
                                                               double c);

// Returns y − ((a·x² + b·x) + c) at the point, exactly.
[[nodiscard]] std::optional<mpq_class> scartoEsattoDallaParabola(Punto punto,
                                                                 double a,
                                                                 double b,
                                                                 double c);

// Returns (a·x + b·y) + c at the point (x, y) of rationals.
[[nodiscard]] mpq_class residuoEsattoDellaRetta(const mpq_class& x,
                                                const mpq_class& y,
                                                const mpq_class& a,
                                                const mpq_class& b,
                                                const mpq_class& c);

// Returns a·x² + b·x + c at the abscissa x, of rationals.
[[nodiscard]] mpq_class valoreEsattoDellaParabola(const mpq_class& x,
                                                  const mpq_class& a,
                                                  const mpq_class& b,
                                                  const mpq_class& c);

// Returns y − ((a·x² + b·x) + c) at the point (x, y) of rationals.
[[nodiscard]] mpq_class scartoEsattoDallaParabola(const mpq_class& x,
                                                  const mpq_class& y,
                                                  const mpq_class& a,
                                                  const mpq_class& b,
                                                  const mpq_class& c);

// Returns true if and only if |valore| < soglia, the double `soglia` taken
// exactly.
[[nodiscard]] bool minoreInModulo(const mpq_class& valore, double soglia);
