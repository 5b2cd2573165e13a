#include "spiegazione/parabola.h"

#include <gmpxx.h>

#include <vector>

#include "curves/residuo.h"
#include "curves/residuo_esatto.h"
#include "curves/tolleranza.h"
#include "spiegazione/confronto.h"
#include "spiegazione/valore.h"
#include "testo/equazione.h"
#include "testo/numero.h"
#include "testo/razionale.h"

using testo::equazioneDellaParabola;
using testo::testoDelNumero;
using testo::testoDelRazionale;
using testo::TestoDelValore;

namespace spiegazione {

namespace {

// Returns the point `nome` of the parabola nearest to P.
std::string vicino(const esercizio::PuntoReale& punto, const char* nome) {
  return puntoDiNome(nome, testoDelCalcolato(punto.x),
                     testoDelCalcolato(punto.y));
}

// Writes the distance of P from the parabola and its nearest points.
void scriviPiuVicini(std::ostream& out, const esercizio::PiuVicini& vicini) {
  out << "La distanza di P dalla parabola è d "
      << uguale(testoDelCalcolato(vicini.distanza)) << ".\n";
  if (vicini.punti.size() == 1) {
    out << "Il punto della parabola più vicino a P è "
        << vicino(vicini.punti.front(), "N") << ".\n";
  } else {
    out << "I punti della parabola più vicini a P sono due, simmetrici "
           "rispetto all'asse: "
        << vicino(vicini.punti.front(), "N₁") << " e "
        << vicino(vicini.punti.back(), "N₂") << ".\n";
  }
}

// Writes the vertex, the axis, the focus and the directrix, for a ≠ 0.
void scriviVerticeEFuoco(std::ostream& out, const esercizio::Conica& conica) {
  const TestoDelValore asse = testoDelRazionale(conica.vertice.x);
  out << "Il vertice è "
      << puntoDiNome("V", asse, testoDelRazionale(conica.vertice.y))
      << ", e l'asse di simmetria è la retta x " << uguale(asse) << ".\n";
  out << "Il fuoco è "
      << puntoDiNome("F", asse, testoDelRazionale(conica.fuoco.y))
      << ", e la direttrice è la retta y "
      << uguale(testoDelRazionale(conica.direttrice)) << ".\n";
}

// Writes the discriminant b² − 4ac and the real roots, for a ≠ 0.
void scriviRadici(std::ostream& out, const esercizio::Dati& dati,
                  const esercizio::SecondoGrado& equazione) {
  out << "Il discriminante è\n  Δ = b² − 4·a·c = "
      << base(testoDelRazionale(dati.b)) << "² − 4·"
      << fattore(testoDelRazionale(dati.a)) << "·"
      << fattore(testoDelRazionale(dati.c)) << ' '
      << uguale(testoDelRazionale(equazione.delta));
  const std::vector<esercizio::Radicale>& radici = equazione.soluzioni;
  const int segno = sgn(equazione.delta);
  if (segno < 0) {
    out << "\nΔ < 0: nessuna radice reale, la parabola non incontra l'asse "
           "x.\n";
    return;
  }
  if (segno == 0) {
    out << "\nΔ = 0: una radice reale doppia, x "
        << uguale(testoDelRadicale(radici.front()))
        << ", e la parabola è tangente all'asse x.\n";
    return;
  }
  out << "\nΔ > 0: due radici reali, x₁ "
      << uguale(testoDelRadicale(radici.front())) << " e x₂ "
      << uguale(testoDelRadicale(radici.back()))
      << ", dove la parabola incontra l'asse x.\n";
}

}  // namespace

void spiegaLaParabola(std::ostream& out, const Contesto& contesto) {
  const esercizio::Dati& dati = contesto.dati;
  const esercizio::DellaParabola& parabola = contesto.calcoli.parabola;
  const Verifica& letti = contesto.verifica;
  const bool retta = sgn(dati.a) == 0;

  const std::string equazione = equazioneDellaParabola(dati.a, dati.b, dati.c);
  out << "La parabola " << equazione << '\n';
  if (retta) {
    out << "Con a = 0 non è una vera parabola, ma la retta " << equazione
        << ".\n";
  }
  const TestoDelValore x = testoDelRazionale(dati.x);
  const TestoDelValore y = testoDelRazionale(dati.y);
  out << "Il punto " << puntoDiNome("P", x, y)
      << " sta sulla parabola se la sua ordinata è a·x² + b·x + c, a meno di "
      << testoDelNumero(kTolleranza) << ".\nSostituiamo la sua ascissa:\n";
  const TestoDelValore f = testoDelRazionale(parabola.valore);
  out << "  f = " << fattore(testoDelRazionale(dati.a)) << "·" << base(x)
      << "² + " << fattore(testoDelRazionale(dati.b)) << "·" << fattore(x)
      << " + " << fattore(testoDelRazionale(dati.c)) << ' ' << uguale(f)
      << '\n';
  out << "Lo scarto dall'ordinata di P è s = y − f";
  if (!f.arrotondato) {
    out << " = " << y.testo << " − " << fattore(f);
  }
  out << ' ' << uguale(testoDelRazionale(parabola.scarto)) << ".\n";
  // Finite numbers, so the exact deviation of the doubles is there.
  const mpq_class deiDoppi =
      scartoEsattoDallaParabola(letti.a, letti.b, letti.c, letti.punto).value();
  scriviConfronto(out,
                  {"s", parabola.scarto, deiDoppi,
                   scartoDallaParabola(letti.a, letti.b, letti.c, letti.punto)},
                  letti.sullaParabola, "alla parabola");
  scriviPiuVicini(out, contesto.calcoli.piuVicini);
  if (parabola.conica) {
    scriviVerticeEFuoco(out, *parabola.conica);
    scriviRadici(out, dati, parabola.sullAsseX);
  }
}

}  // namespace spiegazione
