#include "spiegazione/retta.h"

#include <gmpxx.h>

#include <string>

#include "curves/tolleranza.h"
#include "esercizio/numero.h"
#include "spiegazione/confronto.h"
#include "spiegazione/valore.h"
#include "testo/equazione.h"
#include "testo/numero.h"

using testo::equazioneDellaRetta;
using testo::testoDelNumero;
using testo::TestoDelValore;

namespace spiegazione {

namespace {

// Writes x = k when b = 0, or the slope, the intercept and y = mx + q.
void scriviFormaEsplicita(std::ostream& out,
                          const esercizio::DellaRetta& retta) {
  if (retta.k) {
    out << "Poiché b = 0, la retta è parallela all'asse y: x = −c/a "
        << uguale(esatto(*retta.k)) << ".\n";
    return;
  }
  out << "Poiché b ≠ 0, si ricava y: la retta ha coefficiente angolare m = "
         "−a/b "
      << uguale(esatto(*retta.m)) << " e ordinata all'origine q = −c/b "
      << uguale(esatto(*retta.q));
  if (sgn(*retta.m) == 0) {
    out << ", ed è parallela all'asse x";
  }
  out << ". La sua equazione in forma esplicita è\n  "
      << rettaEsplicita(*retta.m, *retta.q) << '\n';
}

// Writes the distance |ax₀ + by₀ + c|/√(a² + b²) and the foot H of the
// perpendicular.
void scriviDistanza(std::ostream& out, const esercizio::DellaRetta& retta) {
  const TestoDelValore residuo = esatto(abs(retta.residuo));
  const TestoDelValore norma = esatto(retta.normaQuadra);
  out << "La distanza di P(x₀, y₀) dalla retta è\n  d = |ax₀ + by₀ + c|/√(a² + "
         "b²)";
  // √4 is 2, and a division by 1 is left out: a root is written only
  // where it stays one.
  const esercizio::Radicale& radiceDellaNorma = retta.radiceDellaNorma;
  const bool uno =
      esercizio::eRazionale(radiceDellaNorma) && radiceDellaNorma.p == 1;
  if (!residuo.arrotondato && !norma.arrotondato && !uno) {
    out << " = " << termine(residuo) << "/"
        << (esercizio::eRazionale(radiceDellaNorma)
                ? termine(esatto(radiceDellaNorma.p))
                : radice(norma));
  }
  out << ' ' << uguale(testoDelRadicale(retta.distanza)) << '\n';
  out << "Il piede della perpendicolare condotta da P alla retta è "
      << puntoDiNome("H", esatto(retta.piede.x), esatto(retta.piede.y))
      << ".\n";
}

}  // namespace

void spiegaLaRetta(std::ostream& out, const Contesto& contesto) {
  const esercizio::Dati& dati = contesto.dati;
  const esercizio::DellaRetta& retta = contesto.calcoli.retta;
  const Verifica& letti = contesto.verifica;
  const Scritti& scritti = contesto.scritti;

  const std::string equazione =
      equazioneDellaRetta(dati.a, dati.b, dati.c, esercizio::kCifreMassime);
  if (!retta.esiste) {
    out << "L'equazione " << equazione
        << "\nCon a = b = 0 l'equazione non rappresenta una retta: "
        << (sgn(dati.c) == 0 ? "è sempre vera e ogni punto la soddisfa"
                             : "è sempre falsa e nessun punto la soddisfa")
        << ".\n";
  } else {
    out << "La retta " << equazione << '\n';
  }
  out << "Il punto " << puntoDiNome("P", scritti.x, scritti.y)
      << (retta.esiste ? " appartiene alla retta" : " soddisfa l'equazione")
      << " se il primo membro, calcolato nelle sue coordinate, vale 0, con "
         "una tolleranza di "
      << testoDelNumero(kTolleranza)
      << ". Si sostituiscono x = " << scritti.x.testo
      << " e y = " << scritti.y.testo << ":\n";
  out << "  " << fattore(scritti.a) << "·" << fattore(scritti.x) << " + "
      << fattore(scritti.b) << "·" << fattore(scritti.y) << " + "
      << fattore(scritti.c) << ' ' << uguale(esatto(retta.residuo)) << '\n';
  const esercizio::DeiDoppi& doppi = contesto.doppi;
  scriviConfronto(out,
                  {"il primo membro", retta.residuo, retta.entro, doppi.residuo,
                   doppi.residuoCalcolato, letti.sullaRetta},
                  retta.esiste ? "alla retta"
                               : "all'insieme delle soluzioni dell'equazione",
                  contesto);
  if (!retta.esiste) {
    return;
  }
  scriviFormaEsplicita(out, retta);
  scriviDistanza(out, retta);
}

}  // namespace spiegazione
