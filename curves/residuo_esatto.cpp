#include "curves/residuo_esatto.h"

#include "curves/finiti.h"

// Each finite double converts to mpq_class exactly, and sums and products
// of rationals are exact: nothing rounds, nothing overflows.

std::optional<mpq_class> residuoEsattoDellaRetta(Punto punto, double a,
                                                 double b, double c) {
  if (!finiti({punto.x, punto.y, a, b, c})) {
    return std::nullopt;
  }
  return residuoEsattoDellaRetta(mpq_class(punto.x), mpq_class(punto.y),
                                 mpq_class(a), mpq_class(b), mpq_class(c));
}

std::optional<mpq_class> scartoEsattoDallaParabola(Punto punto, double a,
                                                   double b, double c) {
  if (!finiti({punto.x, punto.y, a, b, c})) {
    return std::nullopt;
  }
  return scartoEsattoDallaParabola(mpq_class(punto.x), mpq_class(punto.y),
                                   mpq_class(a), mpq_class(b), mpq_class(c));
}

mpq_class residuoEsattoDellaRetta(const mpq_class& x, const mpq_class& y,
                                  const mpq_class& a, const mpq_class& b,
                                  const mpq_class& c) {
  return a * x + b * y + c;
}

mpq_class valoreEsattoDellaParabola(const mpq_class& x, const mpq_class& a,
                                    const mpq_class& b, const mpq_class& c) {
  return (a * x + b) * x + c;
}

mpq_class scartoEsattoDallaParabola(const mpq_class& x, const mpq_class& y,
                                    const mpq_class& a, const mpq_class& b,
                                    const mpq_class& c) {
  return y - valoreEsattoDellaParabola(x, a, b, c);
}

bool minoreInModulo(const mpq_class& valore, double soglia) {
  // Strict: a value whose modulus equals `soglia` is out. `soglia` must be finite to be converted.
  return cmp(abs(valore), mpq_class(soglia)) < 0;
}
