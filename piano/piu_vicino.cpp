#include "piano/piu_vicino.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "piano/perpendicolare.h"
#include "piano/vertice.h"

namespace piano {

namespace {

// Returns the bits of a double, whose order is the order of the values
// for positive doubles.
std::uint64_t bit(double valore) {
  std::uint64_t risultato = 0;
  std::memcpy(&risultato, &valore, sizeof risultato);
  return risultato;
}
double valoreDi(std::uint64_t bits) {
  double risultato = 0.0;
  std::memcpy(&risultato, &bits, sizeof risultato);
  return risultato;
}

// Returns the positive root of w³ + mezzoP·w − mezzoQ, with mezzoQ > 0,
// which lies in [basso, alto]. The cubic is convex for w > 0 and below 0 at
// w = 0, so it has one positive root. Halving the range of bit patterns
// halves the doubles left, so that at most 64 steps reach the double
// nearest to the root, however large or small it is.
double radicePositiva(double mezzoP, double mezzoQ, double basso, double alto) {
  // w·(w² + mezzoP) cannot be NaN: an overflow gives an infinity of the
  // right sign.
  const auto cubica = [&](double w) { return w * (w * w + mezzoP) - mezzoQ; };
  std::uint64_t sotto = bit(basso);
  std::uint64_t sopra = bit(alto);
  while (sopra - sotto > 1) {
    const std::uint64_t mezzo = sotto + (sopra - sotto) / 2;
    if (cubica(valoreDi(mezzo)) < 0.0) {
      sotto = mezzo;
    } else {
      sopra = mezzo;
    }
  }
  const double primo = valoreDi(sotto);
  const double secondo = valoreDi(sopra);
  return std::fabs(cubica(primo)) < std::fabs(cubica(secondo)) ? primo
                                                               : secondo;
}

// The nearest points and their distance.
struct Vicini {
  std::vector<Punto> punti;
  double distanza = 0.0;
};

// Newton's method stops after this many steps, or sooner when a step is no
// smaller than the one before, which happens once it has converged.
constexpr int kPassiDiNewton = 8;

// Returns `n`, a point of the parabola nearly nearest to `punto` found
// about the vertex `v`, found again about `punto` itself, with its
// distance; nothing when that would be less precise, or overflows. About
// the vertex, a point far from it loses the digits of the vertex; about
// `punto`, f(x + t) − y = a·t² + beta·t + gamma, whose terms can be far
// larger than the distance; the least distance is where
// t + g(t)·g′(t) = 0. Each frame's rounding is measured by its terms, seen
// across the curve.
std::optional<Vicini> affina(Punto punto, Punto n, Punto v, double a, double b,
                             double c) {
  // Doubled last, so that the slope overflows only when it is that large.
  const auto pendenzaIn = [&](double x) { return 2 * (a * x + b / 2); };
  const double beta = pendenzaIn(punto.x);
  const double gamma = ((a * punto.x + b) * punto.x + c) - punto.y;
  double t = n.x - punto.x;
  const double termini =
      std::fabs(a * punto.x * punto.x) + std::fabs(b * punto.x) + std::fabs(c) +
      std::fabs(punto.y) + std::fabs(a * t * t) + std::fabs(beta * t);
  const double terminiDalVertice =
      (std::fabs(v.x) + std::fabs(n.x - v.x)) * std::fabs(pendenzaIn(n.x)) +
      std::fabs(c) + std::fabs(v.y) + std::fabs(n.y - v.y);
  if (!std::isfinite(beta) || !std::isfinite(gamma) || !std::isfinite(t) ||
      !(termini < terminiDalVertice)) {
    return std::nullopt;
  }
  const auto g = [&](double s) { return (a * s + beta) * s + gamma; };
  const auto pendenza = [&](double s) { return 2 * (a * s) + beta; };
  double passoPrima = HUGE_VAL;
  for (int i = 0; i < kPassiDiNewton; ++i) {
    const double scarto = g(t);
    const double inclinazione = pendenza(t);
    const double passo = (t + scarto * inclinazione) /
                         ((1 + inclinazione * inclinazione) + 2 * (a * scarto));
    if (!std::isfinite(passo) || !(std::fabs(passo) < passoPrima)) {
      break;
    }
    t -= passo;
    passoPrima = std::fabs(passo);
  }
  // There t + g·g′ = 0, so g is also −t/g′, which keeps its digits where
  // the parabola is steep and g itself is lost in the rounding of its
  // terms.
  constexpr double kArrotondamenti = 4;
  const double rumore =
      kArrotondamenti * std::numeric_limits<double>::epsilon() * termini;
  const double inclinazione = pendenza(t);
  const double diretto = g(t);
  const double scarto =
      std::fabs(diretto) <= rumore && std::fabs(inclinazione) > 1.0
          ? -t / inclinazione
          : diretto;
  const Punto affinato{punto.x + t, punto.y + scarto};
  const double distanza = std::hypot(t, scarto);
  if (!std::isfinite(affinato.x) || !std::isfinite(affinato.y) ||
      !std::isfinite(distanza)) {
    return std::nullopt;
  }
  return Vicini{{affinato}, distanza};
}

// Near the vertex, by this much of 1/|a|, the parabola is flat: the cubic
// term changes the nearest point by less than the square of it.
constexpr double kPiatta = 1e-100;

// With a ≠ 0. About the vertex, and scaled by a on both axes, the parabola
// is v = u² and the point is q = a·(punto − vertice). The squared distance
// (u − qu)² + (u² − qv)² is least where its derivative is 0:
// 2u³ + (1 − 2·qv)·u − qu = 0. When qu ≠ 0 the nearest point is on qu's
// side of the axis, where that cubic has one root; when qu = 0 it is the
// vertex, or the two points u = ±√(qv − 1/2) when qv > 1/2.
std::optional<Vicini> viciniDellaParabola(Punto punto, double a, double b,
                                          double c) {
  const std::optional<Punto> v = vertice(a, b, c);
  if (!v) {
    return std::nullopt;
  }
  const double px = punto.x - v->x;
  const double py = punto.y - v->y;
  const double qu = a * px;
  const double qv = a * py;
  const double mezzoP = 0.5 - qv;
  if (!std::isfinite(qu) || !std::isfinite(mezzoP)) {
    return std::nullopt;
  }
  // The abscissas X = u/a of the nearest points, about the vertex, and
  // their distance, each computed where it keeps its digits.
  std::vector<double> ascisse;
  double distanza = 0.0;
  if (std::fabs(qu) < kPiatta && std::fabs(qv) < kPiatta) {
    // There the root is qu/(1 − 2·qv), computed unscaled: q may have
    // underflowed and lost its digits.
    const double x = px / (1 - 2 * qv);
    ascisse = {x};
    distanza = std::hypot(x - px, (a * x) * x - py);
  } else {
    const double gomito = mezzoP < 0.0 ? std::sqrt(-mezzoP) : 0.0;
    double u = 0.0;
    if (qu == 0.0) {
      u = gomito;
      ascisse = gomito == 0.0 ? std::vector<double>{0.0}
                              : std::vector<double>{-gomito / a, gomito / a};
    } else {
      // The root is beyond gomito, and not by more than ∛(|qu|/2).
      const double mezzoQ = std::fabs(qu) / 2;
      u = std::copysign(
          radicePositiva(mezzoP, mezzoQ, gomito, gomito + std::cbrt(mezzoQ)),
          qu);
      ascisse = {u / a};
    }
    // At a root u ≠ 0, u² − qv is also (qu/u − 1)/2, which keeps its
    // digits when u² and qv are large and nearly equal; u² − qv does when
    // they are small.
    const double scarto = std::fabs(qv) > 1.0 ? (qu / u - 1) / 2 : u * u - qv;
    distanza = u == 0.0 ? std::hypot(px, py)
                        : std::hypot(u - qu, scarto) / std::fabs(a);
  }
  Vicini vicini{{}, distanza};
  for (const double x : ascisse) {
    // Y = a·X², about the vertex.
    Punto n{v->x + x, v->y + (a * x) * x};
    if (!std::isfinite(n.x) || !std::isfinite(n.y)) {
      return std::nullopt;
    }
    if (const std::optional<Vicini> affinato = affina(punto, n, *v, a, b, c)) {
      n = affinato->punti.front();
      vicini.distanza = affinato->distanza;
    }
    vicini.punti.push_back(n);
  }
  if (!std::isfinite(vicini.distanza)) {
    return std::nullopt;
  }
  // With a < 0, X = u/a runs the other way.
  std::sort(vicini.punti.begin(), vicini.punti.end(),
            [](Punto uno, Punto altro) { return uno.x < altro.x; });
  return vicini;
}

}  // namespace

std::vector<Punto> puntiPiuViciniDellaParabola(Punto punto, double a, double b,
                                               double c) {
  if (a == 0.0) {
    // The line b·x − y + c = 0.
    const std::optional<Punto> piede =
        piedeDellaPerpendicolare(punto, b, -1, c);
    if (!piede) {
      return {};
    }
    return {*piede};
  }
  const std::optional<Vicini> vicini = viciniDellaParabola(punto, a, b, c);
  if (!vicini) {
    return {};
  }
  return vicini->punti;
}

}  // namespace piano
