/*
 * Evaluates the parabola at the point's abscissa, ignoring its ordinate.
 */
#include "piano/verticale.h"

#include <cmath>

namespace piano {

std::optional<Punto> sullaVerticale(Punto punto, double a, double b, double c) {
  const double x = punto.x;
  // Never forms x², which could overflow even where a·x² fits.
  const double y = (a * x + b) * x + c;
  if (!std::isfinite(y)) {
    return std::nullopt;
  }
  return Punto{x, y};
}

}  // namespace piano
