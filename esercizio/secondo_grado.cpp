#include "esercizio/secondo_grado.h"

namespace esercizio {

SecondoGrado risolvi(const mpq_class& a, const mpq_class& b,
                     const mpq_class& c) {
  SecondoGrado equazione{a, b, c, 0, {}, false};
  if (sgn(a) == 0) {
    if (sgn(b) != 0) {
      equazione.soluzioni = {razionale(-c / b)};
    } else {
      equazione.indeterminata = sgn(c) == 0;
    }
    return equazione;
  }
  equazione.delta = b * b - 4 * a * c;
  const int segnoDelDelta = sgn(equazione.delta);
  const mpq_class centro = -b / (2 * a);
  if (segnoDelDelta == 0) {
    equazione.soluzioni = {razionale(centro)};
  } else if (segnoDelDelta > 0) {
    // ±√Δ/(2a): the smaller first, whatever the sign of a.
    const mpq_class meta = abs(1 / (2 * a));
    equazione.soluzioni = {radicale(centro, -meta, equazione.delta),
                           radicale(centro, meta, equazione.delta)};
  }
  return equazione;
}

}  // namespace esercizio
