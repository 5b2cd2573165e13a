#include "esercizio/secondo_grado.h"

#include <cassert>
#include <initializer_list>

#include "esercizio/aritmetica.h"
#include "esercizio/equazioni.h"

namespace esercizio {

SecondoGrado risolvi(const mpq_class& a, const mpq_class& b,
                     const mpq_class& c) {
  SecondoGrado equazione{a, b, c, 0, {}, {}, false};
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
  if (segnoDelDelta >= 0) {
    equazione.radiceDelDelta = radicale(0, 1, equazione.delta);
  }
  const mpq_class centro = -b / (2 * a);
  if (segnoDelDelta == 0) {
    equazione.soluzioni = {razionale(centro)};
  } else if (segnoDelDelta > 0) {
    // ±√Δ/(2a): the smaller first, whatever the sign of a. From √Δ as
    // simplified once, not again for each; moved in, not copied as from a
    // braced list.
    const mpq_class meta = abs(1 / (2 * a));
    equazione.soluzioni.reserve(2);
    equazione.soluzioni.push_back(
        affine(-meta, equazione.radiceDelDelta, centro));
    equazione.soluzioni.push_back(
        affine(meta, equazione.radiceDelDelta, centro));
  }
  return equazione;
}

mpq_class fattoreSemplificante(const Coefficienti& equazione) {
  const mpq_class& a = equazione.a;
  const mpq_class& b = equazione.b;
  const mpq_class& c = equazione.c;
  const mpq_class& primo = sgn(a) != 0 ? a : sgn(b) != 0 ? b : c;
  mpq_class fattore = sgn(primo) < 0 ? -1 : 1;
  mpz_class denominatore;
  mpz_lcm(denominatore.get_mpz_t(), a.get_den_mpz_t(), b.get_den_mpz_t());
  mpz_lcm(denominatore.get_mpz_t(), denominatore.get_mpz_t(),
          c.get_den_mpz_t());
  if (sgn(primo) != 0 && denominatore <= kDenominatorePiccolo) {
    mpz_class comune;
    for (const mpq_class* coefficiente : {&a, &b, &c}) {
      const mpz_class intero =
          coefficiente->get_num() * (denominatore / coefficiente->get_den());
      mpz_gcd(comune.get_mpz_t(), comune.get_mpz_t(), intero.get_mpz_t());
    }
    fattore *= mpq_class(denominatore, comune);
    fattore.canonicalize();
  }
  return fattore;
}

SecondoGrado risolviSemplificata(const Coefficienti& equazione) {
  return risolviSemplificata(equazione, fattoreSemplificante(equazione));
}

SecondoGrado risolviSemplificata(const Coefficienti& equazione,
                                 const mpq_class& fattore) {
  assert(fattore == fattoreSemplificante(equazione));
  return risolvi(fattore * equazione.a, fattore * equazione.b,
                 fattore * equazione.c);
}

SecondoGrado risolviSemplificata(const mpq_class& a, const mpq_class& b,
                                 const mpq_class& c) {
  return risolviSemplificata(Coefficienti{a, b, c});
}

}  // namespace esercizio
