#include "plot/ritaglio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

// Pieces shorter than this, in pixels, only touch the area.
constexpr double kTocco = 1e-6;

// Pixels per unit of the plane, the same on both axes.
double scala(const Quadro& quadro) {
  return (quadro.larghezza / 2) / quadro.finestra.mezzaLarghezza;
}

bool finiti(std::initializer_list<double> valori) {
  return std::all_of(valori.begin(), valori.end(),
                     [](double valore) { return std::isfinite(valore); });
}

// The parameters t, t0 < t < t1, where p + t·d lies within [-limite, limite],
// narrowed from `intervallo`; nothing when none does.
std::optional<std::pair<double, double>> restringi(
    std::pair<double, double> intervallo, double p, double d, double limite) {
  if (d == 0.0) {
    if (std::fabs(p) > limite) {
      return std::nullopt;
    }
    return intervallo;
  }
  double t0 = (-limite - p) / d;
  double t1 = (limite - p) / d;
  if (t0 > t1) {
    std::swap(t0, t1);
  }
  intervallo.first = std::max(intervallo.first, t0);
  intervallo.second = std::min(intervallo.second, t1);
  if (!(intervallo.first < intervallo.second)) {
    return std::nullopt;
  }
  return intervallo;
}

// The real roots of p·u² + q·u + r = 0, up to two, with p, q, r not all 0.
std::vector<double> radici(double p, double q, double r) {
  // Scaled so that the largest coefficient is ±1: q² and 4·p·r cannot
  // overflow.
  const double m = std::max({std::fabs(p), std::fabs(q), std::fabs(r)});
  p /= m;
  q /= m;
  r /= m;
  if (p == 0.0) {
    if (q == 0.0) {
      return {};
    }
    return {-r / q};
  }
  const double discriminante = q * q - 4 * p * r;
  if (discriminante < 0.0) {
    return {};
  }
  // The stable form: no difference of two nearly equal numbers.
  const double s = -(q + std::copysign(std::sqrt(discriminante), q)) / 2;
  if (s == 0.0) {
    return {0.0};
  }
  return {s / p, r / s};
}

// The parabola v = alfa·t² + beta·t + gamma, t = u − u0, in the area's
// pixels.
struct ParabolaInPixel {
  double alfa;
  double beta;
  double gamma;
  double u0;
  // Written about the vertex, which is then at (u0, gamma).
  bool dalVertice;

  [[nodiscard]] double v(double u) const {
    const double t = u - u0;
    return (alfa * t + beta) * t + gamma;
  }
  [[nodiscard]] double pendenza(double u) const {
    return 2 * alfa * (u - u0) + beta;
  }
};

// A vertex within this many widths of the area's centre is near.
constexpr double kVerticeVicino = 4;

// Returns y = a·x² + b·x + c in the area's pixels. With X = cx + u/k and
// Y = cy − v/k it is v = −(a/k)·u² − f′(cx)·u − k·(f(cx) − cy), but that
// form cancels when the vertex is near and the parabola narrow: then it is
// written about the vertex instead, v = −(a/k)·(u − uv)² + vv.
ParabolaInPixel inPixel(const Quadro& quadro, double a, double b, double c) {
  const double k = scala(quadro);
  const double cx = quadro.finestra.centroX;
  const double cy = quadro.finestra.centroY;
  if (a != 0.0) {
    const Luogo luogo = vertice(a, b, c);
    const Pixel pixel = pixelDi(quadro, luogo.x, luogo.y);
    if (finiti({pixel.u, pixel.v}) &&
        std::fabs(pixel.u) <= kVerticeVicino * quadro.larghezza) {
      return {-a / k, 0.0, pixel.v, pixel.u, true};
    }
  }
  return {-a / k, -(2 * a * cx + b), -k * (((a * cx + b) * cx + c) - cy), 0.0,
          false};
}

}  // namespace

Pixel pixelDi(const Quadro& quadro, double x, double y) {
  const double k = scala(quadro);
  return {(x - quadro.finestra.centroX) * k, (quadro.finestra.centroY - y) * k};
}

