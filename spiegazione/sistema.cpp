#include "spiegazione/sistema.h"

#include <gmpxx.h>

#include <string>
#include <vector>

#include "piano/intersezioni.h"
#include "spiegazione/valore.h"
#include "testo/equazione.h"
#include "testo/razionale.h"

namespace {

// Returns the common point `nome` with exact coordinates.
std::string puntoEsatto(const char* nome, const mpq_class& x,
                        const mpq_class& y) {
  return puntoDiNome(nome, testoDelRazionale(x), testoDelRazionale(y));
}

// Writes the common points of a secant line, found in doubles.
void scriviSecanti(std::ostream& out, const Esercizio& esercizio) {
  const double a = esercizio.a;
  const double b = esercizio.b;
  const double c = esercizio.c;
  const piano::Intersezioni comuni = piano::intersezioni(a, b, c, a, b, c);
  // A point found is exact when it satisfies both equations exactly.
  const auto nome = [&](piano::Punto q, const char* lettera) {
    const mpq_class x(q.x);
    const mpq_class y(q.y);
    const mpq_class ka(a);
    const bool esatto = ka * x + mpq_class(b) * y + mpq_class(c) == 0 &&
                        y == (ka * x + mpq_class(b)) * x + mpq_class(c);
    return puntoDiNome(lettera, calcolato(q.x, esatto), calcolato(q.y, esatto));
  };
  const std::vector<piano::Punto>& punti = comuni.punti;
  if (punti.size() == 2) {
    out << ": " << nome(punti.front(), "Q₁") << " e "
        << nome(punti.back(), "Q₂") << ".\n";
  } else if (punti.size() == 1) {
    out << (comuni.fuoriScala
                ? "; in double se ne trova uno solo, l'altro è oltre il più "
                  "grande double: "
                : "; in double se ne trova uno solo, perché sono troppo "
                  "vicini: ")
        << nome(punti.front(), "Q") << ".\n";
  } else {
    out << ", entrambi oltre il più grande double.\n";
  }
}

}  // namespace

void spiegaIlSistema(std::ostream& out, const Esercizio& esercizio) {
  const double a = esercizio.a;
  const double b = esercizio.b;
  const double c = esercizio.c;
  const mpq_class ka(a);
  const mpq_class kb(b);
  const mpq_class kc(c);

  out << "Retta e parabola\n";
  if (a == 0.0 && b == 0.0) {
    out << "Non c'è una retta, perché " << motivoSenzaRetta(c)
        << (c == 0.0 ? ": il sistema si riduce all'equazione della parabola, "
                       "e i punti in comune sono tutti i punti della "
                       "parabola "
                     : ": il sistema non ha soluzioni, e non ci sono punti "
                       "in comune con la parabola ")
        << equazioneDellaParabola(a, b, c) << ".\n";
    return;
  }
  out << "Il sistema è formato dalle equazioni\n  "
      << equazioneDellaRetta(a, b, c) << "\n  "
      << equazioneDellaParabola(a, b, c) << '\n';
  if (b == 0.0) {
    const mpq_class k = -kc / ka;
    out << "Con b = 0 la retta è verticale, x = k con k = −c/a "
        << uguale(testoDelRazionale(k))
        << ", e incontra la parabola in un solo punto, di ordinata "
           "a·k² + b·k + c: "
        << puntoEsatto("Q", k, (ka * k + kb) * k + kc) << ".\n";
    return;
  }

  // y = −(a·x + c)/b put into y = a·x² + b·x + c, times b.
  const mpq_class quadratico = kb * ka;
  const mpq_class lineare = kb * kb + ka;
  const mpq_class noto = kb * kc + kc;
  const TestoDelValore risolvente =
      equazioneDiSecondoGrado(quadratico, lineare, noto);
  out << "Dalla retta si ricava y = −(a·x + c)/b; sostituendo nella parabola "
         "e moltiplicando per b si ottiene l'equazione risolvente\n"
         "  b·a·x² + (b² + a)·x + b·c + c = 0\n  "
      << risolvente.testo
      << (risolvente.arrotondato ? " (con i coefficienti arrotondati)" : "")
      << '\n';
  // The ordinate of a common point, from the line.
  const auto ordinata = [&](const mpq_class& x) { return -(ka * x + kc) / kb; };
  if (a == 0.0) {
    const mpq_class x = -noto / lineare;
    out << "Con a = 0 sono due rette: la retta data, parallela all'asse x, e "
           "la parabola, che è la retta y = b·x + c. L'equazione risolvente è "
           "di primo grado, e le due rette si incontrano in un solo punto: "
        << puntoEsatto("Q", x, ordinata(x)) << ".\n";
    return;
  }

  const mpq_class delta = lineare * lineare - 4 * quadratico * noto;
  out << "Il discriminante è Δ = (b² + a)² − 4·b·a·(b·c + c)";
  const TestoDelValore testoA = testoDelRazionale(quadratico);
  const TestoDelValore testoB = testoDelRazionale(lineare);
  const TestoDelValore testoC = testoDelRazionale(noto);
  if (!testoA.arrotondato && !testoB.arrotondato && !testoC.arrotondato) {
    out << " = " << fattore(testoB) << "² − 4·" << fattore(testoA) << "·"
        << fattore(testoC);
  }
  out << ' ' << uguale(testoDelRazionale(delta));
  const int segno = sgn(delta);
  if (segno < 0) {
    out << " < 0: la retta è esterna alla parabola, non ha punti in comune "
           "con essa.\n";
  } else if (segno == 0) {
    const mpq_class x = -lineare / (2 * quadratico);
    out << ": la retta è tangente alla parabola, e ha in comune con essa il "
           "solo punto di tangenza "
        << puntoEsatto("T", x, ordinata(x)) << ".\n";
  } else {
    out << " > 0: la retta è secante, e ha due punti in comune con la "
           "parabola";
    scriviSecanti(out, esercizio);
  }
}
