#include "spiegazione/secondo_grado.h"

#include <gmpxx.h>

#include <optional>
#include <string>

#include "spiegazione/valore.h"
#include "testo/radicale.h"

using testo::TestoDelValore;

namespace spiegazione {

void scriviDiscriminante(std::ostream& out,
                         const esercizio::SecondoGrado& equazione) {
  const TestoDelValore testoA = esatto(equazione.a);
  const TestoDelValore testoB = esatto(equazione.b);
  const TestoDelValore testoC = esatto(equazione.c);
  out << "  Δ = b² − 4ac";
  if (!testoA.arrotondato && !testoB.arrotondato && !testoC.arrotondato) {
    out << " = " << base(testoB) << "² − 4·" << fattore(testoA) << "·"
        << fattore(testoC);
  }
  out << ' ' << uguale(esatto(equazione.delta)) << '\n';
}

void scriviSoluzioni(std::ostream& out,
                     const esercizio::SecondoGrado& equazione) {
  const TestoDelValore menoB = esatto(-equazione.b);
  const TestoDelValore delta = esatto(equazione.delta);
  const TestoDelValore dueA = esatto(2 * equazione.a);
  out << "  x₁,₂ = (−b ± √Δ)/2a";
  std::string formula;
  if (!menoB.arrotondato && !delta.arrotondato && !dueA.arrotondato) {
    formula =
        (menoB.testo == "0" ? "±" + radice(delta)
                            : "(" + menoB.testo + " ± " + radice(delta) + ")") +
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
  out << "\nda cui x₁ " << uguale(testoDelRadicale(equazione.soluzioni.front()))
      << " e x₂ " << uguale(testoDelRadicale(maggiore)) << ".\n";
}

}  // namespace spiegazione
