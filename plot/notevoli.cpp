/*
 * Solves the exercise in exact form from the numbers as typed, then rounds each resulting point to
 * doubles on its own. A point with a coordinate that has no finite double is dropped, so an
 * optional stays empty and a vector may be shorter than the exact solutions.
 */
#include "plot/notevoli.h"

#include <cmath>

#include "esercizio/calcoli.h"
#include "esercizio/dati.h"

namespace plot {

namespace {

// Returns the point (x, y) rounded to doubles, when they hold it.
std::optional<Punto> inDoppi(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) {
    return std::nullopt;
  }
  return Punto{x, y};
}

// Adds to `punti` those of `esatti` that doubles hold.
void aggiungi(std::vector<Punto>& punti,
              const std::vector<esercizio::PuntoRadicale>& esatti) {
  // Skips what cannot be held and keeps the order of the rest.
  for (const esercizio::PuntoRadicale& esatto : esatti) {
    if (const std::optional<Punto> punto =
            inDoppi(esercizio::doppio(esatto.x), esercizio::doppio(esatto.y))) {
      punti.push_back(*punto);
    }
  }
}

}  // namespace

Notevoli notevoliDellEsercizio(const esercizio::Esercizio& esercizio) {
  const esercizio::Dati dati = esercizio::datiDigitati(esercizio).dati;
  const esercizio::DellaRetta retta = esercizio::dellaRetta(dati);
  const esercizio::DellaParabola parabola = esercizio::dellaParabola(dati);
  const esercizio::DelSistema sistema = esercizio::delSistema(dati);
  Notevoli notevoli;
  if (parabola.conica) {
    notevoli.vertice = inDoppi(esercizio::doppio(parabola.conica->vertice.x),
                               esercizio::doppio(parabola.conica->vertice.y));
  }
  aggiungi(notevoli.intersezioni, sistema.comuni);
  // Taken from the exact position, so it can be true while `intersezioni` is empty, when the
  // common point does not fit.
  notevoli.tangente = sistema.posizione == esercizio::Posizione::kTangente;
  for (const esercizio::Radicale& x : parabola.sullAsseX.soluzioni) {
    // The ordinate is exactly 0, so only x can fail to fit.
    if (const std::optional<Punto> radice = inDoppi(esercizio::doppio(x), 0)) {
      notevoli.radici.push_back(*radice);
    }
  }
  if (retta.esiste) {
    notevoli.piede = inDoppi(esercizio::doppio(retta.piede.x),
                             esercizio::doppio(retta.piede.y));
  }
  // Set whatever a is, unlike the vertex.
  notevoli.sullaVerticale =
      inDoppi(esercizio::doppio(dati.x), esercizio::doppio(parabola.valore));
  return notevoli;
}

}  // namespace plot
