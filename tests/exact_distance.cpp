#include "exact_distance.h"

#include <cmath>

#include "esercizio/calcola.h"
#include "esercizio/calcoli.h"
#include "esercizio/dati.h"
#include "esercizio/esatti.h"
#include "esercizio/radicale.h"

namespace plot {

namespace {

// Returns `distanza`, or nothing when it is not finite.
std::optional<double> finita(double distanza) {
  return std::isfinite(distanza) ? std::optional<double>(distanza)
                                 : std::nullopt;
}

}  // namespace

std::optional<double> distanceFromLine(Punto punto, double a, double b,
                                       double c) {
  if (a == 0.0 && b == 0.0) {
    return std::nullopt;
  }
  return finita(esercizio::doppio(
      esercizio::dellaRetta(esercizio::datiDeiDoppi({punto, a, b, c}))
          .distanza));
}

std::optional<double> distanceFromParabola(Punto punto, double a, double b,
                                           double c) {
  return finita(esercizio::doppio(
      esercizio::piuVicini(esercizio::datiDeiDoppi({punto, a, b, c}))
          .distanza));
}

std::optional<double> dallaRetta(const Scena& scena) {
  const esercizio::Dati dati = esercizio::datiDeiDoppi(scena);
  if (sgn(dati.a) == 0 && sgn(dati.b) == 0) {
    return std::nullopt;
  }
  return finita(esercizio::doppio(esercizio::dellaRetta(dati).distanza));
}

std::optional<double> dallaParabola(const Scena& scena) {
  return finita(esercizio::doppio(
      esercizio::piuVicini(esercizio::datiDeiDoppi(scena)).distanza));
}

}  // namespace plot
