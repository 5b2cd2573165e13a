#include "spiegazione/spiegazione.h"

#include <cmath>
#include <string>

#include "esercizio/calcoli.h"
#include "esercizio/dati.h"
#include "esercizio/numero.h"
#include "spiegazione/contesto.h"
#include "spiegazione/parabola.h"
#include "spiegazione/retta.h"
#include "spiegazione/sistema.h"

namespace spiegazione {

namespace {

// Writes which numbers are taken at their doubles' values, if any.
void scriviNumeriDalDoppio(std::ostream& out, const std::string& nomi) {
  if (nomi.empty()) {
    return;
  }
  out << (nomi.size() == 1 ? "Il numero " : "I numeri ");
  for (std::size_t i = 0; i < nomi.size(); ++i) {
    out << (i == 0 ? "" : i + 1 == nomi.size() ? " e " : ", ") << nomi[i];
  }
  out << (nomi.size() == 1 ? " ha" : " hanno") << " più di "
      << esercizio::kCifreMassime
      << " cifre significative o un esponente oltre ±"
      << esercizio::kEsponenteMassimo << ": i calcoli usano "
      << (nomi.size() == 1 ? "il valore del double letto"
                           : "i valori dei double letti")
      << ".\n";
}

}  // namespace

void scriviSpiegazione(std::ostream& out,
                       const esercizio::Esercizio& esercizio) {
  const Verifica& letti = esercizio.verifica;
  const bool finiti = std::isfinite(letti.punto.x) &&
                      std::isfinite(letti.punto.y) && std::isfinite(letti.a) &&
                      std::isfinite(letti.b) && std::isfinite(letti.c);
  if (!finiti) {
    // No exact value is there to work with.
    out << "\nI calcoli non si possono mostrare: non tutti i numeri sono "
           "finiti.\n";
    return;
  }
  const esercizio::DatiDigitati digitati = esercizio::datiDigitati(esercizio);
  const esercizio::Calcoli calcoli = esercizio::calcola(digitati.dati);
  const Contesto contesto{letti, digitati.dati, calcoli};
  out << '\n';
  scriviNumeriDalDoppio(out, digitati.dalDoppio);
  spiegaLaRetta(out, contesto);
  out << '\n';
  spiegaLaParabola(out, contesto);
  out << '\n';
  spiegaIlSistema(out, contesto);
}

}  // namespace spiegazione
