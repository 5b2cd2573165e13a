/*
 * Explains how the line a·x + b·y + c = 0 meets the curve y = ax² + bx + c, both built from the
 * same three coefficients. spiegaIlSistema settles the cases without a line and with a vertical
 * one, and passes the rest to scriviRisolvente, which substitutes y = mx + q and follows the
 * position already decided. The prose only reports that decision, and the order of the early
 * returns guarantees the optional values read later.
 */
#include "spiegazione/sistema.h"

#include <gmpxx.h>

#include <string>
#include <vector>

#include "esercizio/numero.h"
#include "spiegazione/secondo_grado.h"
#include "spiegazione/valore.h"
#include "testo/equazione.h"

using testo::equazioneDellaParabola;
using testo::equazioneDellaRetta;
using testo::equazioneDiSecondoGrado;
using testo::testoDelPolinomio;
using testo::TestoDelValore;

namespace spiegazione {

namespace {

// Returns the common point `nome`.
std::string punto(const esercizio::PuntoRadicale& comune, const char* nome) {
  return puntoDiNome(nome, testoDelRadicale(comune.x),
                     testoDelRadicale(comune.y));
}

// Writes the line's y = mx + q put into the parabola's equation, the
// resolving equation, its discriminant and the common points.
void scriviRisolvente(std::ostream& out, const esercizio::Dati& dati,
                      const esercizio::DellaRetta& retta,
                      const esercizio::DelSistema& sistema) {
  // The caller has already returned for a missing or vertical line, so the resolving equation, m
  // and q are expected to be present here.
  const esercizio::SecondoGrado& risolvente = *sistema.risolvente;
  const std::vector<esercizio::PuntoRadicale>& comuni = sistema.comuni;
  // A zero quadratic coefficient leaves just mx + q. For a = b = 1 and c = −2 the two sides are −x
  // + 2 and x² + x − 2.
  const TestoDelValore primo = testoDelPolinomio(0, *retta.m, *retta.q);
  const TestoDelValore secondo =
      testoDelPolinomio(dati.a, dati.b, dati.c, esercizio::kCifreMassime);
  out << "Dall'equazione della retta si ricava "
      << rettaEsplicita(*retta.m, *retta.q)
      << (sgn(dati.a) == 0
              ? "; sostituendo nella seconda equazione si ottiene\n  "
              : "; sostituendo nell'equazione della parabola si ottiene\n  ")
      << primo.testo << " = " << secondo.testo
      << (primo.arrotondato || secondo.arrotondato
              ? " (con i coefficienti arrotondati)"
              : "")
      << "\ncioè l'equazione risolvente\n  ";
  const TestoDelValore equazione =
      equazioneDiSecondoGrado(risolvente.a, risolvente.b, risolvente.c);
  out << equazione.testo
      << (equazione.arrotondato ? " (con i coefficienti arrotondati)" : "")
      << '\n';
  // Here a = 0 and b ≠ 0, so a horizontal line meets one of slope b exactly once. With b = 2 and c
  // = 4, y = −2 and 2x + 4 = −2 give Q(−3, −2). Returning now avoids a discriminant for a
  // first-degree equation.
  if (sistema.posizione == esercizio::Posizione::kDueRette) {
    out << "L'equazione è di primo grado: x "
        << uguale(testoDelRadicale(comuni.front().x))
        << ", e le due rette si incontrano nel punto "
        << punto(comuni.front(), "Q") << ".\n";
    return;
  }
  out << "Il suo discriminante è\n";
  scriviDiscriminante(out, risolvente);
  switch (sistema.posizione) {
    case esercizio::Posizione::kEsterna:
      out << "Poiché Δ < 0, l'equazione non ha soluzioni reali: la retta è "
             "esterna alla parabola e non ci sono punti di intersezione.\n";
      break;
    // With a = b = 1 and c = 0.5 the resolving equation is equivalent to x² + 2x + 1 = 0, so Δ = 0
    // and the line touches the parabola at T(−1, 0.5).
    case esercizio::Posizione::kTangente:
      out << "Poiché Δ = 0, l'equazione ha due soluzioni coincidenti, "
             "x₁ = x₂ = −b/2a "
          << uguale(testoDelRadicale(comuni.front().x))
          << ": la retta è tangente alla parabola nel punto "
          << punto(comuni.front(), "T") << ".\n";
      break;
    // The positions without a quadratic have returned before the switch, which leaves the secant
    // case. Q₁ and Q₂ match x₁ and x₂ only if the common points are stored in the same order as
    // the solutions.
    default:
      out << "Poiché Δ > 0, la retta è secante e le soluzioni sono due:\n";
      scriviSoluzioni(out, risolvente);
      out << "I punti di intersezione sono " << punto(comuni.front(), "Q₁")
          << " e " << punto(comuni.back(), "Q₂") << ".\n";
      break;
  }
}

}  // namespace

void spiegaIlSistema(std::ostream& out, const Contesto& contesto) {
  const esercizio::Dati& dati = contesto.dati;
  const esercizio::DelSistema& sistema = contesto.calcoli.sistema;
  const std::string parabola =
      equazioneDellaParabola(dati.a, dati.b, dati.c, esercizio::kCifreMassime);

  // With a = 0 the second equation is no parabola, so the heading avoids the word.
  out << (sgn(dati.a) == 0 ? "Il sistema\n" : "Retta e parabola\n");
  // Both a and b are 0 here, so c alone decides: c = 0 leaves all the points of y = 0, while c ≠ 0
  // leaves none. This case must come first, since there is no line to put in a system.
  if (sistema.posizione == esercizio::Posizione::kNessunaRetta) {
    const std::string equazione =
        equazioneDellaRetta(dati.a, dati.b, dati.c, esercizio::kCifreMassime);
    out << "L'equazione " << equazione
        << (sgn(dati.c) == 0
                ? " è sempre vera: le soluzioni del sistema sono tutti i punti "
                  "della retta "
                : " non ha soluzioni: il sistema è impossibile e non ci sono "
                  "punti di intersezione con la retta ")
        << parabola << ".\n";
    return;
  }
  out << "Si mettono a sistema le due equazioni:\n  "
      << equazioneDellaRetta(dati.a, dati.b, dati.c, esercizio::kCifreMassime)
      << "\n  " << parabola << '\n';
  // A vertical line has no y = mx + q to substitute, so x = k goes straight into the parabola.
  // With a = 1, b = 0 and c = −2, k is 2 and the text reads "y = 1·2² + 0·2 + (−2) = 2".
  if (sistema.posizione == esercizio::Posizione::kVerticale) {
    const esercizio::PuntoRadicale& comune = sistema.comuni.front();
    const TestoDelValore k = testoDelRadicale(comune.x);
    out << "Poiché b = 0, la retta x " << uguale(k)
        << " è parallela all'asse y e interseca la parabola in un solo "
           "punto. Sostituendo x "
        << uguale(k) << " nell'equazione della parabola si ottiene\n  y = "
        << fattore(esatto(dati.a)) << "·" << base(k) << "² + "
        << fattore(esatto(dati.b)) << "·" << fattore(k) << " + "
        << fattore(esatto(dati.c)) << ' ' << uguale(testoDelRadicale(comune.y))
        << "\ne il punto di intersezione è " << punto(comune, "Q") << ".\n";
    return;
  }
  if (sgn(dati.a) == 0) {
    out << "Con a = 0 anche la seconda equazione rappresenta una retta.\n";
  }
  scriviRisolvente(out, dati, contesto.calcoli.retta, sistema);
}

}  // namespace spiegazione
