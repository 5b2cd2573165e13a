#include "spiegazione/secondo_grado.h"

#include <gmpxx.h>

#include <optional>
#include <string>

#include "spiegazione/valore.h"
#include "testo/radicale.h"

using testo::TestoDelValore;

namespace spiegazione {

void scriviDiscriminante(std::ostream& out,
                         const esercizio::SecondoGrado& equazione,
                         bool conLettere) {
  const TestoDelValore testoA = esatto(equazione.a);
  const TestoDelValore testoB = esatto(equazione.b);
  const TestoDelValore testoC = esatto(equazione.c);
  out << "  Δ";
  if (conLettere) {
    out << " = b² − 4ac";
  }
  if (!testoA.arrotondato && !testoB.arrotondato && !testoC.arrotondato) {
    out << " = " << base(testoB) << "² − 4·" << fattore(testoA) << "·"
        << fattore(testoC);
  }
  out << ' ' << uguale(esatto(equazione.delta)) << '\n';
}

void scriviSoluzioni(std::ostream& out,
                     const esercizio::SecondoGrado& equazione,
                     std::string_view incognita) {
  const TestoDelValore menoB = esatto(-equazione.b);
  const TestoDelValore delta = esatto(equazione.delta);
  const TestoDelValore dueA = esatto(2 * equazione.a);
  const bool conLettere = incognita == "x";
  const std::string nome(incognita);
  out << "  " << nome << "₁,₂";
  if (conLettere) {
    out << " = (−b ± √Δ)/2a";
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
    out << " = " << formula;
  }
  const esercizio::Radicale& maggiore = equazione.soluzioni.back();
  if (!esercizio::eRazionale(maggiore)) {
    if (const std::optional<std::string> coppia =
            testo::testoDeiDueRadicali(maggiore.p, maggiore.q, maggiore.d)) {
      out << (*coppia == formula ? "" : " = " + *coppia) << '\n';
      return;
    }
  }
  out << "\nda cui " << nome << "₁ "
      << uguale(testoDelRadicale(equazione.soluzioni.front())) << " e " << nome
      << "₂ " << uguale(testoDelRadicale(maggiore)) << ".\n";
}

}  // namespace spiegazione
