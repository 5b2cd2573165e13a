#include "piano/vertice.h"

#include <cmath>

namespace piano {

std::optional<Punto> vertice(double a, double b, double c) {
  if (a == 0.0) {
    return std::nullopt;
  }
  // Halving b rather than doubling a: 2·a overflows for the largest a, and
  // c − b²/(4a) is c + xv·(b/2), without b², which could overflow too.
  const double xv = -(b / 2) / a;
  const double yv = c + xv * (b / 2);
  if (!std::isfinite(xv) || !std::isfinite(yv)) {
    return std::nullopt;
  }
  return Punto{xv, yv};
}

}  // namespace piano
