#include "curves/parabola.h"

#include <cmath>
#include <optional>

#include "curves/residuo.h"
#include "curves/residuo_esatto.h"

bool Parabola::contiene(Punto punto) const {
  const double v = scartoDallaParabola(a, b, c, punto);
  // As for the line: where the doubles overflow, the exact deviation
  // decides.
  if (!std::isfinite(v)) {
    const std::optional<mpq_class> esatto =
        scartoEsattoDallaParabola(a, b, c, punto);
    return esatto && minoreInModulo(*esatto, tolleranza);
  }
  return std::fabs(v) < tolleranza;
}
