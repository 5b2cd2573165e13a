#include "spiegazione/sistema.h"

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <vector>

#include "spiegazione/secondo_grado.h"
#include "spiegazione/valore.h"
#include "testo/equazione.h"
#include "testo/razionale.h"
#include "testo/reale.h"

namespace {

// Returns the common point `nome` with exact coordinates.
std::string puntoEsatto(const char* nome, const mpq_class& x,
                        const mpq_class& y) {
  return puntoDiNome(nome, testoDelRazionale(x), testoDelRazionale(y));
}

// Writes the two common points of a secant line, whose abscissas are the
// irrational roots `ascisse`; the ordinates come from the line.
void scriviSecanti(std::ostream& out, const Verifica& esercizio,
                   const std::vector<mpf_class>& ascisse) {
  const mpf_class a(esercizio.a, kBitDelleRadici);
  const mpf_class b(esercizio.b, kBitDelleRadici);
  const mpf_class c(esercizio.c, kBitDelleRadici);
  const auto nome = [&](const mpf_class& x, const char* lettera) {
    const mpf_class y(-(a * x + c) / b, kBitDelleRadici);
    return puntoDiNome(lettera, testoDelReale(x, kCifreCalcolate),
                       testoDelReale(y, kCifreCalcolate));
  };
  out << ": " << nome(ascisse.front(), "Q₁") << " e "
      << nome(ascisse.back(), "Q₂") << ".\n";
}

}  // namespace

void spiegaIlSistema(std::ostream& out, const Verifica& esercizio) {
  const double a = esercizio.a;
  const double b = esercizio.b;
  const double c = esercizio.c;
  const mpq_class esattoA(a);
  const mpq_class esattoB(b);
  const mpq_class esattoC(c);

  out << "Retta e parabola\n";
  if (a == 0.0 && b == 0.0) {
    out << "Non c'è una retta, perché con a = b = 0 " << motivoSenzaRetta(c)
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
    const mpq_class k = -esattoC / esattoA;
    out << "Con b = 0 la retta è verticale, x = k con k = −c/a "
        << uguale(testoDelRazionale(k))
        << ", e incontra la parabola in un solo punto, di ordinata "
           "a·k² + b·k + c: "
        << puntoEsatto("Q", k, (esattoA * k + esattoB) * k + esattoC) << ".\n";
    return;
  }

  // y = −(a·x + c)/b put into y = a·x² + b·x + c, times b.
  const mpq_class quadratico = esattoB * esattoA;
  const mpq_class lineare = esattoB * esattoB + esattoA;
  const mpq_class noto = esattoB * esattoC + esattoC;
  const TestoDelValore risolvente =
      equazioneDiSecondoGrado(quadratico, lineare, noto);
  out << "Dalla retta si ricava y = −(a·x + c)/b. Sostituendo nella parabola "
         "e\nmoltiplicando per b si ottiene l'equazione risolvente\n"
         "  b·a·x² + (b² + a)·x + b·c + c = 0\n  "
      << risolvente.testo
      << (risolvente.arrotondato ? " (con i coefficienti arrotondati)" : "")
      << '\n';
  // The ordinate of a common point, from the line.
  const auto ordinata = [&](const mpq_class& x) -> mpq_class {
    return -(esattoA * x + esattoC) / esattoB;
  };
  if (a == 0.0) {
    const mpq_class x = -noto / lineare;
    out << "Con a = 0 sono due rette: la retta data, parallela all'asse x, e "
           "la parabola, che è la retta y = b·x + c. L'equazione risolvente è "
           "di primo grado, e le due rette si incontrano in un solo punto: "
        << puntoEsatto("Q", x, ordinata(x)) << ".\n";
    return;
  }

  const SecondoGrado soluzione = risolvi(quadratico, lineare, noto);
  out << "Il suo discriminante è\n  Δ = (b² + a)² − 4·b·a·(b·c + c)";
  const TestoDelValore testoA = testoDelRazionale(quadratico);
  const TestoDelValore testoB = testoDelRazionale(lineare);
  const TestoDelValore testoC = testoDelRazionale(noto);
  if (!testoA.arrotondato && !testoB.arrotondato && !testoC.arrotondato) {
    out << " = " << base(testoB) << "² − 4·" << fattore(testoA) << "·"
        << fattore(testoC);
  }
  out << ' ' << uguale(testoDelRazionale(soluzione.delta));
  const int segno = sgn(soluzione.delta);
  const auto razionale = [&](std::size_t indice, const char* nome) {
    const mpq_class& x = soluzione.razionali.at(indice);
    return puntoEsatto(nome, x, ordinata(x));
  };
  if (segno < 0) {
    out << "\nΔ < 0: la retta è esterna alla parabola, non ha punti in comune "
           "con essa.\n";
  } else if (segno == 0) {
    out << "\nΔ = 0: la retta è tangente alla parabola e ha in comune con "
           "essa il "
           "solo punto di tangenza "
        << razionale(0, "T") << ".\n";
  } else {
    out << "\nΔ > 0: la retta è secante e ha due punti in comune con la "
           "parabola";
    if (soluzione.razionali.empty()) {
      scriviSecanti(out, esercizio, soluzione.irrazionali);
    } else {
      out << ": " << razionale(0, "Q₁") << " e " << razionale(1, "Q₂") << ".\n";
    }
  }
}
