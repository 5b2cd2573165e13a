/*
 * Computes the two residuals without rounding, for points where doubles overflow, as
 * Parabola::contiene needs. The overloads on doubles refuse input that is not finite, convert the
 * rest and hand it to the rational overloads; minoreInModulo then compares the result with the
 * tolerance.
 */
#include "curves/residuo_esatto.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

// Each finite double converts to mpq_class exactly, and sums and products
// of rationals are exact: nothing rounds, nothing overflows.

namespace {

bool finiti(std::initializer_list<double> valori) {
  return std::all_of(valori.begin(), valori.end(),
                     [](double valore) { return std::isfinite(valore); });
}

}  // namespace

std::optional<mpq_class> residuoEsattoDellaRetta(double a, double b, double c,
                                                 Punto punto) {
  // Checked before any conversion, since a rational cannot hold an infinity or NaN.
  if (!finiti({a, b, c, punto.x, punto.y})) {
    return std::nullopt;
  }
  // The mpq_class arguments pick the rational overload, so this is no recursion.
  return residuoEsattoDellaRetta(mpq_class(a), mpq_class(b), mpq_class(c),
                                 mpq_class(punto.x), mpq_class(punto.y));
}

std::optional<mpq_class> scartoEsattoDallaParabola(double a, double b, double c,
                                                   Punto punto) {
  if (!finiti({a, b, c, punto.x, punto.y})) {
    return std::nullopt;
  }
  return scartoEsattoDallaParabola(mpq_class(a), mpq_class(b), mpq_class(c),
                                   mpq_class(punto.x), mpq_class(punto.y));
}

mpq_class residuoEsattoDellaRetta(const mpq_class& a, const mpq_class& b,
                                  const mpq_class& c, const mpq_class& x,
                                  const mpq_class& y) {
  return a * x + b * y + c;
}

mpq_class scartoEsattoDallaParabola(const mpq_class& a, const mpq_class& b,
                                    const mpq_class& c, const mpq_class& x,
                                    const mpq_class& y) {
  // With a = 1, b = -1e200, c = 0 and the point (1e200, 0), doubles give ∞ − ∞, a NaN; here the
  // two products cancel and the result is 0.
  return y - (a * x * x + b * x + c);
}

bool minoreInModulo(const mpq_class& valore, double soglia) {
  // Strict: a value whose modulus equals `soglia` is out. `soglia` must be finite to be converted.
  return cmp(abs(valore), mpq_class(soglia)) < 0;
}
