#include "esercizio/tangenti.h"

#include <cassert>

#include "esercizio/aritmetica.h"
#include "esercizio/calcola.h"
#include "esercizio/equazioni.h"
#include "esercizio/tolleranza.h"

namespace esercizio {

Tangenti tangentiDa(const Dati& dati, const mpq_class& scartoDelPunto) {
  const mpq_class& a = dati.a;
  const mpq_class& b = dati.b;
  const mpq_class& c = dati.c;
  assert(sgn(a) != 0);
  // Within the tolerance P is taken as on the parabola: the one tangent is
  // the one at the parabola's point of its abscissa.
  const bool entro =
      sgn(scartoDelPunto) != 0 && abs(scartoDelPunto) < tolleranzaEsatta();
  const mpq_class scarto = entro ? mpq_class(0) : scartoDelPunto;
  const mpq_class xCentro = dati.x;
  const mpq_class yCentro = entro ? mpq_class(dati.y - scartoDelPunto) : dati.y;
  // The centre of the solutions m, and y₀ − f(x₀), the centre's deviation.
  const mpq_class centro = b + 2 * a * xCentro;
  Tangenti risultato{
      {xCentro, yCentro},
      entro,
      {-1, b},
      {xCentro, c - yCentro},
      risolvi(1, -2 * centro, b * b - 4 * a * c + 4 * a * yCentro),
      {}};
  risultato.tangenti.reserve(risultato.condizione.soluzioni.size());
  for (const Radicale& m : risultato.condizione.soluzioni) {
    // With u = m − centro: the point of contact is x₀ + u/2a, where the
    // tangent's y is y₀ + m·u/2a, and m·u = centro·u + u² with
    // u² = −4a·scarto.
    const Radicale u = affine(1, m, -centro);
    risultato.tangenti.push_back(
        {m, affine(-xCentro, m, yCentro), affine(1 / (2 * a), u, xCentro),
         affine(centro / (2 * a), u, yCentro - 2 * scarto),
         affine(risultato.perX.perM, m, risultato.perX.noto),
         affine(risultato.noto.perM, m, risultato.noto.noto)});
  }
  return risultato;
}

}  // namespace esercizio
