#include "piano/radici.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "piano/discriminante.h"

namespace piano {

namespace {

// Returns `valori` increasing, once each, without those beyond a double.
Radici ordinate(std::vector<double> valori) {
  Radici risultato;
  const auto fuori = std::remove_if(valori.begin(), valori.end(),
                                    [](double x) { return !std::isfinite(x); });
  risultato.fuoriScala = fuori != valori.end();
  valori.erase(fuori, valori.end());
  std::sort(valori.begin(), valori.end());
  valori.erase(std::unique(valori.begin(), valori.end()), valori.end());
  risultato.valori = std::move(valori);
  return risultato;
}

// Returns √(Δ/4) = √((b/2)² − a·c) when a and c have the same sign, written
// so that no square overflows or underflows: with g = √|a|·√|c| it is
// √(|b/2| − g)·√(|b/2| + g); 0 where rounding makes it negative.
double radiceDelDeltaConcorde(double mezzoB, double radiceDiAC) {
  if (std::fabs(mezzoB) <= radiceDiAC) {
    return 0.0;
  }
  return std::sqrt(std::fabs(mezzoB) - radiceDiAC) *
         std::sqrt(std::fabs(mezzoB) + radiceDiAC);
}

}  // namespace

Radici radici(double a, double b, double c) {
  if (a == 0.0) {
    Radici risultato;
    if (b == 0.0) {
      risultato.indeterminata = c == 0.0;
      return risultato;
    }
    return ordinate({-c / b});
  }
  const bool concordi = c != 0.0 && (a > 0.0) == (c > 0.0);
  if (!concordi) {
    // Δ = b² + 4·|a·c| > 0, or 0 when b = c = 0.
    return radici(a, b, c, b == 0.0 && c == 0.0 ? 0 : 1);
  }
  // |b/2| against g = √|a|·√|c|: the doubles decide unless the two are
  // within a few roundings of each other, or so small that they lose
  // digits; then the exact discriminant does.
  const double mezzoB = std::fabs(b / 2);
  const double g = std::sqrt(std::fabs(a)) * std::sqrt(std::fabs(c));
  constexpr double kVicini = 1e-12;
  constexpr double kPiccolo = 1e-280;
  const bool incerto = std::fabs(mezzoB - g) <= kVicini * (mezzoB + g) ||
                       mezzoB < kPiccolo || g < kPiccolo;
  if (incerto && std::isfinite(a) && std::isfinite(b) && std::isfinite(c)) {
    return radici(a, b, c, segnoDelDiscriminante(a, b, c));
  }
  return radici(a, b, c, mezzoB < g ? -1 : 1);
}

Radici radici(double a, double b, double c, int segnoDelDelta) {
  if (segnoDelDelta < 0) {
    return {};
  }
  const double mezzoB = b / 2;
  if (segnoDelDelta == 0) {
    // The double root −b/(2a), halving b rather than doubling a.
    return ordinate({-mezzoB / a});
  }
  const double g = std::sqrt(std::fabs(a)) * std::sqrt(std::fabs(c));
  const bool concordi = c != 0.0 && (a > 0.0) == (c > 0.0);
  const double radiceDelDelta =
      concordi ? radiceDelDeltaConcorde(mezzoB, g) : std::hypot(mezzoB, g);
  // The stable form, halved so that the sum cannot overflow: s/2 with no
  // difference of two nearly equal numbers, and the roots s/a and c/s.
  const double mezzoS = -(mezzoB / 2 + std::copysign(radiceDelDelta / 2, b));
  if (mezzoS == 0.0) {
    return ordinate({0.0});
  }
  return ordinate({(mezzoS / a) * 2, (c / mezzoS) / 2});
}

}  // namespace piano
