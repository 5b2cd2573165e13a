#include "esercizio/calcoli.h"

#include <cassert>
#include <utility>

#include "curves/residuo_esatto.h"
#include "esercizio/aritmetica.h"
#include "esercizio/calcola.h"
#include "esercizio/equazioni.h"
#include "esercizio/tolleranza.h"

namespace esercizio {

namespace {

// Returns a² + b², the square of the length of the normal (a, b).
mpq_class normaQuadra(const mpq_class& a, const mpq_class& b) {
  return a * a + b * b;
}

// The perpendicular from a point to a line.
struct Perpendicolare {
  Radicale distanza;
  PuntoRazionale piede;
};

// Returns |r| / √(a² + b²), the distance from the line a·x + b·y + c = 0
// of a point whose residual there is r; a and b not both 0, and `norma`
// a² + b².
Radicale distanza(const mpq_class& norma, const mpq_class& residuo) {
  return radicale(0, abs(residuo), 1 / norma);
}

// Returns the distance from the line a·x + b·y + c = 0 of the point (x, y),
// whose residual there is r, and the foot P − r/(a² + b²)·(a, b) of the
// perpendicular; a and b not both 0.
Perpendicolare perpendicolare(const mpq_class& x, const mpq_class& y,
                              const mpq_class& a, const mpq_class& b,
                              const mpq_class& residuo) {
  const mpq_class norma = normaQuadra(a, b);
  const mpq_class passo = residuo / norma;
  return {distanza(norma, residuo), {x - passo * a, y - passo * b}};
}

}  // namespace

DellaRetta dellaRetta(const Dati& dati) {
  DellaRetta retta;
  retta.residuo =
      residuoEsattoDellaRetta(dati.x, dati.y, dati.a, dati.b, dati.c);
  retta.entro = abs(retta.residuo) < tolleranzaEsatta();
  retta.esiste = sgn(dati.a) != 0 || sgn(dati.b) != 0;
  if (!retta.esiste) {
    return retta;
  }
  if (sgn(dati.b) != 0) {
    retta.m = -dati.a / dati.b;
    retta.q = -dati.c / dati.b;
  } else {
    retta.k = -dati.c / dati.a;
  }
  retta.normaQuadra = normaQuadra(dati.a, dati.b);
  retta.radiceDellaNorma = radicale(0, 1, retta.normaQuadra);
  Perpendicolare perpendicolareDalPunto =
      perpendicolare(dati.x, dati.y, dati.a, dati.b, retta.residuo);
  retta.distanza = std::move(perpendicolareDalPunto.distanza);
  retta.piede = std::move(perpendicolareDalPunto.piede);
  return retta;
}

Radicale distanzaDallaRetta(const Dati& dati, const mpq_class& residuo) {
  assert(sgn(dati.a) != 0 || sgn(dati.b) != 0);
  return distanza(normaQuadra(dati.a, dati.b), residuo);
}

PuntoRazionale verticeDellaParabola(const mpq_class& a, const mpq_class& b,
                                    const mpq_class& c) {
  assert(sgn(a) != 0);
  return {-b / (2 * a), c - b * b / (4 * a)};
}

DellaParabola dellaParabola(const Dati& dati) {
  DellaParabola parabola;
  parabola.scarto =
      scartoEsattoDallaParabola(dati.x, dati.y, dati.a, dati.b, dati.c);
  parabola.valore = dati.y - parabola.scarto;
  parabola.entro = abs(parabola.scarto) < tolleranzaEsatta();
  parabola.sullAsseY = {0, dati.c};
  parabola.sullAsseX = risolvi(dati.a, dati.b, dati.c);
  if (sgn(dati.a) != 0) {
    const mpq_class delta = parabola.sullAsseX.delta;
    const mpq_class quattroA = 4 * dati.a;
    PuntoRazionale vertice = verticeDellaParabola(dati.a, dati.b, dati.c);
    PuntoRazionale fuoco{vertice.x, vertice.y + 1 / quattroA};
    parabola.conica = Conica{delta, std::move(vertice), std::move(fuoco),
                             -(1 + delta) / quattroA};
  }
  return parabola;
}

PiuVicini piuVicini(const Dati& dati) {
  if (sgn(dati.a) != 0) {
    return piuViciniDellaParabola(dati.x, dati.y, dati.a, dati.b, dati.c);
  }
  // The line b·x − y + c = 0.
  const Perpendicolare dalPunto = perpendicolare(
      dati.x, dati.y, dati.b, -1,
      residuoEsattoDellaRetta(dati.x, dati.y, dati.b, -1, dati.c));
  return {{{realeEsatto(razionale(dalPunto.piede.x)),
            realeEsatto(razionale(dalPunto.piede.y))}},
          realeEsatto(dalPunto.distanza)};
}

DelSistema delSistema(const Dati& dati) {
  DelSistema sistema;
  const mpq_class& a = dati.a;
  const mpq_class& b = dati.b;
  const mpq_class& c = dati.c;
  if (sgn(a) == 0 && sgn(b) == 0) {
    return sistema;
  }
  if (sgn(b) == 0) {
    // The vertical line x = k meets the parabola once, at a·k² + b·k + c.
    const mpq_class k = -c / a;
    sistema.posizione = Posizione::kVerticale;
    sistema.comuni = {
        {razionale(k), razionale(valoreEsattoDellaParabola(k, a, b, c))}};
    return sistema;
  }
  // y = m·x + q put into y = a·x² + b·x + c, with m = −a/b and q = −c/b.
  sistema.sostituita = {a, b + a / b, c + c / b};
  sistema.fattore = fattoreSemplificante(sistema.sostituita);
  sistema.risolvente = risolviSemplificata(sistema.sostituita, sistema.fattore);
  const SecondoGrado& risolvente = *sistema.risolvente;
  sistema.comuni.reserve(risolvente.soluzioni.size());
  for (const Radicale& x : risolvente.soluzioni) {
    // y from the line: −(a/b)·x − c/b.
    sistema.comuni.push_back({x, affine(-a / b, x, -c / b)});
  }
  if (sgn(a) == 0) {
    sistema.posizione = Posizione::kDueRette;
  } else {
    const int segno = sgn(risolvente.delta);
    sistema.posizione = segno > 0    ? Posizione::kSecante
                        : segno == 0 ? Posizione::kTangente
                                     : Posizione::kEsterna;
  }
  return sistema;
}

Calcoli calcola(const Dati& dati) {
  Calcoli calcoli{tolleranzaEsatta(), dellaRetta(dati), dellaParabola(dati),
                  piuVicini(dati),    delSistema(dati), std::nullopt};
  if (sgn(dati.a) != 0) {
    calcoli.tangenti = tangentiDa(dati, calcoli.parabola.scarto);
  }
  return calcoli;
}

}  // namespace esercizio
