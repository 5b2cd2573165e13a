#include "curves/retta.h"

#include <cmath>
#include <iostream>
#include <optional>

#include "curves/residuo.h"
#include "curves/residuo_esatto.h"

Retta::~Retta() { std::cout << "oggetto eliminato" << std::endl; }

void Retta::impostaCoefficienti(double valoreA, double valoreB,
                                double valoreC) {
  a = valoreA;
  b = valoreB;
  c = valoreC;
}

bool Retta::contiene(Punto punto) const {
  const double r = residuoDellaRetta(punto, a, b, c);
  // An overflow on the way gives ±∞ or NaN, which says nothing about the
  // point: then the exact residual decides.
  if (!std::isfinite(r)) {
    const std::optional<mpq_class> esatto =
        residuoEsattoDellaRetta(punto, a, b, c);
    return esatto && minoreInModulo(*esatto, tolleranza);
  }
  return std::fabs(r) < tolleranza;
}

// An operation of each curve, though it reads no coefficient.
// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
void Retta::stampaEsito(bool appartiene) const {
  // The caller has already written a label on this line.
  std::cout << (appartiene ? "Il punto appartiene "
                           : "Il punto non appartiene ")
            << std::endl;
}
