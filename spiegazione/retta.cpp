#include "spiegazione/retta.h"

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "curves/tolleranza.h"
#include "esercizio/numero.h"
#include "spiegazione/confronto.h"
#include "spiegazione/contesto.h"
#include "spiegazione/righe.h"
#include "spiegazione/valore.h"
#include "testo/coordinate.h"
#include "testo/equazione.h"
#include "testo/numero.h"
#include "testo/verdetto.h"

using testo::equazioneDellaRetta;
using testo::testoDelNumero;
using testo::TestoDelValore;

namespace spiegazione {

namespace {

// Adds x = k when b = 0, or the slope, the intercept and y = mx + q.
void formaEsplicita(Righe& righe, const esercizio::DellaRetta& retta,
                    int cifre) {
  if (retta.k) {
    righe.frase() << "Poiché " << mat("b = 0") << ", la retta "
                  << (sgn(*retta.k) == 0 ? "è l'asse y: "
                                         : "è parallela all'asse y: ")
                  << mat("x = −c/a " + uguale(esatto(*retta.k, cifre))) << ".";
    return;
  }
  Riga& frase = righe.frase();
  frase << "Poiché " << mat("b ≠ 0")
        << ", si ricava y: la retta ha coefficiente angolare "
        << mat("m = −a/b " + uguale(esatto(*retta.m, cifre)))
        << " e ordinata all'origine "
        << mat("q = −c/b " + uguale(esatto(*retta.q, cifre)));
  if (sgn(*retta.m) == 0) {
    frase << (sgn(*retta.q) == 0 ? ", ed è l'asse x"
                                 : ", ed è parallela all'asse x");
  }
  frase << ". La sua equazione in forma esplicita è";
  righe.formula() << mat(rettaEsplicita(*retta.m, *retta.q, cifre));
}

// Returns `lettera` − `valore` as a factor: "(x − 5)", or the letter alone
// for 0.
std::string binomio(std::string_view lettera, const TestoDelValore& valore) {
  const std::string testo = testo::differenza(lettera, valore);
  return testo == lettera ? testo : "(" + testo + ")";
}

// Adds how the foot H of the perpendicular from P is found: the
// perpendicular through P, by P's numbers, and its system with the line.
void piede(Righe& righe, const esercizio::DellaRetta& retta,
           const Scritti& scritti, int cifre) {
  const std::string nelPiede =
      puntoEsatto("H", retta.piede.x, retta.piede.y, cifre);
  if (retta.k || sgn(*retta.m) == 0) {
    // Perpendicular to an axis, it is parallel to the other.
    const bool orizzontale = retta.k.has_value();
    const TestoDelValore& coordinata = orizzontale ? scritti.y : scritti.x;
    const bool asse = !coordinata.arrotondato && coordinata.testo == "0";
    righe.frase() << "La perpendicolare condotta da " << mat("P")
                  << " alla retta è la retta "
                  << mat((orizzontale ? "y = " : "x = ") + coordinata.testo)
                  << ", "
                  << (asse ? (orizzontale ? "l'asse x" : "l'asse y")
                           : (orizzontale ? "parallela all'asse x"
                                          : "parallela all'asse y"))
                  << ", che interseca la retta data nel piede " << mat(nelPiede)
                  << ".";
    return;
  }
  righe.frase() << "Le rette perpendicolari alla retta data hanno equazione "
                << mat("bx − ay + k = 0") << "; imponendo il passaggio per "
                << mat("P") << " si ottiene la perpendicolare condotta da "
                << mat("P") << ":";
  righe.formula() << mat(fattore(scritti.b) + "·" + binomio("x", scritti.x) +
                         " − " + fattore(scritti.a) + "·" +
                         binomio("y", scritti.y) + " = 0");
  righe.frase() << "Mettendola a sistema con l'equazione della retta si "
                   "ottiene il piede della perpendicolare, "
                << mat(nelPiede) << ".";
}

// Adds the distance |ax₀ + by₀ + c|/√(a² + b²).
void distanza(Righe& righe, const esercizio::DellaRetta& retta, int cifre) {
  const TestoDelValore valore = testoDelRadicale(retta.distanza, cifre);
  // Beside a fraction, no decimal: 21/√(37/4) = 42√37/37.
  const int notazione =
      valore.forma == testo::Forma::kFrazione ? testo::kSoloFrazioni : cifre;
  const TestoDelValore residuo = esatto(abs(retta.residuo), notazione);
  const TestoDelValore norma = esatto(retta.normaQuadra, notazione);
  righe.frase() << "La distanza di "
                << mat("P" + testo::testoDellaCoppia("x₀", "y₀"))
                << " dalla retta"
                << (retta.entro
                        ? ", non nulla perché P vi appartiene solo entro la "
                          "tolleranza,"
                        : "")
                << " è";
  std::string formula = "d = |ax₀ + by₀ + c|/√(a² + b²)";
  // √4 is 2, and a division by 1 is left out: a root is written only
  // where it stays one.
  const esercizio::Radicale& radiceDellaNorma = retta.radiceDellaNorma;
  const bool uno =
      esercizio::eRazionale(radiceDellaNorma) && radiceDellaNorma.p == 1;
  std::string quoziente;
  if (!residuo.arrotondato && !norma.arrotondato && !uno) {
    quoziente = termine(residuo) + "/" +
                (esercizio::eRazionale(radiceDellaNorma)
                     ? termine(esatto(radiceDellaNorma.p, notazione))
                     : radice(norma));
    formula += " = " + quoziente;
  }
  // 13/2 is written once.
  if (quoziente != valore.testo) {
    formula += ' ' + uguale(valore);
  }
  righe.formula() << mat(formula);
}

}  // namespace

Parte parteDellaRetta(const Contesto& contesto) {
  const int cifre = contesto.cifre;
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
                          ? "è un'identità, e ogni punto la soddisfa"
                          : "è impossibile, e nessun punto la soddisfa")
                  << ".";
  } else {
    parte.titolo << "La retta " << mat(equazione);
  }
  righe.frase() << "Il punto " << mat(puntoDiNome("P", scritti.x, scritti.y))
                << (retta.esiste
                        ? " appartiene alla retta se le sue coordinate ne "
                          "soddisfano l'equazione: sostituendo "
                        : " soddisfa l'equazione se, sostituendo ")
                << mat("x = " + scritti.x.testo) << " e "
                << mat("y = " + scritti.y.testo)
                << (retta.esiste
                        ? ", il primo membro deve annullarsi, a meno di "
                        : ", il primo membro si annulla, a meno di ")
                << mat(testoDelNumero(kTolleranza)) << ":";
  righe.formula() << mat(
      fattore(scritti.a) + "·" + fattore(scritti.x) + " + " +
      fattore(scritti.b) + "·" + fattore(scritti.y) + " + " +
      fattore(scritti.c) + ' ' +
      uguale(distinto(retta.residuo, contesto.calcoli.tolleranza, cifre)));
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
    // With a = 0 the parabola is a second line: the answer says which.
    if (sgn(dati.a) == 0) {
      parte.risposta << " " << mat(equazione);
    }
    if (retta.entro && sgn(retta.residuo) != 0) {
      righe.frase() << "A rigore il primo membro non è nullo, e " << mat("P")
                    << " non sta esattamente sulla retta: entro la tolleranza "
                       "la si considera passante per "
                    << mat("P") << ".";
    }
    formaEsplicita(righe, retta, cifre);
    const std::size_t oltre = righe.quante();
    if (sgn(retta.residuo) == 0) {
      // Exactly on the line: no formula to work through, and no foot.
      righe.frase() << "Poiché " << mat("P")
                    << " appartiene alla retta, la sua distanza dalla retta "
                       "è nulla.";
    } else {
      distanza(righe, retta, cifre);
      piede(righe, retta, scritti, cifre);
    }
    righe.oltreIlQuesito(oltre);
  } else {
    parte.risposta << mat("P") << (retta.entro ? " soddisfa" : " non soddisfa")
                   << " l'equazione";
  }
  parte.righe = righe.prendi();
  return parte;
}

}  // namespace spiegazione
