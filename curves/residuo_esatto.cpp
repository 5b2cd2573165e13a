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
  if (!finiti({a, b, c, punto.x, punto.y})) {
    return std::nullopt;
  }
  return mpq_class(mpq_class(a) * mpq_class(punto.x) +
                   mpq_class(b) * mpq_class(punto.y) + mpq_class(c));
}

std::optional<mpq_class> scartoEsattoDallaParabola(double a, double b, double c,
                                                   Punto punto) {
  if (!finiti({a, b, c, punto.x, punto.y})) {
    return std::nullopt;
  }
  const mpq_class x(punto.x);
  return mpq_class(mpq_class(punto.y) -
                   (mpq_class(a) * x * x + mpq_class(b) * x + mpq_class(c)));
}

bool minoreInModulo(const mpq_class& valore, double soglia) {
  return cmp(abs(valore), mpq_class(soglia)) < 0;
}
