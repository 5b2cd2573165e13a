#include "plot/notevoli.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "esercizio/calcoli.h"
#include "esercizio/dati.h"
#include "esercizio/radicale.h"
#include "testo/caratteri.h"
#include "testo/coordinate.h"
#include "testo/razionale.h"
#include "testo/reale.h"

namespace plot {

namespace {

// A coordinate of a label is written as the working writes it up to this
// many characters, "−9/8", "1 − √2"; beyond, rounded.
constexpr std::size_t kCoordinataCorta = 8;

// Returns the coordinates `x`, `y` as the working writes them in the
// notation `notazione`: "(1/2, 3/4)" where neither is rounded nor longer
// than kCoordinataCorta characters, and otherwise both rounded, with their
// zeros, after "≈": "≈ (3.630, 1.658)".
std::string scritteEsatte(const esercizio::Radicale& x,
                          const esercizio::Radicale& y, int notazione) {
  testo::Coordinate scritte = testo::coordinateEsatte(x, y, notazione);
  if (!scritte.x.arrotondato && !scritte.y.arrotondato &&
      testo::caratteri(scritte.x.testo) <= kCoordinataCorta &&
      testo::caratteri(scritte.y.testo) <= kCoordinataCorta) {
    return testo::testoDellaCoppia(scritte.x.testo, scritte.y.testo);
  }
  if (!scritte.x.arrotondato || !scritte.y.arrotondato) {
    // Long, but exact: both rounded, as the working rounds a long value.
    // Far more bits than the digits need.
    constexpr unsigned long kBit = 128;
    scritte.x = testo::testoDelReale(esercizio::approssimato(x, kBit),
                                     testo::kCifreArrotondate);
    scritte.y = testo::testoDelReale(esercizio::approssimato(y, kBit),
                                     testo::kCifreArrotondate);
  }
  return "\u2248 " + testo::testoDellaCoppia(scritte.x.testo, scritte.y.testo);
}

// Returns the rational `valore` as a surd of no root.
esercizio::Radicale razionale(const mpq_class& valore) {
  return {valore, 0, 1, true};
}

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
// their names and coordinates in the notation `notazione`.
void aggiungiComuni(Notevoli& notevoli, const esercizio::DelSistema& sistema,
                    int notazione) {
  const std::vector<std::string> nomi = nomiDeiComuni(sistema);
  for (std::size_t i = 0; i < sistema.comuni.size() && i < nomi.size(); ++i) {
    const esercizio::PuntoRadicale& esatto = sistema.comuni[i];
    if (const std::optional<Punto> punto =
            inDoppi(esercizio::doppio(esatto.x), esercizio::doppio(esatto.y))) {
      notevoli.intersezioni.push_back(*punto);
      notevoli.nomiDelleIntersezioni.push_back(nomi[i]);
      notevoli.coordinateDelleIntersezioni.push_back(
          scritteEsatte(esatto.x, esatto.y, notazione));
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
  const int notazione = testo::notazioneDi(dati);
  if (parabola.conica) {
    const esercizio::PuntoRazionale& vertice = parabola.conica->vertice;
    notevoli.vertice =
        inDoppi(esercizio::doppio(vertice.x), esercizio::doppio(vertice.y));
    notevoli.coordinateDelVertice =
        scritteEsatte(razionale(vertice.x), razionale(vertice.y), notazione);
  }
  aggiungiComuni(notevoli, sistema, notazione);
  for (const esercizio::Radicale& x : parabola.sullAsseX.soluzioni) {
    if (const std::optional<Punto> radice = inDoppi(esercizio::doppio(x), 0)) {
      notevoli.radici.push_back(*radice);
      notevoli.coordinateDelleRadici.push_back(
          scritteEsatte(x, razionale(0), notazione));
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
    for (std::size_t i = 0; i < tangenti.size(); ++i) {
      const esercizio::Tangente& tangente = tangenti[i];
      notevoli.tangenti.push_back(
          {esercizio::doppio(tangente.m), esercizio::doppio(tangente.q)});
      // One tangent touches the parabola at P itself, but where P lies on
      // it within the tolerance only, at P′, its point of P's abscissa,
      // which the picture marks as it marks T₁ and T₂.
      if (tangenti.size() > 1 || calcoli.tangenti->entroLaTolleranza) {
        if (const std::optional<Punto> contatto = inDoppi(
                esercizio::doppio(tangente.x), esercizio::doppio(tangente.y))) {
          notevoli.contatti.push_back(*contatto);
          notevoli.numeriDeiContatti.push_back(i + 1);
          notevoli.coordinateDeiContatti.push_back(
              scritteEsatte(tangente.x, tangente.y, notazione));
        }
      }
    }
  }
  return notevoli;
}

std::vector<Notevole> daSegnare(const Notevoli& notevoli) {
  // The coordinates of the one of `scritte` numbered `quale`, or none.
  const auto iesima = [](const std::vector<std::string>& scritte,
                         std::size_t quale) {
    return quale < scritte.size() ? scritte[quale] : std::string();
  };
  std::vector<Notevole> segni;
  if (notevoli.vertice) {
    segni.push_back(
        {"vertice", "V", *notevoli.vertice, notevoli.coordinateDelVertice});
  }
  for (std::size_t i = 0; i < notevoli.intersezioni.size(); ++i) {
    segni.push_back({"intersezione-" + std::to_string(i + 1),
                     iesima(notevoli.nomiDelleIntersezioni, i),
                     notevoli.intersezioni[i],
                     iesima(notevoli.coordinateDelleIntersezioni, i)});
  }
  for (std::size_t i = 0; i < notevoli.radici.size(); ++i) {
    segni.push_back({"radice-" + std::to_string(i + 1), "", notevoli.radici[i],
                     iesima(notevoli.coordinateDelleRadici, i)});
  }
  const std::array<const char*, 2> kContatti{"T\u2081", "T\u2082"};
  // The one tangent's point of contact, where it is not P, is P′.
  const bool soloPrimo = notevoli.tangenti.size() == 1;
  for (std::size_t i = 0;
       i < notevoli.contatti.size() && i < notevoli.numeriDeiContatti.size();
       ++i) {
    // Named and numbered by its tangent, as the working names it.
    const std::size_t numero = notevoli.numeriDeiContatti[i];
    segni.push_back(
        {"contatto-" + std::to_string(numero),
         soloPrimo ? std::string(kPPrimo) : kContatti.at(numero - 1),
         notevoli.contatti[i], iesima(notevoli.coordinateDeiContatti, i)});
  }
  return segni;
}

}  // namespace plot
