#include "piano/radici.h"

#include <algorithm>
#include <cmath>

namespace piano {

Radici radici(double a, double b, double c) {
  Radici risultato;
  std::vector<double>& valori = risultato.valori;
  if (a == 0.0) {
    if (b == 0.0) {
      risultato.indeterminata = c == 0.0;
    } else {
      valori = {-c / b};
    }
  } else {
    // Δ/4 = (b/2)² − a·c, written so that no square overflows or
    // underflows: with g = √|a|·√|c| it is (|b/2| − g)·(|b/2| + g) when a
    // and c have the same sign, and (b/2)² + g² otherwise.
    const double mezzoB = b / 2;
    const double g = std::sqrt(std::fabs(a)) * std::sqrt(std::fabs(c));
    double radiceDelDelta = 0.0;
    if (c != 0.0 && (a > 0.0) == (c > 0.0)) {
      if (std::fabs(mezzoB) < g) {
        return risultato;
      }
      radiceDelDelta =
          std::sqrt(std::fabs(mezzoB) - g) * std::sqrt(std::fabs(mezzoB) + g);
    } else {
      radiceDelDelta = std::hypot(mezzoB, g);
    }
    // The stable form, halved so that the sum cannot overflow: s/2 with no
    // difference of two nearly equal numbers, and the roots s/a and c/s.
    const double mezzoS = -(mezzoB / 2 + std::copysign(radiceDelDelta / 2, b));
    if (mezzoS == 0.0) {
      valori = {0.0};
    } else {
      valori = {(mezzoS / a) * 2, (c / mezzoS) / 2};
    }
  }
  const auto fuori = std::remove_if(valori.begin(), valori.end(),
                                    [](double x) { return !std::isfinite(x); });
  risultato.fuoriScala = fuori != valori.end();
  valori.erase(fuori, valori.end());
  std::sort(valori.begin(), valori.end());
  valori.erase(std::unique(valori.begin(), valori.end()), valori.end());
  return risultato;
}

}  // namespace piano
