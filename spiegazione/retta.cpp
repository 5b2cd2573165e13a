#include "spiegazione/retta.h"

#include <gmpxx.h>

#include <string>

#include "curves/tolleranza.h"
#include "esercizio/numero.h"
#include "spiegazione/confronto.h"
#include "spiegazione/righe.h"
#include "spiegazione/valore.h"
#include "testo/equazione.h"
#include "testo/numero.h"
#include "testo/verdetto.h"

using testo::equazioneDellaRetta;
using testo::testoDelNumero;
using testo::TestoDelValore;

namespace spiegazione {

namespace {

// Adds x = k when b = 0, or the slope, the intercept and y = mx + q.
void formaEsplicita(Righe& righe, const esercizio::DellaRetta& retta) {
  if (retta.k) {
    righe.frase() << "Poiché " << mat("b = 0")
                  << ", la retta è parallela all'asse y: "
                  << mat("x = −c/a " + uguale(esatto(*retta.k))) << ".";
    return;
  }
  Riga& frase = righe.frase();
  frase << "Poiché " << mat("b ≠ 0")
        << ", si ricava y: la retta ha coefficiente angolare "
        << mat("m = −a/b " + uguale(esatto(*retta.m)))
        << " e ordinata all'origine "
        << mat("q = −c/b " + uguale(esatto(*retta.q)));
  if (sgn(*retta.m) == 0) {
    frase << ", ed è parallela all'asse x";
  }
  frase << ". La sua equazione in forma esplicita è";
  righe.formula() << mat(rettaEsplicita(*retta.m, *retta.q));
}

// Adds the distance |ax₀ + by₀ + c|/√(a² + b²) and the foot H of the
// perpendicular.
void distanza(Righe& righe, const esercizio::DellaRetta& retta) {
  const TestoDelValore residuo = esatto(abs(retta.residuo));
  const TestoDelValore norma = esatto(retta.normaQuadra);
  righe.frase() << "La distanza di " << mat("P(x₀, y₀)") << " dalla retta è";
  std::string formula = "d = |ax₀ + by₀ + c|/√(a² + b²)";
  // √4 is 2, and a division by 1 is left out: a root is written only
  // where it stays one.
  const esercizio::Radicale& radiceDellaNorma = retta.radiceDellaNorma;
  const bool uno =
      esercizio::eRazionale(radiceDellaNorma) && radiceDellaNorma.p == 1;
  if (!residuo.arrotondato && !norma.arrotondato && !uno) {
    formula += " = " + termine(residuo) + "/" +
               (esercizio::eRazionale(radiceDellaNorma)
                    ? termine(esatto(radiceDellaNorma.p))
                    : radice(norma));
  }
  formula += ' ' + uguale(testoDelRadicale(retta.distanza));
  righe.formula() << mat(formula);
  righe.frase() << "Il piede della perpendicolare condotta da " << mat("P")
                << " alla retta è "
                << mat(puntoDiNome("H", esatto(retta.piede.x),
                                   esatto(retta.piede.y)))
                << ".";
}

}  // namespace

Parte parteDellaRetta(const Contesto& contesto) {
  const esercizio::Dati& dati = contesto.dati;
  const esercizio::DellaRetta& retta = contesto.calcoli.retta;
  const Verifica& letti = contesto.verifica;
  const Scritti& scritti = contesto.scritti;
  Parte parte;
  parte.quesito = Quesito::kRetta;
  Righe righe;

  const std::string equazione =
      equazioneDellaRetta(dati.a, dati.b, dati.c, esercizio::kCifreMassime);
  if (!retta.esiste) {
    parte.titolo << "L'equazione " << mat(equazione);
    righe.frase() << "Con " << mat("a = b = 0")
                  << " l'equazione non rappresenta una retta: "
                  << (sgn(dati.c) == 0
                          ? "è sempre vera e ogni punto la soddisfa"
                          : "è sempre falsa e nessun punto la soddisfa")
                  << ".";
  } else {
    parte.titolo << "La retta " << mat(equazione);
  }
  righe.frase() << "Il punto " << mat(puntoDiNome("P", scritti.x, scritti.y))
                << (retta.esiste ? " appartiene alla retta"
                                 : " soddisfa l'equazione")
                << " se il primo membro, calcolato nelle sue coordinate, vale "
                << mat("0") << ", con una tolleranza di "
                << mat(testoDelNumero(kTolleranza)) << ". Si sostituiscono "
                << mat("x = " + scritti.x.testo) << " e "
                << mat("y = " + scritti.y.testo) << ":";
  righe.formula() << mat(fattore(scritti.a) + "·" + fattore(scritti.x) + " + " +
                         fattore(scritti.b) + "·" + fattore(scritti.y) + " + " +
                         fattore(scritti.c) + ' ' +
                         uguale(esatto(retta.residuo)));
  const esercizio::DeiDoppi& doppi = contesto.doppi;
  righe.aggiungi(
      confronto({"il primo membro", retta.residuo, retta.entro, doppi.residuo,
                 doppi.residuoCalcolato, letti.sullaRetta},
                retta.esiste ? "alla retta"
                             : "all'insieme delle soluzioni dell'equazione",
                contesto));
  const std::string verdetto(testo::verdetto(retta.entro));
  if (retta.esiste) {
    parte.risposta << mat("P") << " " << verdetto << " alla retta";
    formaEsplicita(righe, retta);
    distanza(righe, retta);
  } else {
    parte.risposta << mat("P") << (retta.entro ? " soddisfa" : " non soddisfa")
                   << " l'equazione";
  }
  parte.righe = righe.prendi();
  return parte;
}

}  // namespace spiegazione
