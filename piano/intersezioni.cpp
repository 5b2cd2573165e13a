#include "piano/intersezioni.h"

#include <algorithm>
#include <cmath>

#include "piano/discriminante.h"
#include "piano/radici.h"

namespace piano {

Intersezioni intersezioni(double a, double b, double c, double p, double q,
                          double r) {
  Intersezioni risultato;
  if (a == 0.0 && b == 0.0) {
    return risultato;
  }
  // Scaled so that the larger of a and b is ±1: the same line.
  const double m = std::max(std::fabs(a), std::fabs(b));
  const double an = a / m;
  const double bn = b / m;
  const double cn = c / m;
  const auto parabola = [&](double x) { return (p * x + q) * x + r; };
  std::vector<double> ascisse;
  if (bn == 0.0) {
    // The vertical line x = −c/a meets the parabola once.
    ascisse = {-cn / an};
    risultato.fuoriScala = !std::isfinite(ascisse.front());
  } else {
    // y = −(an·x + cn)/bn in the parabola's equation, times bn:
    // bn·p·x² + (bn·q + an)·x + (bn·r + cn) = 0. Halved, when the sum
    // overflows: the same roots.
    double termineNoto = bn * r + cn;
    double lineare = bn * q + an;
    double quadratico = bn * p;
    if (!std::isfinite(termineNoto)) {
      termineNoto = bn * (r / 2) + cn / 2;
      lineare = bn * (q / 2) + an / 2;
      quadratico = bn * (p / 2);
    }
    if (!std::isfinite(termineNoto)) {
      risultato.fuoriScala = true;
      return risultato;
    }
    // How many common points there are is decided exactly, from the six
    // doubles: rounded, the coefficients could turn a tangent into a
    // secant.
    const bool finiti = std::isfinite(a) && std::isfinite(b) &&
                        std::isfinite(c) && std::isfinite(p) &&
                        std::isfinite(q) && std::isfinite(r);
    const Radici soluzioni =
        quadratico != 0.0 && finiti
            ? radici(quadratico, lineare, termineNoto,
                     segnoDelDiscriminanteRisolvente(a, b, c, p, q, r))
            : radici(quadratico, lineare, termineNoto);
    risultato.coincidenti = soluzioni.indeterminata;
    risultato.fuoriScala = soluzioni.fuoriScala;
    ascisse = soluzioni.valori;
  }
  // y from the curve that is less steep at x, which magnifies less the
  // error of x: a steep parabola would also lose y to the cancellation of
  // its large terms. Slopes are compared as |an| ≤ |bn|·|2·p·x + q|, without
  // a division that could overflow.
  const auto ordinata = [&](double x) {
    const double pendenza = std::fabs(2 * (p * x + q / 2));
    const bool dallaRetta = std::fabs(bn) >= std::fabs(an) ||
                            std::fabs(an) <= std::fabs(bn) * pendenza;
    return dallaRetta ? -(an * x + cn) / bn : parabola(x);
  };
  for (const double x : ascisse) {
    const Punto punto{x, ordinata(x)};
    if (std::isfinite(punto.x) && std::isfinite(punto.y)) {
      risultato.punti.push_back(punto);
    } else {
      risultato.fuoriScala = true;
    }
  }
  return risultato;
}

}  // namespace piano
