#include "curves/parabola.h"

#include <cmath>
#include <optional>

#include "curves/residuo.h"
#include "curves/residuo_esatto.h"

bool Parabola::contiene(Punto punto) const {
  const double v = scartoDallaParabola(punto, a, b, c);
  // As for the line: where the doubles overflow, the exact deviation
  // decides.
  if (!std::isfinite(v)) {
    const std::optional<mpq_class> esatto =
        scartoEsattoDallaParabola(punto, a, b, c);
    return esatto && minoreInModulo(*esatto, tolleranza);
  }
  return std::fabs(v) < tolleranza;
}
