#include "spiegazione/sistema.h"

#include <gmpxx.h>

#include <string>
#include <vector>

#include "spiegazione/valore.h"
#include "testo/equazione.h"
#include "testo/razionale.h"

using testo::equazioneDellaParabola;
using testo::equazioneDellaRetta;
using testo::equazioneDiSecondoGrado;
using testo::motivoSenzaRetta;
using testo::testoDelRazionale;
using testo::TestoDelValore;

namespace spiegazione {

namespace {

// Returns the common point `nome`.
std::string punto(const esercizio::PuntoRadicale& comune, const char* nome) {
  return puntoDiNome(nome, testoDelRadicale(comune.x),
                     testoDelRadicale(comune.y));
}

// Writes the resolving equation, its discriminant and the common points.
void scriviRisolvente(std::ostream& out, const esercizio::DelSistema& sistema) {
  const esercizio::SecondoGrado& risolvente = *sistema.risolvente;
  const std::vector<esercizio::PuntoRadicale>& comuni = sistema.comuni;
  const TestoDelValore equazione =
      equazioneDiSecondoGrado(risolvente.a, risolvente.b, risolvente.c);
  out << "Dalla retta si ricava y = −(a·x + c)/b. Sostituendo nella parabola "
         "e\nmoltiplicando per b si ottiene l'equazione risolvente\n"
         "  b·a·x² + (b² + a)·x + b·c + c = 0\n  "
      << equazione.testo
      << (equazione.arrotondato ? " (con i coefficienti arrotondati)" : "")
      << '\n';
  if (sistema.posizione == esercizio::Posizione::kDueRette) {
    out << "Con a = 0 sono due rette: la retta data, parallela all'asse x, e "
           "la parabola, che è la retta y = b·x + c. L'equazione risolvente è "
           "di primo grado, e le due rette si incontrano in un solo punto: "
        << punto(comuni.front(), "Q") << ".\n";
    return;
  }
  out << "Il suo discriminante è\n  Δ = (b² + a)² − 4·b·a·(b·c + c)";
  const TestoDelValore testoA = testoDelRazionale(risolvente.a);
  const TestoDelValore testoB = testoDelRazionale(risolvente.b);
  const TestoDelValore testoC = testoDelRazionale(risolvente.c);
  if (!testoA.arrotondato && !testoB.arrotondato && !testoC.arrotondato) {
    out << " = " << base(testoB) << "² − 4·" << fattore(testoA) << "·"
        << fattore(testoC);
  }
  out << ' ' << uguale(testoDelRazionale(risolvente.delta));
  switch (sistema.posizione) {
    case esercizio::Posizione::kEsterna:
      out << "\nΔ < 0: la retta è esterna alla parabola, non ha punti in "
             "comune con essa.\n";
      break;
    case esercizio::Posizione::kTangente:
      out << "\nΔ = 0: la retta è tangente alla parabola e ha in comune con "
             "essa il solo punto di tangenza "
          << punto(comuni.front(), "T") << ".\n";
      break;
    default:
      out << "\nΔ > 0: la retta è secante e ha due punti in comune con la "
             "parabola: "
          << punto(comuni.front(), "Q₁") << " e " << punto(comuni.back(), "Q₂")
          << ".\n";
      break;
  }
}

}  // namespace

void spiegaIlSistema(std::ostream& out, const Contesto& contesto) {
  const esercizio::Dati& dati = contesto.dati;
  const esercizio::DelSistema& sistema = contesto.calcoli.sistema;

  out << "Retta e parabola\n";
  if (sistema.posizione == esercizio::Posizione::kNessunaRetta) {
    const bool sempre = sgn(dati.c) == 0;
    out << "Non c'è una retta, perché con a = b = 0 "
        << motivoSenzaRetta(dati.c)
        << (sempre ? ": il sistema si riduce all'equazione della parabola, "
                     "e i punti in comune sono tutti i punti della "
                     "parabola "
                   : ": il sistema non ha soluzioni, e non ci sono punti "
                     "in comune con la parabola ")
        << equazioneDellaParabola(dati.a, dati.b, dati.c) << ".\n";
    return;
  }
  out << "Il sistema è formato dalle equazioni\n  "
      << equazioneDellaRetta(dati.a, dati.b, dati.c) << "\n  "
      << equazioneDellaParabola(dati.a, dati.b, dati.c) << '\n';
  if (sistema.posizione == esercizio::Posizione::kVerticale) {
    out << "Con b = 0 la retta è verticale, x = k con k = −c/a "
        << uguale(testoDelRadicale(sistema.comuni.front().x))
        << ", e incontra la parabola in un solo punto, di ordinata "
           "a·k² + b·k + c: "
        << punto(sistema.comuni.front(), "Q") << ".\n";
    return;
  }
  scriviRisolvente(out, sistema);
}

}  // namespace spiegazione
