/*
 * Finds a point's distance from a line and the foot of its perpendicular from a residual that the
 * caller supplies, staying in exact rationals unless the distance needs an irrational root.
 */
#include "spiegazione/perpendicolare.h"

#include <optional>

#include "spiegazione/radice_razionale.h"
#include "spiegazione/secondo_grado.h"
#include "spiegazione/valore.h"
#include "testo/reale.h"

TestoDelValore distanzaDallaRetta(const mpq_class& residuo, const mpq_class& a,
                                  const mpq_class& b) {
  const mpq_class normaQuadra = a * a + b * b;
  const std::optional<mpq_class> norma = radiceRazionale(normaQuadra);
  if (norma || sgn(residuo) == 0) {
    // Rational, or 0 whatever the root.
    return testoDelRazionale(abs(residuo) / norma.value_or(1));
  }
  // The precision is given at each step, because a plain mpf_class would take GMP's default one.
  const mpf_class distanza(mpf_class(abs(residuo), kBitDelleRadici) /
                               sqrt(mpf_class(normaQuadra, kBitDelleRadici)),
                           kBitDelleRadici);
  return testoDelReale(distanza, kCifreCalcolate);
}

Piede piedeDellaPerpendicolare(Punto punto, const mpq_class& residuo,
                               const mpq_class& a, const mpq_class& b) {
  // The divisor is zero if a and b both are, so callers must rule that out. For 3x + 4y − 25 = 0
  // and the origin, the residual is −25, the step −25/25 = −1 and the foot (3, 4).
  const mpq_class passo = residuo / (a * a + b * b);
  return {mpq_class(punto.x) - passo * a, mpq_class(punto.y) - passo * b};
}
