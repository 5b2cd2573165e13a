#include "plot/notevoli.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "esercizio/calcoli.h"
#include "esercizio/dati.h"
#include "esercizio/radicale.h"

namespace plot {

namespace {

// Returns the point (x, y) rounded to doubles, when they hold it.
std::optional<Punto> inDoppi(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) {
    return std::nullopt;
  }
  return Punto{x, y};
}

// Returns the working's names of the common points of `sistema`: Q₁ and Q₂
// for two; for one, the point of tangency T, or Q where the line is
// vertical or the parabola is a line.
std::vector<std::string> nomiDeiComuni(const esercizio::DelSistema& sistema) {
  if (sistema.comuni.size() != 1) {
    return {"Q\u2081", "Q\u2082"};
  }
  return {sistema.posizione == esercizio::Posizione::kTangente ? "T" : "Q"};
}

// Adds to `notevoli` the common points of `sistema` that doubles hold, with
// their names.
void aggiungiComuni(Notevoli& notevoli, const esercizio::DelSistema& sistema) {
  const std::vector<std::string> nomi = nomiDeiComuni(sistema);
  for (std::size_t i = 0; i < sistema.comuni.size() && i < nomi.size(); ++i) {
    const esercizio::PuntoRadicale& esatto = sistema.comuni[i];
    if (const std::optional<Punto> punto =
            inDoppi(esercizio::doppio(esatto.x), esercizio::doppio(esatto.y))) {
      notevoli.intersezioni.push_back(*punto);
      notevoli.nomiDelleIntersezioni.push_back(nomi[i]);
    }
  }
}

}  // namespace

Notevoli notevoliDellEsercizio(const esercizio::Soluzione& soluzione) {
  Notevoli notevoli;
  if (!soluzione.valori) {
    return notevoli;
  }
  const esercizio::Dati& dati = soluzione.valori->digitati;
  const esercizio::Calcoli& calcoli = soluzione.valori->calcoli;
  const esercizio::DellaRetta& retta = calcoli.retta;
  const esercizio::DellaParabola& parabola = calcoli.parabola;
  const esercizio::DelSistema& sistema = calcoli.sistema;
  if (parabola.conica) {
    notevoli.vertice = inDoppi(esercizio::doppio(parabola.conica->vertice.x),
                               esercizio::doppio(parabola.conica->vertice.y));
  }
  aggiungiComuni(notevoli, sistema);
  for (const esercizio::Radicale& x : parabola.sullAsseX.soluzioni) {
    if (const std::optional<Punto> radice = inDoppi(esercizio::doppio(x), 0)) {
      notevoli.radici.push_back(*radice);
    }
  }
  if (retta.esiste) {
    notevoli.piede = inDoppi(esercizio::doppio(retta.piede.x),
                             esercizio::doppio(retta.piede.y));
  }
  notevoli.sullaVerticale =
      inDoppi(esercizio::doppio(dati.x), esercizio::doppio(parabola.valore));
  if (calcoli.tangenti) {
    const std::vector<esercizio::Tangente>& tangenti =
        calcoli.tangenti->tangenti;
    for (const esercizio::Tangente& tangente : tangenti) {
      notevoli.tangenti.push_back(
          {esercizio::doppio(tangente.m), esercizio::doppio(tangente.q)});
      if (tangenti.size() > 1) {
        if (const std::optional<Punto> contatto = inDoppi(
                esercizio::doppio(tangente.x), esercizio::doppio(tangente.y))) {
          notevoli.contatti.push_back(*contatto);
        }
      }
    }
  }
  return notevoli;
}

std::vector<Notevole> daSegnare(const Notevoli& notevoli) {
  std::vector<Notevole> segni;
  if (notevoli.vertice) {
    segni.push_back({"vertice", "V", *notevoli.vertice});
  }
  for (std::size_t i = 0; i < notevoli.intersezioni.size(); ++i) {
    segni.push_back({"intersezione-" + std::to_string(i + 1),
                     i < notevoli.nomiDelleIntersezioni.size()
                         ? notevoli.nomiDelleIntersezioni[i]
                         : std::string(),
                     notevoli.intersezioni[i]});
  }
  for (std::size_t i = 0; i < notevoli.radici.size(); ++i) {
    segni.push_back(
        {"radice-" + std::to_string(i + 1), "", notevoli.radici[i]});
  }
  const std::array<const char*, 2> kContatti{"T\u2081", "T\u2082"};
  for (std::size_t i = 0; i < notevoli.contatti.size() && i < kContatti.size();
       ++i) {
    segni.push_back({"contatto-" + std::to_string(i + 1), kContatti.at(i),
                     notevoli.contatti[i]});
  }
  return segni;
}

}  // namespace plot
