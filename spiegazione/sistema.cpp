#include "spiegazione/sistema.h"

#include <gmpxx.h>

#include <string>
#include <vector>

#include "esercizio/numero.h"
#include "spiegazione/righe.h"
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

// Adds the line's y = mx + q put into the parabola's equation, the
// resolving equation, its discriminant and the common points, and returns
// the answer.
Riga risolvente(Righe& righe, const esercizio::Dati& dati,
                const esercizio::DellaRetta& retta,
                const esercizio::DelSistema& sistema) {
  const esercizio::SecondoGrado& equazione = *sistema.risolvente;
  const std::vector<esercizio::PuntoRadicale>& comuni = sistema.comuni;
  const TestoDelValore primo = testoDelPolinomio(0, *retta.m, *retta.q);
  const TestoDelValore secondo =
      testoDelPolinomio(dati.a, dati.b, dati.c, esercizio::kCifreMassime);
  righe.frase() << "Dall'equazione della retta si ricava "
                << mat(rettaEsplicita(*retta.m, *retta.q))
                << (sgn(dati.a) == 0
                        ? "; sostituendo nella seconda equazione si ottiene"
                        : "; sostituendo nell'equazione della parabola si "
                          "ottiene");
  righe.formula() << mat(primo.testo + " = " + secondo.testo)
                  << (primo.arrotondato || secondo.arrotondato
                          ? " (con i coefficienti arrotondati)"
                          : "");
  righe.frase() << "cioè l'equazione risolvente";
  const TestoDelValore scritta =
      equazioneDiSecondoGrado(equazione.a, equazione.b, equazione.c);
  righe.formula() << mat(scritta.testo)
                  << (scritta.arrotondato ? " (con i coefficienti arrotondati)"
                                          : "");
  Riga risposta;
  if (sistema.posizione == esercizio::Posizione::kDueRette) {
    righe.frase() << "L'equazione è di primo grado: "
                  << mat("x " + uguale(testoDelRadicale(comuni.front().x)))
                  << ", e le due rette si incontrano nel punto "
                  << mat(punto(comuni.front(), "Q")) << ".";
    risposta << "le due rette si incontrano nel punto "
             << mat(punto(comuni.front(), "Q"));
    return risposta;
  }
  righe.frase() << "Il suo discriminante è";
  righe.aggiungi(discriminante(equazione));
  switch (sistema.posizione) {
    case esercizio::Posizione::kEsterna:
      righe.frase() << "Poiché " << mat("Δ < 0")
                    << ", l'equazione non ha soluzioni reali: la retta è "
                       "esterna alla parabola e non ci sono punti di "
                       "intersezione.";
      risposta << "la retta è esterna alla parabola";
      break;
    case esercizio::Posizione::kTangente:
      righe.frase() << "Poiché " << mat("Δ = 0")
                    << ", l'equazione ha due soluzioni coincidenti, "
                    << mat("x₁ = x₂ = −b/2a " +
                           uguale(testoDelRadicale(comuni.front().x)))
                    << ": la retta è tangente alla parabola nel punto "
                    << mat(punto(comuni.front(), "T")) << ".";
      risposta << "la retta è tangente alla parabola nel punto "
               << mat(punto(comuni.front(), "T"));
      break;
    default:
      righe.frase() << "Poiché " << mat("Δ > 0")
                    << ", la retta è secante e le soluzioni sono due:";
      righe.aggiungi(soluzioni(equazione));
      righe.frase() << "I punti di intersezione sono "
                    << mat(punto(comuni.front(), "Q₁")) << " e "
                    << mat(punto(comuni.back(), "Q₂")) << ".";
      risposta << "la retta è secante e interseca la parabola in "
               << mat(punto(comuni.front(), "Q₁")) << " e "
               << mat(punto(comuni.back(), "Q₂"));
      break;
  }
  return risposta;
}

}  // namespace

Parte parteDelSistema(const Contesto& contesto) {
  const esercizio::Dati& dati = contesto.dati;
  const esercizio::DelSistema& sistema = contesto.calcoli.sistema;
  const std::string parabola =
      equazioneDellaParabola(dati.a, dati.b, dati.c, esercizio::kCifreMassime);
  Parte parte;
  parte.quesito = Quesito::kSistema;
  Righe righe;

  parte.titolo << (sgn(dati.a) == 0 ? "Il sistema" : "Retta e parabola");
  if (sistema.posizione == esercizio::Posizione::kNessunaRetta) {
    const std::string equazione =
        equazioneDellaRetta(dati.a, dati.b, dati.c, esercizio::kCifreMassime);
    righe.frase() << "L'equazione " << mat(equazione)
                  << (sgn(dati.c) == 0
                          ? " è sempre vera: le soluzioni del sistema sono "
                            "tutti i punti della retta "
                          : " non ha soluzioni: il sistema è impossibile e non "
                            "ci sono punti di intersezione con la retta ")
                  << mat(parabola) << ".";
    parte.risposta << (sgn(dati.c) == 0
                           ? "le soluzioni del sistema sono tutti i punti "
                             "della retta "
                           : "il sistema è impossibile")
                   << (sgn(dati.c) == 0 ? mat(parabola) : mat(""));
    parte.righe = righe.prendi();
    return parte;
  }
  righe.frase() << "Si mettono a sistema le due equazioni:";
  righe.formula() << mat(
      equazioneDellaRetta(dati.a, dati.b, dati.c, esercizio::kCifreMassime));
  righe.formula() << mat(parabola);
  if (sistema.posizione == esercizio::Posizione::kVerticale) {
    const esercizio::PuntoRadicale& comune = sistema.comuni.front();
    const TestoDelValore k = testoDelRadicale(comune.x);
    righe.frase() << "Poiché " << mat("b = 0") << ", la retta "
                  << mat("x " + uguale(k))
                  << " è parallela all'asse y e interseca la parabola in un "
                     "solo punto. Sostituendo "
                  << mat("x " + uguale(k))
                  << " nell'equazione della parabola si ottiene";
    righe.formula() << mat("y = " + fattore(esatto(dati.a)) + "·" + base(k) +
                           "² + " + fattore(esatto(dati.b)) + "·" + fattore(k) +
                           " + " + fattore(esatto(dati.c)) + ' ' +
                           uguale(testoDelRadicale(comune.y)));
    righe.frase() << "e il punto di intersezione è " << mat(punto(comune, "Q"))
                  << ".";
    parte.risposta << "la retta interseca la parabola nel solo punto "
                   << mat(punto(comune, "Q"));
    parte.righe = righe.prendi();
    return parte;
  }
  if (sgn(dati.a) == 0) {
    righe.frase() << "Con " << mat("a = 0")
                  << " anche la seconda equazione rappresenta una retta.";
  }
  parte.risposta = risolvente(righe, dati, contesto.calcoli.retta, sistema);
  parte.righe = righe.prendi();
  return parte;
}

}  // namespace spiegazione
