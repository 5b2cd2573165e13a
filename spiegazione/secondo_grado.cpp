#include "spiegazione/secondo_grado.h"

#include <gmpxx.h>

#include <cassert>
#include <optional>
#include <string>

#include "spiegazione/righe.h"
#include "spiegazione/valore.h"
#include "testo/equazione.h"
#include "testo/radicale.h"

using testo::TestoDelValore;

namespace spiegazione {

namespace {

// Returns "x₁ = 0 e x₂ = 2", the two solutions named.
Riga dueSoluzioni(const esercizio::SecondoGrado& equazione,
                  const std::string& incognita, int cifre) {
  Riga riga;
  riga << mat(incognita + "₁ " +
              uguale(testoDelRadicale(equazione.soluzioni.front(), cifre)))
       << " e "
       << mat(incognita + "₂ " +
              uguale(testoDelRadicale(equazione.soluzioni.back(), cifre)));
  return riga;
}

// Adds a spuria equation, a·x² + b·x = 0, solved by factoring: x(ax + b)
// = 0, or −x(−ax − b) = 0 where a < 0.
void spuria(Righe& righe, const esercizio::SecondoGrado& equazione,
            const std::string& incognita, int cifre) {
  const bool meno = sgn(equazione.a) < 0;
  const mpq_class segno = meno ? -1 : 1;
  const TestoDelValore fattore = testo::testoDellaSomma(
      {{segno * equazione.a, incognita}, {segno * equazione.b, ""}}, cifre);
  righe.frase() << "L'equazione è spuria: raccogliendo "
                << mat((meno ? "−" : "") + incognita) << " si ottiene";
  righe.formula() << mat((meno ? "−" : "") + incognita + "(" + fattore.testo +
                         ") = 0")
                  << (fattore.arrotondato ? " (con i coefficienti arrotondati)"
                                          : "");
  righe.frase() << "da cui " << mat(incognita + " = 0") << " oppure "
                << mat(fattore.testo + " = 0") << ": "
                << dueSoluzioni(equazione, incognita, cifre) << ".";
}

// Adds a pura equation, a·x² + c = 0, or a·x² = 0, solved directly.
void pura(Righe& righe, const esercizio::SecondoGrado& equazione,
          const std::string& incognita, int cifre) {
  const mpq_class quadrato = -equazione.c / equazione.a;
  const std::string quadro = incognita + "² " + uguale(esatto(quadrato, cifre));
  if (sgn(quadrato) == 0) {
    righe.frase() << (equazione.a == 1 ? "L'equazione"
                                       : "L'equazione si riduce a ")
                  << (equazione.a == 1 ? mat("") : mat(quadro))
                  << (equazione.a == 1 ? " ha" : ", e ha")
                  << " due soluzioni coincidenti, "
                  << mat(incognita + "₁ = " + incognita + "₂ = 0") << ".";
    return;
  }
  righe.frase() << "L'equazione è pura: si ricava";
  righe.formula() << mat(quadro);
  if (sgn(quadrato) < 0) {
    righe.frase() << "Nessun numero reale ha il quadrato negativo: "
                     "l'equazione non ha soluzioni reali.";
    return;
  }
  const TestoDelValore radice =
      testoDelRadicale(equazione.soluzioni.back(), cifre);
  righe.frase() << "da cui "
                << mat(incognita + (radice.arrotondato ? " ≈ ±" : " = ±") +
                       radice.testo)
                << ", cioè " << dueSoluzioni(equazione, incognita, cifre)
                << ".";
}

// Returns the solving formula of a complete equation, Δ > 0, with its
// numbers, "x₁,₂ = (2 ± √8)/2 = 1 ± √2", or nothing where they are rounded
// and the solutions are not written as one.
std::optional<std::string> formula(const esercizio::SecondoGrado& equazione,
                                   const std::string& incognita,
                                   bool conLettere, int cifre) {
  const TestoDelValore menoB = esatto(-equazione.b, cifre);
  const TestoDelValore delta = esatto(equazione.delta, cifre);
  const TestoDelValore dueA = esatto(2 * equazione.a, cifre);
  // The letters a, b and c only where they are the exercise's own.
  const std::string nome =
      incognita + "₁,₂" + (conLettere ? " = (−b ± √Δ)/(2a)" : "");
  std::string prima = nome;
  std::string scritta;
  if (!menoB.arrotondato && !delta.arrotondato && !dueA.arrotondato) {
    // √9 is 3: a root is written only where it stays one.
    const esercizio::Radicale& radiceDelDelta = equazione.radiceDelDelta;
    const std::string radiceScritta =
        esercizio::eRazionale(radiceDelDelta)
            ? termine(esatto(radiceDelDelta.p, cifre))
            : radice(delta);
    // A division by 1 is left out: (3 ± √7)/1 is 3 ± √7.
    const bool perUno = 2 * equazione.a == 1;
    if (menoB.segno == 0) {
      scritta = "±" + radiceScritta;
    } else if (perUno) {
      scritta = menoB.testo + " ± " + radiceScritta;
    } else {
      scritta = "(" + menoB.testo + " ± " + radiceScritta + ")";
    }
    if (!perUno) {
      scritta += "/" + termine(dueA);
    }
    prima += " = " + scritta;
  }
  const esercizio::Radicale& maggiore = equazione.soluzioni.back();
  if (!esercizio::eRazionale(maggiore)) {
    if (const std::optional<std::string> coppia =
            testo::testoDeiDueRadicali(maggiore.p, maggiore.q, maggiore.d)) {
      prima += *coppia == scritta ? "" : " = " + *coppia;
    }
  }
  if (prima == nome) {
    return std::nullopt;
  }
  return prima;
}

}  // namespace

std::vector<Riga> discriminante(const esercizio::SecondoGrado& equazione,
                                std::string_view nome, bool conLettere,
                                int cifre) {
  const TestoDelValore testoA = esatto(equazione.a, cifre);
  const TestoDelValore testoB = esatto(equazione.b, cifre);
  const TestoDelValore testoC = esatto(equazione.c, cifre);
  std::string formula(nome);
  if (conLettere) {
    formula += " = b² − 4ac";
  }
  if (!testoA.arrotondato && !testoB.arrotondato && !testoC.arrotondato) {
    formula += " = " + base(testoB) + "² − 4·" + fattore(testoA) + "·" +
               fattore(testoC);
  }
  formula += ' ' + uguale(esatto(equazione.delta, cifre));
  Righe righe;
  righe.formula() << mat(formula);
  return righe.prendi();
}

std::vector<Riga> risoluzione(const esercizio::SecondoGrado& equazione,
                              std::string_view incognita, std::string_view nome,
                              bool giaScritto, int cifre) {
  const std::string lettera(incognita);
  Righe righe;
  if (sgn(equazione.b) == 0) {
    pura(righe, equazione, lettera, cifre);
    return righe.prendi();
  }
  if (sgn(equazione.c) == 0) {
    spuria(righe, equazione, lettera, cifre);
    return righe.prendi();
  }
  const std::string delta(nome);
  if (!giaScritto) {
    righe.frase() << "Il discriminante dell'equazione in " << mat(lettera)
                  << " è";
    righe.aggiungi(discriminante(equazione, delta, false, cifre));
  }
  const int segno = sgn(equazione.delta);
  if (segno < 0) {
    righe.frase() << "Poiché " << mat(delta + " < 0")
                  << ", l'equazione non ha soluzioni reali.";
    return righe.prendi();
  }
  if (segno == 0) {
    righe.frase() << "Poiché " << mat(delta + " = 0")
                  << ", l'equazione ha due soluzioni coincidenti, "
                  << mat(lettera + "₁ = " + lettera + "₂ " +
                         (giaScritto ? "= −b/(2a) " : "") +
                         uguale(testoDelRadicale(equazione.soluzioni.front(),
                                                 cifre)))
                  << ".";
    return righe.prendi();
  }
  const std::optional<std::string> risolutiva =
      formula(equazione, lettera, giaScritto, cifre);
  if (!risolutiva) {
    righe.frase() << "Poiché " << mat(delta + " > 0")
                  << ", l'equazione ha due soluzioni distinte, "
                  << dueSoluzioni(equazione, lettera, cifre) << ".";
    return righe.prendi();
  }
  righe.frase() << "Poiché " << mat(delta + " > 0")
                << ", l'equazione ha due soluzioni distinte:";
  righe.formula() << mat(*risolutiva);
  righe.frase() << "da cui " << dueSoluzioni(equazione, lettera, cifre) << ".";
  return righe.prendi();
}

std::optional<std::string> quadratoDi(const esercizio::SecondoGrado& equazione,
                                      std::string_view incognita, int cifre) {
  if (sgn(equazione.a) == 0 || sgn(equazione.delta) != 0 ||
      equazione.soluzioni.size() != 1 ||
      !esercizio::eRazionale(equazione.soluzioni.front())) {
    return std::nullopt;
  }
  const TestoDelValore radice = esatto(equazione.soluzioni.front().p, cifre);
  const std::string binomio = testo::differenza(incognita, radice);
  const TestoDelValore quadrato = testo::testoDellaSomma(
      {{equazione.a,
        binomio == incognita ? binomio + "²" : "(" + binomio + ")²"}},
      cifre);
  if (radice.arrotondato || quadrato.arrotondato) {
    return std::nullopt;
  }
  return quadrato.testo + " = 0";
}

Riga soluzioneDoppia(const esercizio::SecondoGrado& equazione,
                     std::string_view incognita, int cifre) {
  assert(equazione.soluzioni.size() == 1);
  Riga frase;
  frase << "da cui "
        << mat(std::string(incognita) + " " +
               uguale(testoDelRadicale(equazione.soluzioni.front(), cifre)))
        << " (soluzione doppia).";
  return frase;
}

}  // namespace spiegazione
