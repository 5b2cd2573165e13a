#include "spiegazione/secondo_grado.h"

#include <gmpxx.h>

#include <optional>
#include <string>

#include "spiegazione/righe.h"
#include "spiegazione/valore.h"
#include "testo/radicale.h"

using testo::TestoDelValore;

namespace spiegazione {

std::vector<Riga> discriminante(const esercizio::SecondoGrado& equazione,
                                bool conLettere) {
  const TestoDelValore testoA = esatto(equazione.a);
  const TestoDelValore testoB = esatto(equazione.b);
  const TestoDelValore testoC = esatto(equazione.c);
  std::string formula = "Δ";
  if (conLettere) {
    formula += " = b² − 4ac";
  }
  if (!testoA.arrotondato && !testoB.arrotondato && !testoC.arrotondato) {
    formula += " = " + base(testoB) + "² − 4·" + fattore(testoA) + "·" +
               fattore(testoC);
  }
  formula += ' ' + uguale(esatto(equazione.delta));
  Righe righe;
  righe.formula() << mat(formula);
  return righe.prendi();
}

std::vector<Riga> soluzioni(const esercizio::SecondoGrado& equazione,
                            std::string_view incognita) {
  const TestoDelValore menoB = esatto(-equazione.b);
  const TestoDelValore delta = esatto(equazione.delta);
  const TestoDelValore dueA = esatto(2 * equazione.a);
  const bool conLettere = incognita == "x";
  const std::string nome(incognita);
  Righe righe;
  std::string prima = nome + "₁,₂";
  if (conLettere) {
    prima += " = (−b ± √Δ)/2a";
  }
  std::string formula;
  if (!menoB.arrotondato && !delta.arrotondato && !dueA.arrotondato) {
    // √9 is 3: a root is written only where it stays one.
    const esercizio::Radicale& radiceDelDelta = equazione.radiceDelDelta;
    const std::string radiceScritta = esercizio::eRazionale(radiceDelDelta)
                                          ? termine(esatto(radiceDelDelta.p))
                                          : radice(delta);
    formula =
        (menoB.segno == 0 ? "±" + radiceScritta
                          : "(" + menoB.testo + " ± " + radiceScritta + ")") +
        "/" + termine(dueA);
    prima += " = " + formula;
  }
  const esercizio::Radicale& maggiore = equazione.soluzioni.back();
  if (!esercizio::eRazionale(maggiore)) {
    if (const std::optional<std::string> coppia =
            testo::testoDeiDueRadicali(maggiore.p, maggiore.q, maggiore.d)) {
      righe.formula() << mat(prima +
                             (*coppia == formula ? "" : " = " + *coppia));
      return righe.prendi();
    }
  }
  righe.formula() << mat(prima);
  righe.frase() << "da cui "
                << mat(nome + "₁ " +
                       uguale(testoDelRadicale(equazione.soluzioni.front())))
                << " e "
                << mat(nome + "₂ " + uguale(testoDelRadicale(maggiore))) << ".";
  return righe.prendi();
}

}  // namespace spiegazione
