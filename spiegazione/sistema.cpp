#include "spiegazione/sistema.h"

#include <gmpxx.h>

#include <string>
#include <vector>

#include "esercizio/numero.h"
#include "spiegazione/parabola.h"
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
std::string punto(const esercizio::PuntoRadicale& comune, const char* nome,
                  int cifre) {
  return puntoEsatto(nome, comune.x, comune.y, cifre);
}

// Returns the common point `nome` as a formula, and, where it is P, a
// clause that says so: "Q₁(0, 1), che è P stesso,"; `finale` where nothing
// but the sentence's end follows, which needs no comma.
Riga puntoComune(const esercizio::PuntoRadicale& comune, const char* nome,
                 const esercizio::Dati& dati, int cifre, bool finale) {
  Riga riga;
  riga << mat(punto(comune, nome, cifre));
  if (esercizio::eRazionale(comune.x) && esercizio::eRazionale(comune.y) &&
      comune.x.p == dati.x && comune.y.p == dati.y) {
    riga << ", che è " << mat("P") << (finale ? " stesso" : " stesso,");
  }
  return riga;
}

// Returns how the resolving equation is made from the one the substitution
// gives, multiplied by `fattore` ≠ 1: "moltiplicando i due membri per 5",
// or, by the inverse of an integer, "dividendo i due membri per 2".
std::string passaggio(const mpq_class& fattore, int cifre) {
  if (fattore == -1) {
    return "cambiando il segno dei due membri";
  }
  // A multiplier is written exactly: as a decimal, −7·10⁻⁶⁵, where the
  // fraction would be too long.
  const auto scritto = [cifre](const mpq_class& valore) {
    const testo::TestoDelValore frazione = esatto(valore, cifre);
    return frazione.arrotondato ? esatto(valore, testo::kCifreDelDecimale).testo
                                : frazione.testo;
  };
  if (fattore.get_den() != 1 && abs(fattore.get_num()) == 1) {
    const mpq_class divisore(fattore.get_den() * sgn(fattore.get_num()));
    return "dividendo i due membri per " + scritto(divisore);
  }
  return "moltiplicando i due membri per " + scritto(fattore);
}

// Returns the parabola's a·x² + b·x + c as the line's y = mx + q put into
// it gives its second member: with the numbers as typed, but as fractions
// where m or q is one, "(1/6)x + 1/3 = (1/2)x² − 3x + 1".
TestoDelValore secondoMembro(const esercizio::Dati& dati,
                             const esercizio::DellaRetta& retta, int cifre) {
  const bool frazioni =
      esatto(*retta.m, cifre).forma == testo::Forma::kFrazione ||
      esatto(*retta.q, cifre).forma == testo::Forma::kFrazione;
  if (frazioni) {
    TestoDelValore comeFrazioni =
        testoDelPolinomio(dati.a, dati.b, dati.c, testo::kSoloFrazioni);
    if (!comeFrazioni.arrotondato) {
      return comeFrazioni;
    }
  }
  return testoDelPolinomio(dati.a, dati.b, dati.c, esercizio::kCifreMassime);
}