TrattoDiRetta ritagliaRetta(const Quadro& quadro, double a, double b,
                            double c) {
  if (a == 0.0 && b == 0.0) {
    return {};
  }
  // Scaled so that the larger of a and b is ±1. In pixels the line is
  // an·u − bn·v + rho = 0.
  const double m = std::max(std::fabs(a), std::fabs(b));
  const double an = a / m;
  const double bn = b / m;
  const double rho =
      scala(quadro) *
      ((an * quadro.finestra.centroX + bn * quadro.finestra.centroY) + c / m);
  if (!finiti({an, bn, rho})) {
    return {};
  }
  // The line's point nearest to the centre, and its direction.
  const double norma = an * an + bn * bn;
  const Pixel vicino{-rho * an / norma, rho * bn / norma};
  const Pixel direzione{bn, an};
  const double limiteU = quadro.larghezza / 2;
  const double limiteV = quadro.altezza / 2;
  std::optional<std::pair<double, double>> t =
      restringi({-HUGE_VAL, HUGE_VAL}, vicino.u, direzione.u, limiteU);
  if (t) {
    t = restringi(*t, vicino.v, direzione.v, limiteV);
  }
  if (!t || t->second - t->first < kTocco) {
    return {Posa::kFuori, {}};
  }
  const auto estremo = [&](double parametro) {
    return Pixel{
        std::clamp(vicino.u + parametro * direzione.u, -limiteU, limiteU),
        std::clamp(vicino.v + parametro * direzione.v, -limiteV, limiteV)};
  };
  return {Posa::kDentro, {estremo(t->first), estremo(t->second)}};
}

TrattoDiParabola ritagliaParabola(const Quadro& quadro, double a, double b,
                                  double c) {
  const ParabolaInPixel parabola = inPixel(quadro, a, b, c);
  if (!finiti({parabola.alfa, parabola.beta, parabola.gamma})) {
    return {};
  }
  const double limiteU = quadro.larghezza / 2;
  const double limiteV = quadro.altezza / 2;

  // Where the parabola crosses the top and the bottom edge, with the side
  // edges: between two of these it is all inside or all outside.
  std::vector<double> tagli{-limiteU, limiteU};
  for (const double bordo : {-limiteV, limiteV}) {
    for (const double t :
         radici(parabola.alfa, parabola.beta, parabola.gamma - bordo)) {
      const double u = parabola.u0 + t;
      if (std::isfinite(u) && -limiteU < u && u < limiteU) {
        tagli.push_back(u);
      }
    }
  }
  std::sort(tagli.begin(), tagli.end());
  tagli.erase(std::unique(tagli.begin(), tagli.end()), tagli.end());

  TrattoDiParabola tratto{Posa::kFuori, {}};
  // An arc ends on an edge, so its ends are put exactly there.
  const auto sulBordo = [&](double u) {
    return Pixel{u, std::clamp(parabola.v(u), -limiteV, limiteV)};
  };
  std::optional<double> inizio;
  for (std::size_t i = 0; i + 1 < tagli.size(); ++i) {
    const double meta = tagli[i] / 2 + tagli[i + 1] / 2;
    const bool dentro = std::fabs(parabola.v(meta)) < limiteV &&
                        tagli[i + 1] - tagli[i] >= kTocco;
    if (dentro && !inizio) {
      inizio = tagli[i];
    }
    const bool ultimo = i + 2 == tagli.size();
    if (inizio && (!dentro || ultimo)) {
      const double u0 = *inizio;
      const double u1 = dentro ? tagli[i + 1] : tagli[i];
      const Pixel p0 = sulBordo(u0);
      const Pixel p2 = sulBordo(u1);
      const Pixel p1{u0 / 2 + u1 / 2,
                     parabola.v(u0) + parabola.pendenza(u0) * (u1 - u0) / 2};
      tratto.archi.push_back({p0, p1, p2});
      inizio.reset();
    }
  }
  if (!tratto.archi.empty()) {
    tratto.posa = Posa::kDentro;
  } else if (parabola.dalVertice && std::fabs(parabola.u0) < limiteU &&
             std::fabs(parabola.gamma) < limiteV) {
    // The vertex is inside the area, yet no arc is wide enough.
    tratto.posa = Posa::kTroppoStretta;
  }
  return tratto;
}
