#include "plot/ritaglio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

#include "curves/finiti.h"
#include "curves/retta.h"
#include "curves/verifica.h"
#include "esercizio/calcoli.h"
#include "esercizio/radicale.h"
#include "esercizio/reale.h"
#include "plot/radici.h"

namespace plot {

namespace {

// Pieces shorter than this, in pixels, only touch the area.
constexpr double kTocco = 1e-6;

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

// The parabola v = alfa·t² + beta·t + gamma, t = u − u0, in the area's
// pixels, for tMin < t < tMax: a branch of it, or all of it.
struct ParabolaInPixel {
  double alfa;
  double beta;
  double gamma;
  double u0;
  double tMin = -HUGE_VAL;
  double tMax = HUGE_VAL;
};

// Returns the ordinate v of `parabola` at t.
double ordinata(const ParabolaInPixel& parabola, double t) {
  return (parabola.alfa * t + parabola.beta) * t + parabola.gamma;
}

// The parabola y = a·x² + b·x + c of the doubles read, as the clipping
// takes it from the record: with a ≠ 0, the abscissa of its axis and its
// vertex, each rounded once to a double from the exact value, the vertex
// when a double holds both its coordinates.
struct DaRitagliare {
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
  double asse = std::numeric_limits<double>::quiet_NaN();
  std::optional<Punto> vertice;
  // The record, for the points of the curve nearest to the exercise's
  // point, which only a branch written on its own needs.
  const esercizio::Soluzione* soluzione = nullptr;
};

// Returns the parabola of `soluzione` to be clipped.
DaRitagliare daRitagliare(const esercizio::Soluzione& soluzione) {
  const Verifica& letti = soluzione.esercizio.verifica;
  DaRitagliare curva;
  curva.a = letti.a;
  curva.b = letti.b;
  curva.c = letti.c;
  curva.soluzione = &soluzione;
  if (soluzione.valori && soluzione.valori->calcoli.parabola.conica) {
    const esercizio::PuntoRazionale& vertice =
        soluzione.valori->calcoli.parabola.conica->vertice;
    curva.asse = esercizio::doppio(vertice.x);
    const double altezza = esercizio::doppio(vertice.y);
    if (finiti({curva.asse, altezza})) {
      curva.vertice = Punto{curva.asse, altezza};
    }
  }
  return curva;
}

// A vertex within this many sizes of the area from its centre is near.
constexpr double kVerticeVicino = 4;

// A point of the parabola, and the branch it is on: 0 left of the axis, 1
// right of it.
struct SulRamo {
  Punto punto;
  std::size_t ramo;
};

// Returns the branch of `curva` that the point of abscissa `x` is on.
std::size_t ramoDi(const DaRitagliare& curva, double x) {
  return x > curva.asse ? 1 : 0;
}

// Returns the points of the parabola of `curva`, a ≠ 0, about which its
// branches may be written: its points nearest to the exercise's point, as
// the record has them; where it crosses the line y = cy through the centre
// of `quadro`, and the lines of its top and bottom edges; and its point on
// the line x = cx through the centre. Inside the half of the area on its
// side of x = cx, a branch that crosses the area ends on one of these
// lines, or at the vertex, or on the side edge, which it crosses once: so
// a branch with none of these points near the area misses it. The
// crossings of a line y = k are exact in y, which keeps its digits where a
// steep parabola, far from its vertex, makes x lose them; the point on
// x = cx is exact in x, where a flat one makes y lose them.
std::vector<SulRamo> candidatiPerIRami(const Quadro& quadro,
                                       const DaRitagliare& curva) {
  std::vector<SulRamo> candidati;
  const esercizio::Soluzione& soluzione = *curva.soluzione;
  if (soluzione.valori) {
    for (const esercizio::PuntoReale& vicino :
         soluzione.valori->calcoli.piuVicini.punti) {
      const Punto punto{esercizio::doppio(vicino.x),
                        esercizio::doppio(vicino.y)};
      if (finiti({punto.x, punto.y})) {
        candidati.push_back({punto, ramoDi(curva, punto.x)});
      }
    }
  }
  const Finestra& finestra = quadro.finestra;
  // An edge beyond a double's range is looked for where the doubles end:
  // the curve's points that doubles hold are all short of it.
  constexpr double kMassimo = std::numeric_limits<double>::max();
  for (const double y : {finestra.centroY,
                         std::clamp(finestra.centroY + finestra.mezzaAltezza,
                                    -kMassimo, kMassimo),
                         std::clamp(finestra.centroY - finestra.mezzaAltezza,
                                    -kMassimo, kMassimo)}) {
    // Halved, where c − y overflows: the roots are the same.
    const double noto = curva.c - y;
    const Quadratica livello =
        std::isfinite(noto)
            ? Quadratica{curva.a, curva.b, noto}
            : Quadratica{curva.a / 2, curva.b / 2, curva.c / 2 - y / 2};
    for (const double x : radici(livello)) {
      candidati.push_back({{x, y}, ramoDi(curva, x)});
    }
  }
  // A point beyond a double's range is not near the area.
  const double x = finestra.centroX;
  const double y = (curva.a * x + curva.b) * x + curva.c;
  if (std::isfinite(y)) {
    candidati.push_back({{x, y}, ramoDi(curva, x)});
  }
  return candidati;
}

// Returns whether `pixel` is within kVerticeVicino sizes of the area from
// its centre.
bool vicino(const Quadro& quadro, Pixel pixel) {
  return std::fabs(pixel.u) <= kVerticeVicino * quadro.larghezza &&
         std::fabs(pixel.v) <= kVerticeVicino * quadro.altezza;
}

// Returns, of `candidati`, the one nearest to the centre of `quadro` on
// each branch, left and right of the axis, of those near the area; none
// for a branch without such candidates.
std::vector<Punto> miglioriPerRamo(const Quadro& quadro,
                                   const std::vector<SulRamo>& candidati) {
  std::array<std::optional<Punto>, 2> migliori;
  std::array<double, 2> distanze{HUGE_VAL, HUGE_VAL};
  for (const SulRamo& n : candidati) {
    const Pixel pixel = pixelDi(quadro, n.punto.x, n.punto.y);
    const double distanza = std::hypot(pixel.u, pixel.v);
    if (vicino(quadro, pixel) && distanza < distanze.at(n.ramo)) {
      distanze.at(n.ramo) = distanza;
      migliori.at(n.ramo) = n.punto;
    }
  }
  std::vector<Punto> punti;
  for (const std::optional<Punto>& n : migliori) {
    if (n) {
      punti.push_back(*n);
    }
  }
  return punti;
}

// Returns y = a·x² + b·x + c, a ≠ 0, in the area's pixels, written about
// points of the curve near the area, so that where it crosses the edges is
// computed from small numbers. About a point (xn, yn) of it, it is
// v = −(a/k)·t² − f′(xn)·t + vn.
// - When the vertex is near, about the vertex: the whole parabola.
// - Otherwise each branch about its own point: written about a point of
//   one branch, the other would be far and steep, and lose its digits.
// - None, when no branch has such a point near the area: it misses the
//   area.
std::vector<ParabolaInPixel> inPixel(const Quadro& quadro,
                                     const DaRitagliare& curva) {
  const double a = curva.a;
  const double b = curva.b;
  const double k = scala(quadro);
  // f′(x) = 2·a·x + b, doubled last, so that it overflows only when the
  // slope itself does.
  const auto pendenza = [&](double x) { return 2 * (a * x + b / 2); };
  const auto intorno = [&](Punto n) {
    const Pixel pixel = pixelDi(quadro, n.x, n.y);
    return ParabolaInPixel{-a / k, -pendenza(n.x), pixel.v, pixel.u};
  };

  if (const std::optional<Punto>& v = curva.vertice;
      v && vicino(quadro, pixelDi(quadro, v->x, v->y))) {
    return {intorno(*v)};
  }
  const std::vector<Punto> punti =
      miglioriPerRamo(quadro, candidatiPerIRami(quadro, curva));
  std::vector<ParabolaInPixel> rami;
  for (const Punto& n : punti) {
    ParabolaInPixel ramo = intorno(n);
    // The axis, where the branch ends, is where the slope is 0.
    const double asse = -(ramo.beta / 2) / ramo.alfa;
    if (asse > 0.0) {
      ramo.tMax = asse;
    } else {
      ramo.tMin = asse;
    }
    rami.push_back(ramo);
  }
  return rami;
}

// Returns the parameters t of `parabola` where it crosses the top and the
// bottom edge, `limiteV` pixels from the centre, with the side edges,
// `limiteU` pixels from it, and the ends of the branch, in increasing
// order: between two of these it is all inside or all outside. They are
// kept as t, from u0: a steep piece crosses both edges at two values of u
// too close to tell apart, but not of t. Nothing when the branch misses
// the columns of the area.
std::vector<double> tagliDellArco(const ParabolaInPixel& parabola,
                                  double limiteU, double limiteV) {
  std::vector<double> tagli{std::max(-limiteU - parabola.u0, parabola.tMin),
                            std::min(limiteU - parabola.u0, parabola.tMax)};
  if (!(tagli[0] < tagli[1])) {
    return {};
  }
  for (const double bordo : {-limiteV, limiteV}) {
    for (const double t :
         radici({parabola.alfa, parabola.beta, parabola.gamma - bordo})) {
      if (tagli[0] < t && t < tagli[1]) {
        tagli.push_back(t);
      }
    }
  }
  std::sort(tagli.begin(), tagli.end());
  tagli.erase(std::unique(tagli.begin(), tagli.end()), tagli.end());
  return tagli;
}

// Returns the arc of `parabola` from its parameter t0 = `tInizio` to
// t1 = `tFine`, whose ends `inizio` and `fine` are on the edges of an area
// that reaches `limiteV` pixels above and below its centre.
Arco arcoFra(const ParabolaInPixel& parabola, double tInizio, double tFine,
             Pixel inizio, Pixel fine, double limiteV) {
  // Where the tangents meet: v(t0) + v′(t0)·Δ/2 with Δ = t1 − t0, which is
  // (v(t0) + v(t1))/2 − alfa·Δ²/2. The ends are known exactly, on the
  // edges, and the last term is small for a steep arc, whose slope would
  // magnify any error.
  const double delta = tFine - tInizio;
  Pixel controllo{
      parabola.u0 + (tInizio / 2 + tFine / 2),
      (inizio.v / 2 + fine.v / 2) - parabola.alfa * delta * delta / 2};
  // The arc's midpoint, (p0 + 2·p1 + p2)/4, is a point of it, inside the
  // area. One outside has lost its digits to a slope that no double can
  // follow, and is put back on the edge.
  const double metaV =
      std::clamp((inizio.v + 2 * controllo.v + fine.v) / 4, -limiteV, limiteV);
  controllo.v = (4 * metaV - inizio.v - fine.v) / 2;
  return {inizio, controllo, fine};
}

// Returns the arcs of `parabola` inside the area, which reaches `limiteU`
// and `limiteV` pixels from its centre.
std::vector<Arco> archiNellArea(const ParabolaInPixel& parabola, double limiteU,
                                double limiteV) {
  const std::vector<double> tagli = tagliDellArco(parabola, limiteU, limiteV);
  // An arc ends on an edge, so its ends are put exactly there.
  const auto sulBordo = [&](double t) {
    return Pixel{std::clamp(parabola.u0 + t, -limiteU, limiteU),
                 std::clamp(ordinata(parabola, t), -limiteV, limiteV)};
  };
  std::vector<Arco> archi;
  std::optional<double> inizio;
  for (std::size_t i = 0; i + 1 < tagli.size(); ++i) {
    const double meta = tagli[i] / 2 + tagli[i + 1] / 2;
    // A steep piece is narrow but long: its chord tells.
    const Pixel primo = sulBordo(tagli[i]);
    const Pixel secondo = sulBordo(tagli[i + 1]);
    const bool dentro =
        std::fabs(ordinata(parabola, meta)) < limiteV &&
        std::hypot(tagli[i + 1] - tagli[i], secondo.v - primo.v) >= kTocco;
    if (dentro && !inizio) {
      inizio = tagli[i];
    }
    const bool ultimo = i + 2 == tagli.size();
    if (inizio && (!dentro || ultimo)) {
      const double t0 = *inizio;
      const double t1 = dentro ? tagli[i + 1] : tagli[i];
      archi.push_back(
          arcoFra(parabola, t0, t1, sulBordo(t0), sulBordo(t1), limiteV));
      inizio.reset();
    }
  }
  return archi;
}

// Returns whether `pixel` is within the area.
bool nelQuadro(const Quadro& quadro, Pixel pixel) {
  return std::fabs(pixel.u) < quadro.larghezza / 2 &&
         std::fabs(pixel.v) < quadro.altezza / 2;
}

// Returns the parabola y = a·x² + b·x + c, a ≠ 0, so narrow at the scale of
// `quadro` that no arc of it is a millionth of a pixel wide, or that a/k
// overflows, as the area shows it: the ray from its vertex the way it
// opens, both branches in one column of pixels. Each branch is straight
// from the vertex, where it is inside, to the edge, or across the area when
// the vertex is behind it; nothing when it is beyond the edge it opens
// towards, or beside the area.
TrattoDiParabola raggioDalVertice(const Quadro& quadro,
                                  const DaRitagliare& curva) {
  const double a = curva.a;
  const std::optional<Punto>& vertice = curva.vertice;
  if (!vertice) {
    return {Posa::kTroppoGrande, {}};
  }
  // Told in the plane first: the vertex's pixel may overflow.
  const Finestra& finestra = quadro.finestra;
  const double sopra = vertice->y - finestra.centroY;
  if ((a > 0 && sopra > finestra.mezzaAltezza) ||
      (a < 0 && -sopra > finestra.mezzaAltezza)) {
    return {Posa::kFuori, {}};
  }
  const Pixel pixel = pixelDi(quadro, vertice->x, vertice->y);
  if (!finiti({pixel.u, pixel.v})) {
    return {Posa::kTroppoGrande, {}};
  }
  const double limiteU = quadro.larghezza / 2;
  const double limiteV = quadro.altezza / 2;
  // The pixels' v grows downwards: with a > 0 it opens towards −limiteV.
  const double verso = a > 0 ? -1.0 : 1.0;
  const double bordo = verso * limiteV;
  const double dietro = -bordo;
  if (std::fabs(pixel.u) > limiteU || verso * (pixel.v - bordo) >= 0) {
    return {Posa::kFuori, {}};
  }
  const Pixel cima{pixel.u, bordo};
  if (verso * (pixel.v - dietro) < 0) {
    // Beyond the edge behind it: both branches cross the whole area.
    const Pixel fondo{pixel.u, dietro};
    const Pixel meta{pixel.u, 0.0};
    const Arco ramo{fondo, meta, cima};
    return {Posa::kDentro, {ramo, ramo}};
  }
  // Each branch straight from the vertex: one arc down to it and back up
  // would be right too, but renderers draw nothing for it.
  const Pixel meta{pixel.u, pixel.v / 2 + bordo / 2};
  return {Posa::kDentro, {{cima, meta, pixel}, {pixel, meta, cima}}};
}

}  // namespace

TrattoDiRetta ritagliaRetta(const Quadro& quadro, double a, double b,
                            double c) {
  if (a == 0.0 && b == 0.0) {
    return {Posa::kNessunaCurva, {}};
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
    return {Posa::kTroppoGrande, {}};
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

TrattoDiParabola ritagliaParabola(const Quadro& quadro,
                                  const esercizio::Soluzione& soluzione) {
  const DaRitagliare curva = daRitagliare(soluzione);
  const double a = curva.a;
  const double b = curva.b;
  const double c = curva.c;
  if (a == 0.0) {
    // The line b·x − y + c = 0, whose clipping stays exact however steep
    // it is: one straight arc, its control point halfway.
    const TrattoDiRetta retta = ritagliaRetta(quadro, b, -1, c);
    if (retta.posa != Posa::kDentro) {
      return {retta.posa, {}};
    }
    // From left to right, as the arcs of a parabola go.
    Segmento s = retta.segmento;
    if (s.inizio.u > s.fine.u) {
      std::swap(s.inizio, s.fine);
    }
    const Pixel meta{s.inizio.u / 2 + s.fine.u / 2,
                     s.inizio.v / 2 + s.fine.v / 2};
    return {Posa::kDentro, {{s.inizio, meta, s.fine}}};
  }
  TrattoDiParabola tratto{Posa::kFuori, {}};
  const std::vector<ParabolaInPixel> inPixelNellArea = inPixel(quadro, curva);
  if (inPixelNellArea.empty()) {
    return tratto;
  }
  bool calcolabile = false;
  for (const ParabolaInPixel& parabola : inPixelNellArea) {
    if (finiti({parabola.alfa, parabola.beta, parabola.gamma, parabola.u0})) {
      calcolabile = true;
      const std::vector<Arco> archi =
          archiNellArea(parabola, quadro.larghezza / 2, quadro.altezza / 2);
      tratto.archi.insert(tratto.archi.end(), archi.begin(), archi.end());
    }
  }
  if (!calcolabile) {
    return raggioDalVertice(quadro, curva);
  }
  if (!tratto.archi.empty()) {
    tratto.posa = Posa::kDentro;
    return tratto;
  }
  // No arc is a millionth of a pixel wide at the edges: a vertex inside
  // is the foot of a ray. One outside is that of a parabola that misses
  // the area, however wide.
  if (const std::optional<Punto>& v = curva.vertice;
      v && nelQuadro(quadro, pixelDi(quadro, v->x, v->y))) {
    return raggioDalVertice(quadro, curva);
  }
  return tratto;
}

std::vector<TrattoDiRetta> ritagliaTangenti(
    const Quadro& quadro, const std::vector<Tangente>& tangenti) {
  std::vector<TrattoDiRetta> tratti;
  tratti.reserve(tangenti.size());
  for (const Tangente& tangente : tangenti) {
    tratti.push_back(std::isfinite(tangente.m) && std::isfinite(tangente.q)
                         ? ritagliaRetta(quadro, tangente.m, -1, tangente.q)
                         : TrattoDiRetta{Posa::kTroppoGrande, {}});
  }
  return tratti;
}

}  // namespace plot
