#include "spiegazione/retta.h"

#include <gmpxx.h>

#include <string>

#include "curves/residuo.h"
#include "curves/residuo_esatto.h"
#include "curves/tolleranza.h"
#include "spiegazione/confronto.h"
#include "spiegazione/valore.h"
#include "testo/equazione.h"
#include "testo/numero.h"
#include "testo/razionale.h"

using testo::equazioneDellaParabola;
using testo::equazioneDellaRetta;
using testo::motivoSenzaRetta;
using testo::testoDelNumero;
using testo::testoDelRazionale;
using testo::TestoDelValore;

namespace spiegazione {

namespace {

// Writes y = m·x + q when b ≠ 0, or x = k when b = 0.
void scriviFormaEsplicita(std::ostream& out,
                          const esercizio::DellaRetta& retta) {
  if (retta.k) {
    out << "Poiché b = 0, la retta è parallela all'asse y: x = k, con k = "
           "−c/a "
        << uguale(testoDelRazionale(*retta.k)) << ".\n";
    return;
  }
  const TestoDelValore m = testoDelRazionale(*retta.m);
  const TestoDelValore q = testoDelRazionale(*retta.q);
  out << "Poiché b ≠ 0, la retta si scrive y = m·x + q, con m = −a/b "
      << uguale(m) << " e q = −c/b " << uguale(q);
  // Written as an equation only where its numbers are exact.
  if (!m.arrotondato && !q.arrotondato) {
    out << ": " << equazioneDellaParabola(0, *retta.m, *retta.q);
  }
  out << ".\n";
}

// Writes the distance |a·x + b·y + c| / √(a² + b²) and the foot H of the
// perpendicular.
void scriviDistanza(std::ostream& out, const esercizio::DellaRetta& retta) {
  out << "La distanza di P dalla retta è\n  d = |a·x + b·y + c| / √(a² + b²) = "
         "|r| / "
      << radice(testoDelRazionale(retta.normaQuadra)) << ' '
      << uguale(testoDelRadicale(retta.distanza)) << '\n';
  out << "Il piede della perpendicolare condotta da P alla retta è "
      << puntoDiNome("H", testoDelRazionale(retta.piede.x),
                     testoDelRazionale(retta.piede.y))
      << ".\n";
}

}  // namespace

void spiegaLaRetta(std::ostream& out, const Contesto& contesto) {
  const esercizio::Dati& dati = contesto.dati;
  const esercizio::DellaRetta& retta = contesto.calcoli.retta;
  const Verifica& letti = contesto.verifica;

  out << "La retta " << equazioneDellaRetta(dati.a, dati.b, dati.c) << '\n';
  if (!retta.esiste) {
    out << "Non è una retta, perché con a = b = 0 " << motivoSenzaRetta(dati.c)
        << ".\n";
  }
  const TestoDelValore x = testoDelRazionale(dati.x);
  const TestoDelValore y = testoDelRazionale(dati.y);
  out << "Il punto " << puntoDiNome("P", x, y)
      << " sta sulla retta se a·x + b·y + c vale 0, a meno di "
      << testoDelNumero(kTolleranza) << ".\nSostituiamo le sue coordinate:\n";
  out << "  r = " << fattore(testoDelRazionale(dati.a)) << "·" << fattore(x)
      << " + " << fattore(testoDelRazionale(dati.b)) << "·" << fattore(y)
      << " + " << fattore(testoDelRazionale(dati.c)) << ' '
      << uguale(testoDelRazionale(retta.residuo)) << '\n';
  // Finite numbers, so the exact residual of the doubles is there.
  const mpq_class deiDoppi =
      residuoEsattoDellaRetta(letti.a, letti.b, letti.c, letti.punto).value();
  scriviConfronto(out,
                  {"r", retta.residuo, deiDoppi,
                   residuoDellaRetta(letti.a, letti.b, letti.c, letti.punto)},
                  letti.sullaRetta, "alla retta");
  if (!retta.esiste) {
    return;
  }
  scriviFormaEsplicita(out, retta);
  scriviDistanza(out, retta);
}

}  // namespace spiegazione
