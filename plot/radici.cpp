#include "plot/radici.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

// Returns the sign, −1, 0 or 1, of the discriminant b² − 4·a·c of the
// three doubles, finite, exactly.
int segnoDelDiscriminante(double a, double b, double c) {
  const mpq_class esattoA(a);
  const mpq_class esattoB(b);
  const mpq_class esattoC(c);
  return sgn(mpq_class(esattoB * esattoB - 4 * esattoA * esattoC));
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

// Returns the real roots of a·t² + b·t + c = 0, a ≠ 0, whose discriminant
// has the sign `segnoDelDelta`.
Radici conIlSegno(double a, double b, double c, int segnoDelDelta) {
  if (segnoDelDelta < 0) {
    return {};
  }
  const double mezzoB = b / 2;
  if (segnoDelDelta == 0) {
    // The double root −b/(2a), halving b rather than doubling a.
    return Radici::di(-mezzoB / a);
  }
  const double g = std::sqrt(std::fabs(a)) * std::sqrt(std::fabs(c));
  const bool concordi = c != 0.0 && (a > 0.0) == (c > 0.0);
  const double radiceDelDelta =
      concordi ? radiceDelDeltaConcorde(mezzoB, g) : std::hypot(mezzoB, g);
  // The stable form, halved so that the sum cannot overflow: s/2 with no
  // difference of two nearly equal numbers, and the roots s/a and c/s.
  const double mezzoS = -(mezzoB / 2 + std::copysign(radiceDelDelta / 2, b));
  if (mezzoS == 0.0) {
    return Radici::di(0.0);
  }
  return Radici::di((mezzoS / a) * 2, (c / mezzoS) / 2);
}

}  // namespace

Quadratica lungoLArco(double inizio, double controllo, double fine) {
  return {inizio - 2 * controllo + fine, 2 * (controllo - inizio), inizio};
}

double valore(const Quadratica& coordinata, double t) {
  return (coordinata.quadratico * t + coordinata.lineare) * t + coordinata.noto;
}

Radici Radici::di(double sola) {
  Radici radici;
  if (std::isfinite(sola)) {
    radici.valori_[0] = sola;
    radici.quante_ = 1;
  }
  return radici;
}

Radici Radici::di(double prima, double seconda) {
  if (!std::isfinite(prima)) {
    return di(seconda);
  }
  if (!std::isfinite(seconda) || seconda == prima) {
    return di(prima);
  }
  Radici radici;
  radici.valori_ = {std::min(prima, seconda), std::max(prima, seconda)};
  radici.quante_ = 2;
  return radici;
}

Radici radici(const Quadratica& q) {
  const double a = q.quadratico;
  const double b = q.lineare;
  const double c = q.noto;
  if (a == 0.0) {
    if (b == 0.0) {
      return {};
    }
    return Radici::di(-c / b);
  }
  const bool concordi = c != 0.0 && (a > 0.0) == (c > 0.0);
  if (!concordi) {
    // Δ = b² + 4·|a·c| > 0, or 0 when b = c = 0.
    return conIlSegno(a, b, c, b == 0.0 && c == 0.0 ? 0 : 1);
  }
  if (b == 0.0) {
    // Δ = −4·a·c < 0, as a curve written about its vertex has it.
    return {};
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
    return conIlSegno(a, b, c, segnoDelDiscriminante(a, b, c));
  }
  return conIlSegno(a, b, c, mezzoB < g ? -1 : 1);
}

}  // namespace plot
