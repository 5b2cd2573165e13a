#include "spiegazione/tangenti.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <vector>

#include "esercizio/numero.h"
#include "spiegazione/righe.h"
#include "spiegazione/secondo_grado.h"
#include "spiegazione/valore.h"
#include "testo/equazione.h"

using testo::differenza;
using testo::equazioneDiSecondoGrado;
using testo::testoDelPolinomio;
using testo::TestoDelValore;

namespace spiegazione {

namespace {

// Returns the tangent's equation, y = mx + q, with an irrational m in
// parentheses before x: "y = (2 − 2√2)x − 3 + 2√2".
std::string equazioneDellaTangente(const esercizio::Tangente& tangente,
                                   int cifre) {
  if (esercizio::eRazionale(tangente.m) && esercizio::eRazionale(tangente.q)) {
    return rettaEsplicita(tangente.m.p, tangente.q.p, cifre);
  }
  return testo::equazioneEsplicita(testoDelRadicale(tangente.m, cifre),
                                   testoDelRadicale(tangente.q, cifre));
}

// Returns m − b, in parentheses where it is a sum, as the letters of a
// term: "(m + 1)", "m".
std::string mMenoB(const esercizio::Tangenti& tangenti) {
  // B = b − m.
  const mpq_class& b = tangenti.perX.noto;
  const TestoDelValore scritto =
      testo::testoDellaSomma({{1, "m"}, {-b, ""}}, esercizio::kCifreMassime);
  return sgn(b) == 0 ? scritto.testo : "(" + scritto.testo + ")";
}

// Returns the digits of a sum of the fascio, in the notation `cifre`: the
// typed numbers in full, unless every value is a fraction.
int cifreDellaSomma(int cifre) {
  return cifre == testo::kSoloFrazioni ? cifre : esercizio::kCifreMassime;
}

// Returns the fascio's equation with the parabola, a·x² + B·x + C = 0 with
// B = b − m = −(m − b) and C = x₀·m + c − y₀: "x² − (m + 1)x + 5m − 4 =
// 0"; `arrotondato` when a coefficient is rounded.
TestoDelValore equazioneDelFascio(const esercizio::Dati& dati,
                                  const esercizio::Tangenti& tangenti,
                                  int cifre) {
  TestoDelValore equazione =
      testo::testoDellaSomma({{dati.a, "x²"},
                              {-1, mMenoB(tangenti) + "x"},
                              {tangenti.noto.perM, "m"},
                              {tangenti.noto.noto, ""}},
                             cifreDellaSomma(cifre));
  equazione.testo += " = 0";
  return equazione;
}

// Returns the condition of tangency, B² − 4a·C = 0 with B and C as above:
// "(m + 1)² − 4(5m − 4) = 0", C in parentheses where it is a sum.
TestoDelValore condizioneDiTangenza(const esercizio::Dati& dati,
                                    const esercizio::Tangenti& tangenti,
                                    int cifre) {
  const std::string quadrato = mMenoB(tangenti) + "²";
  const esercizio::InM& noto = tangenti.noto;
  const mpq_class quattroA = -4 * dati.a;
  TestoDelValore condizione;
  if (sgn(noto.perM) != 0 && sgn(noto.noto) != 0) {
    // In parentheses, which a line never breaks: with the digits of a
    // decimal alone.
    const TestoDelValore somma = testo::testoDellaSomma(
        {{noto.perM, "m"}, {noto.noto, ""}},
        cifre == testo::kSoloFrazioni ? cifre : testo::kCifreDelDecimale);
    condizione = testo::testoDellaSomma(
        {{1, quadrato}, {quattroA, "(" + somma.testo + ")"}},
        cifreDellaSomma(cifre));
    condizione.arrotondato = condizione.arrotondato || somma.arrotondato;
  } else {
    condizione = testo::testoDellaSomma({{1, quadrato},
                                         {quattroA * noto.perM, "m"},
                                         {quattroA * noto.noto, ""}},
                                        cifreDellaSomma(cifre));
  }
  condizione.testo += " = 0";
  return condizione;
}

// Returns the condition of tangency as the discriminant gives it, before
// any product is worked out, B² − 4·a·C = 0 with B and C as above:
// "(m − 2)² − 4·(−0.25)·(10m + 4) = 0"; nothing where a is 1 and the
// condition is already written so, where C is 0, or where a is rounded.
std::optional<std::string> discriminanteDelFascio(
    const esercizio::Dati& dati, const esercizio::Tangenti& tangenti,
    int cifre) {
  const esercizio::InM& noto = tangenti.noto;
  const TestoDelValore a = esatto(dati.a, cifre);
  if (dati.a == 1 || a.arrotondato ||
      (sgn(noto.perM) == 0 && sgn(noto.noto) == 0)) {
    return std::nullopt;
  }
  const TestoDelValore somma = testo::testoDellaSomma(
      {{noto.perM, "m"}, {noto.noto, ""}},
      cifre == testo::kSoloFrazioni ? cifre : testo::kCifreDelDecimale);
  if (somma.arrotondato) {
    return std::nullopt;
  }
  // A sum, or a negative term, is a factor in parentheses.
  const bool solo = sgn(noto.perM) == 0 || sgn(noto.noto) == 0;
  const bool tonde = !solo || somma.testo.rfind("−", 0) == 0;
  return mMenoB(tangenti) + "² − 4·" + fattore(a) + "·" +
         (tonde ? "(" + somma.testo + ")" : somma.testo) + " = 0";
}

// The fascio's equation for one tangent's m, written three ways: as it
// is, "x² − 2x + 1 = 0", as a square, "(x − 1)² = 0", and its double
// solution, "x = 1".
struct Contatto {
  std::string risolvente;
  std::string quadrato;
  std::string radice;
};

// Returns the fascio's equation with the parabola y = a·x² + …, a ≠ 0, for
// the m of `tangente`, where every value in it is rational and exact; or
// nothing.
std::optional<Contatto> contattoScritto(const mpq_class& a,
                                        const esercizio::Tangente& tangente,
                                        int cifre) {
  if (!esercizio::eRazionale(tangente.perX) ||
      !esercizio::eRazionale(tangente.noto) ||
      !esercizio::eRazionale(tangente.x)) {
    return std::nullopt;
  }
  const TestoDelValore risolvente =
      equazioneDiSecondoGrado(a, tangente.perX.p, tangente.noto.p, "x", cifre);
  const TestoDelValore radice = esatto(tangente.x.p, cifre);
  if (risolvente.arrotondato || radice.arrotondato) {
    return std::nullopt;
  }
  const std::string base = differenza("x", radice);
  const TestoDelValore quadrato = testo::testoDellaSomma(
      {{a, base == "x" ? base + "²" : "(" + base + ")²"}}, cifre);
  if (quadrato.arrotondato) {
    return std::nullopt;
  }
  return Contatto{risolvente.testo, quadrato.testo + " = 0",
                  "x = " + radice.testo};
}

// Returns the remark on a formula whose coefficients are rounded, or
// nothing.
const char* seArrotondata(const TestoDelValore& formula) {
  return formula.arrotondato ? " (con i coefficienti arrotondati)" : "";
}

// Returns what the tangent is besides a tangent, "l'asse x" or "la retta
// data", when it is one of them; or nothing.
const char* coincidenza(const esercizio::Tangente& tangente,
                        const esercizio::DellaRetta& retta) {
  if (!esercizio::eRazionale(tangente.m) ||
      !esercizio::eRazionale(tangente.q)) {
    return nullptr;
  }
  if (retta.m && *retta.m == tangente.m.p && *retta.q == tangente.q.p) {
    return "la retta data";
  }
  if (sgn(tangente.m.p) == 0 && sgn(tangente.q.p) == 0) {
    return "l'asse x";
  }
  return nullptr;
}

// Returns the tangent of equation `equazione` as the conclusion names it:
// "y = x", or "y = 0, cioè l'asse x".
Riga nomeDellaTangente(const esercizio::Tangente& tangente,
                       const std::string& equazione,
                       const esercizio::DellaRetta& retta) {
  Riga nome;
  nome << mat(equazione);
  if (const char* anche = coincidenza(tangente, retta)) {
    nome << ", cioè " << anche;
  }
  return nome;
}

// The centre of the fascio: P, or, where P is on the parabola within the
// tolerance only, its point of equal abscissa, P′; and its coordinates as
// the working writes them.
struct Centro {
  bool altrove = false;
  std::string nome;
  TestoDelValore ascissa;
  TestoDelValore ordinata;
};

// Adds, where P is on the parabola, the verdict that the tangents go on
// from: within the tolerance only, also where P strictly is.
void dalVerdetto(Righe& righe, const Contesto& contesto, const Centro& centro) {
  const esercizio::DellaParabola& parabola = contesto.calcoli.parabola;
  if (!centro.altrove) {
    if (parabola.entro) {
      righe.frase() << "Poiché " << mat("P") << " appartiene alla parabola, da "
                    << mat("P")
                    << " si conduce una sola tangente, la tangente in "
                    << mat("P") << ".";
    }
    return;
  }
  righe.frase() << "Poiché " << mat("P")
                << " appartiene alla parabola entro la tolleranza, si "
                   "conduce una sola tangente: quella nel punto della "
                   "parabola di uguale ascissa.";
  const bool sopra = sgn(parabola.scarto) > 0;
  const bool interno = sopra == (sgn(contesto.dati.a) > 0);
  righe.frase() << "A rigore " << mat("P") << " è "
                << (interno ? "interno" : "esterno")
                << " alla parabola: si trova "
                << mat(esatto(abs(parabola.scarto), contesto.cifre).testo)
                << (sopra ? " più in alto" : " più in basso")
                << " del punto della parabola che ha la sua stessa ascissa, "
                << mat(puntoDiNome("P′", centro.ascissa, centro.ordinata))
                << ", nel quale si calcola la tangente.";
}

// Adds the fascio of lines through `centro`, the line parallel to the axis
// that it leaves out, its system with the parabola, and the condition of
// tangency, solved in m.
void fascioETangenza(Righe& righe, const Contesto& contesto,
                     const Centro& centro) {
  const int cifre = contesto.cifre;
  const esercizio::Dati& dati = contesto.dati;
  const esercizio::Tangenti& tangenti = *contesto.calcoli.tangenti;
  righe.frase() << "Il fascio di rette di centro " << mat(centro.nome)
                << " ha equazione";
  const std::string x = differenza("x", centro.ascissa);
  righe.formula() << mat(differenza("y", centro.ordinata) + " = m" +
                         (sgn(dati.x) == 0 ? x : "(" + x + ")"));
  const bool sullAsse =
      contesto.calcoli.parabola.conica->vertice.x == tangenti.centro.x;
  righe.frase() << "La retta " << mat("x " + uguale(centro.ascissa))
                << (sullAsse ? ", l'asse della parabola,"
                    : sgn(tangenti.centro.x) == 0
                        ? ", l'asse y, parallela all'asse della parabola,"
                        : ", parallela all'asse della parabola,")
                << " non appartiene al fascio così scritto: interseca la "
                   "parabola in un solo punto senza esserle tangente.";
  const TestoDelValore parabolaScritta =
      testoDelPolinomio(dati.a, dati.b, dati.c, esercizio::kCifreMassime);
  const TestoDelValore fascio = testo::testoDellaSomma(
      {{1, "mx"}, {-tangenti.centro.x, "m"}, {tangenti.centro.y, ""}},
      esercizio::kCifreMassime);
  // The parabola's coefficients as typed: the fascio's, where one is
  // rounded, say so.
  righe.frase() << "Mettendo a sistema il fascio con la parabola si ottiene";
  righe.formula() << mat(parabolaScritta.testo + " = " + fascio.testo)
                  << (parabolaScritta.arrotondato
                          ? seArrotondata(parabolaScritta)
                          : seArrotondata(fascio));
  righe.frase() << "cioè";
  const TestoDelValore equazione = equazioneDelFascio(dati, tangenti, cifre);
  righe.formula() << mat(equazione.testo) << seArrotondata(equazione);
  righe.frase() << "Imponendo la condizione di tangenza, cioè che il "
                   "discriminante di questa equazione sia nullo, si ottiene";
  const TestoDelValore tangenza = condizioneDiTangenza(dati, tangenti, cifre);
  if (const std::optional<std::string> prima =
          discriminanteDelFascio(dati, tangenti, cifre)) {
    righe.formula() << mat(*prima);
    righe.frase() << "cioè";
  }
  righe.formula() << mat(tangenza.testo) << seArrotondata(tangenza);
  const esercizio::SecondoGrado& condizione = tangenti.condizione;
  // A square is not expanded, nor solved by its discriminant.
  const std::optional<std::string> quadrato =
      quadratoDi(condizione, "m", cifre);
  if (quadrato && *quadrato == tangenza.testo) {
    righe.aggiungi({soluzioneDoppia(condizione, "m", cifre)});
    return;
  }
  const TestoDelValore inM = equazioneDiSecondoGrado(condizione.a, condizione.b,
                                                     condizione.c, "m", cifre);
  if (inM.testo != tangenza.testo) {
    righe.frase() << "cioè";
    righe.formula() << mat(inM.testo) << seArrotondata(inM);
  }
  if (quadrato) {
    if (*quadrato != inM.testo) {
      righe.frase() << "il cui primo membro è un quadrato:";
      righe.formula() << mat(*quadrato);
    }
    righe.aggiungi({soluzioneDoppia(condizione, "m", cifre)});
    return;
  }
  righe.aggiungi(risoluzione(condizione, "m", "Δₘ", false, cifre));
}

// Adds the one tangent, in `centro`, and gives `parte` its answer.
void unaTangente(Parte& parte, Righe& righe, const Contesto& contesto,
                 const Centro& centro) {
  const esercizio::Tangente& tangente =
      contesto.calcoli.tangenti->tangenti.front();
  const esercizio::DellaRetta& retta = contesto.calcoli.retta;
  righe.frase() << "La tangente in " << mat(centro.nome)
                << " ha dunque equazione";
  const std::string dellaTangente =
      equazioneDellaTangente(tangente, contesto.cifre);
  righe.formula() << mat(dellaTangente);
  const Riga nome = nomeDellaTangente(tangente, dellaTangente, retta);
  if (const char* anche = coincidenza(tangente, retta)) {
    righe.frase() << "La tangente è " << anche << ".";
  }
  parte.risposta << "la tangente in " << mat(centro.nome);
  if (centro.altrove) {
    // P is not on it, strictly: the answer names the point it touches.
    parte.risposta << ", il punto della parabola di uguale ascissa,";
  }
  parte.risposta << " è " << nome;
}

// Adds the two tangents, each with its point of contact, and gives `parte`
// its answer.
void dueTangenti(Parte& parte, Righe& righe, const Contesto& contesto) {
  const int cifre = contesto.cifre;
  const esercizio::DellaRetta& retta = contesto.calcoli.retta;
  righe.frase() << mat("P") << " è dunque esterno alla parabola, e da "
                << mat("P") << " si conducono due tangenti.";
  parte.risposta << "da " << mat("P")
                 << " si conducono alla parabola due tangenti: ";
  const char* pedice = "₁";
  for (const esercizio::Tangente& tangente :
       contesto.calcoli.tangenti->tangenti) {
    const std::string contatto =
        puntoEsatto(std::string("T") + pedice, tangente.x, tangente.y, cifre);
    righe.frase() << "Per "
                  << mat(std::string("m") + pedice + " " +
                         uguale(testoDelRadicale(tangente.m, cifre)))
                  << " si ottiene la tangente";
    const std::string dellaTangente = equazioneDellaTangente(tangente, cifre);
    righe.formula() << mat(std::string("t") + pedice + ": " + dellaTangente);
    const Riga nome = nomeDellaTangente(tangente, dellaTangente, retta);
    if (const std::optional<Contatto> equazione =
            contattoScritto(contesto.dati.a, tangente, cifre)) {
      Riga& frase = righe.frase();
      frase << "e l'equazione risolvente diventa "
            << mat(equazione->risolvente);
      if (equazione->quadrato != equazione->risolvente) {
        frase << ", cioè " << mat(equazione->quadrato);
      }
      frase << ", con la soluzione doppia " << mat(equazione->radice)
            << ": il punto di contatto è " << mat(contatto) << ".";
    } else {
      // Rounded or irrational, the equation is left out: the double
      // solution is −(b − m)/(2a).
      righe.frase() << "che tocca la parabola nel punto di ascissa "
                    << mat(std::string("x = (m") + pedice + " − b)/(2a) " +
                           uguale(testoDelRadicale(tangente.x, cifre)))
                    << ", soluzione doppia dell'equazione risolvente: "
                    << mat(contatto) << ".";
    }
    if (const char* anche = coincidenza(tangente, retta)) {
      righe.frase() << "La tangente " << mat(std::string("t") + pedice) << " è "
                    << anche << ".";
    }
    parte.risposta << (pedice == std::string("₁") ? "" : ", e ") << nome
                   << ", tangente in " << mat(contatto);
    pedice = "₂";
  }
}

}  // namespace

Parte parteDelleTangenti(const Contesto& contesto) {
  const esercizio::Tangenti& tangenti = *contesto.calcoli.tangenti;
  Parte parte;
  parte.quesito = Quesito::kTangenti;
  parte.titolo << "Le tangenti da " << mat("P");
  Righe righe;
  const bool altrove = tangenti.entroLaTolleranza;
  const Centro centro{
      altrove, altrove ? "P′" : "P", contesto.scritti.x,
      altrove ? esatto(tangenti.centro.y, contesto.cifre) : contesto.scritti.y};
  dalVerdetto(righe, contesto, centro);
  fascioETangenza(righe, contesto, centro);
  const std::size_t quante = tangenti.tangenti.size();
  if (quante == 0) {
    righe.frase() << mat("P") << " è dunque interno alla parabola, e da "
                  << mat("P") << " non si conducono tangenti.";
    parte.risposta << "da " << mat("P")
                   << " non si conducono tangenti alla parabola";
  } else if (quante == 1) {
    unaTangente(parte, righe, contesto, centro);
  } else {
    dueTangenti(parte, righe, contesto);
  }
  parte.righe = righe.prendi();
  return parte;
}

}  // namespace spiegazione
