#include "piano/perpendicolare.h"

#include <algorithm>
#include <cmath>

namespace piano {

namespace {

// The line scaled so that the larger of a and b is ±1, which changes
// neither its points nor its normal's direction, and half the residual of
// `punto` over the squared normal: the foot is `punto` − 2·passo·(an, bn).
// Halves are taken first, so that the residual of the largest point and
// coefficients does not overflow.
struct Normale {
  double an;
  double bn;
  double norma;  // an² + bn², from 1 to 2
  double mezzoPasso;
};

std::optional<Normale> normale(Punto punto, double a, double b, double c) {
  if (a == 0.0 && b == 0.0) {
    return std::nullopt;
  }
  const double m = std::max(std::fabs(a), std::fabs(b));
  const double an = a / m;
  const double bn = b / m;
  const double norma = an * an + bn * bn;
  const double mezzoResiduo =
      (an * (punto.x / 2) + bn * (punto.y / 2)) + (c / m) / 2;
  return Normale{an, bn, norma, mezzoResiduo / norma};
}

}  // namespace

std::optional<Punto> piedeDellaPerpendicolare(Punto punto, double a, double b,
                                              double c) {
  const std::optional<Normale> n = normale(punto, a, b, c);
  if (!n) {
    return std::nullopt;
  }
  // Moved in halves too: x/2 − mezzoPasso·an, doubled at the end.
  const Punto piede{2 * (punto.x / 2 - n->mezzoPasso * n->an),
                    2 * (punto.y / 2 - n->mezzoPasso * n->bn)};
  if (!std::isfinite(piede.x) || !std::isfinite(piede.y)) {
    return std::nullopt;
  }
  return piede;
}

}  // namespace piano