// Adds the line's y = mx + q put into the parabola's equation, the
// resolving equation, its solutions and the common points, and returns the
// answer.
Riga risolvente(Righe& righe, const esercizio::Dati& dati,
                const esercizio::DellaRetta& retta,
                const esercizio::DelSistema& sistema, int cifre) {
  const esercizio::SecondoGrado& equazione = *sistema.risolvente;
  const std::vector<esercizio::PuntoRadicale>& comuni = sistema.comuni;
  const TestoDelValore primo = testoDelPolinomio(0, *retta.m, *retta.q, cifre);
  const TestoDelValore secondo = secondoMembro(dati, retta, cifre);
  const bool dueRette = sgn(dati.a) == 0;
  righe.frase() << (dueRette ? "Dalla prima equazione si ricava "
                             : "Dall'equazione della retta si ricava ")
                << mat(rettaEsplicita(*retta.m, *retta.q, cifre))
                << (dueRette
                        ? "; sostituendo nella seconda equazione si ottiene"
                        : "; sostituendo nell'equazione della parabola si "
                          "ottiene");
  righe.formula() << mat(primo.testo + " = " + secondo.testo)
                  << (primo.arrotondato || secondo.arrotondato
                          ? " (con i coefficienti arrotondati)"
                          : "");
  const esercizio::Coefficienti& sostituita = sistema.sostituita;
  const TestoDelValore prima = equazioneDiSecondoGrado(
      sostituita.a, sostituita.b, sostituita.c, "x", cifre);
  const TestoDelValore scritta = equazioneDiSecondoGrado(
      equazione.a, equazione.b, equazione.c, "x", cifre);
  const char* arrotondati = " (con i coefficienti arrotondati)";
  // x = 0 is already the solution, not an equation left to solve.
  const bool risolta =
      sgn(equazione.a) == 0 && equazione.b == 1 && sgn(equazione.c) == 0;
  const char* inUnMembro = "cioè, portando tutti i termini in un solo membro,";
  if (sistema.fattore == 1) {
    righe.frase() << inUnMembro << (risolta ? "" : " l'equazione risolvente");
  } else {
    righe.frase() << inUnMembro;
    righe.formula() << mat(prima.testo)
                    << (prima.arrotondato ? arrotondati : "");
    righe.frase() << (risolta ? "da cui, " : "e, ")
                  << passaggio(sistema.fattore, cifre)
                  << (risolta ? "," : ", l'equazione risolvente");
  }
  righe.formula() << mat(scritta.testo)
                  << (scritta.arrotondato ? arrotondati : "");
  Riga risposta;
  if (sistema.posizione == esercizio::Posizione::kDueRette) {
    const std::string unico = punto(comuni.front(), "Q", cifre);
    if (risolta) {
      righe.frase() << "Le due rette si incontrano dunque nel punto "
                    << mat(unico) << ".";
    } else {
      righe.frase() << "L'equazione, di primo grado, ha soluzione "
                    << mat("x " +
                           uguale(testoDelRadicale(comuni.front().x, cifre)))
                    << ", e le due rette si incontrano nel punto " << mat(unico)
                    << ".";
    }
    risposta << "le due rette si incontrano nel punto " << mat(unico);
    return risposta;
  }
  righe.aggiungi(risoluzione(equazione, "x", "Δₓ", false, cifre));
  switch (sistema.posizione) {
    case esercizio::Posizione::kEsterna:
      righe.frase() << "La retta è dunque esterna alla parabola: non ci sono "
                       "punti di intersezione.";
      risposta << "la retta è esterna alla parabola";
      break;
    case esercizio::Posizione::kTangente: {
      const Riga contatto = puntoComune(comuni.front(), "T", dati, cifre, true);
      righe.frase() << "La retta è dunque tangente alla parabola nel punto "
                    << contatto << ".";
      risposta << "la retta è tangente alla parabola nel punto " << contatto;
      break;
    }
    default: {
      const Riga inQ1 = puntoComune(comuni.front(), "Q₁", dati, cifre, false);
      const Riga inQ2 = puntoComune(comuni.back(), "Q₂", dati, cifre, true);
      righe.frase() << "La retta è dunque secante: sostituendo le due "
                       "ascisse nella sua equazione, i punti di intersezione "
                       "sono "
                    << inQ1 << " e " << inQ2 << ".";
      // After a clause on the first point, "in" is said again.
      risposta << "la retta è secante e interseca la parabola in " << inQ1
               << (inQ1.pezzi.size() > 1 ? " e in " : " e ") << inQ2;
      break;
    }
  }
  return risposta;
}

}  // namespace

Parte parteDelSistema(const Contesto& contesto) {
  const int cifre = contesto.cifre;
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
                          ? " è un'identità: le soluzioni del sistema sono "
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
    const TestoDelValore k = testoDelRadicale(comune.x, cifre);
    const std::string unico = punto(comune, "Q", cifre);
    righe.frase()
        << "Poiché " << mat("b = 0") << ", la retta " << mat("x " + uguale(k))
        << (sgn(comune.x.p) == 0 ? ", l'asse y," : "")
        << (contesto.calcoli.parabola.conica &&
                    contesto.calcoli.parabola.conica->vertice.x == comune.x.p
                ? " è l'asse della parabola e la interseca in un solo "
                  "punto, il vertice. Sostituendo "
                : " è parallela all'asse della parabola e la "
                  "interseca in un solo punto. Sostituendo ")
        << mat("x " + uguale(k)) << " nell'equazione della parabola si ottiene";
    if (k.arrotondato) {
      // A rounded k is not put into a product as if it were exact.
      righe.formula() << mat("y " + uguale(testoDelRadicale(comune.y, cifre)));
    } else {
      righe.formula() << mat("y = " + fattore(esatto(dati.a, cifre)) + "·" +
                             base(k) + "² + " + fattore(esatto(dati.b, cifre)) +
                             "·" + fattore(k) + " + " +
                             fattore(esatto(dati.c, cifre)) + ' ' +
                             uguale(testoDelRadicale(comune.y, cifre)));
    }
    righe.frase() << "e il punto di intersezione è " << mat(unico) << ".";
    parte.risposta << "la retta interseca la parabola nel solo punto "
                   << mat(unico);
    parte.righe = righe.prendi();
    return parte;
  }
  if (sgn(dati.a) == 0) {
    righe.aggiungi({primoGrado("la seconda equazione", parabola)});
  }
  parte.risposta =
      risolvente(righe, dati, contesto.calcoli.retta, sistema, cifre);
  parte.righe = righe.prendi();
  return parte;
}

}  // namespace spiegazione
