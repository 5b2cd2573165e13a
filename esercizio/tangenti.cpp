#include "esercizio/tangenti.h"

#include <cassert>

#include "curves/residuo_esatto.h"
#include "esercizio/aritmetica.h"
#include "esercizio/calcola.h"
#include "esercizio/equazioni.h"

namespace esercizio {

Tangenti tangentiDa(const Dati& dati) {
  const mpq_class& a = dati.a;
  const mpq_class& b = dati.b;
  assert(sgn(a) != 0);
  // The centre of the solutions m, and y₀ − f(x₀), the point's deviation.
  const mpq_class centro = b + 2 * a * dati.x;
  const mpq_class scarto =
      scartoEsattoDallaParabola(dati.x, dati.y, a, b, dati.c);
  Tangenti risultato{
      risolvi(1, -2 * centro, b * b - 4 * a * dati.c + 4 * a * dati.y), {}};
  for (const Radicale& m : risultato.condizione.soluzioni) {
    // With u = m − centro: the point of contact is x₀ + u/2a, where the
    // tangent's y is y₀ + m·u/2a, and m·u = centro·u + u² with
    // u² = −4a·scarto.
    const Radicale u = affine(1, m, -centro);
    risultato.tangenti.push_back(
        {m, affine(-dati.x, m, dati.y), affine(1 / (2 * a), u, dati.x),
         affine(centro / (2 * a), u, dati.y - 2 * scarto)});
  }
  return risultato;
}

}  // namespace esercizio
