#include "true_picture.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "box_overlap.h"
#include "curves/residuo_esatto.h"
#include "curves/retta.h"
#include "esercizio/calcoli.h"
#include "esercizio/radicale.h"
#include "esercizio/reale.h"
#include "esercizio/soluzione.h"
#include "exact_distance.h"
#include "gtest/gtest.h"
#include "plot/composizione.h"
#include "plot/disegno.h"
#include "plot/lente.h"
#include "plot/notevoli.h"
#include "plot/quadro.h"
#include "plot/riquadro.h"
#include "plot/ritaglio.h"
#include "svg_check.h"

namespace plot {

namespace {

// Returns the drawing area of the picture of `scena`.
Quadro quadroDi(const Scena& scena) {
  return quadroDellaFigura(scena, notevoliDellEsercizio(soluzioneDi(scena)));
}

// Returns the distance in pixels from `pixel` to the Bézier arc `arco`:
// sampled along it, then narrowed around the nearest sample.
double pixelsFromArc(Pixel pixel, const Arco& arco) {
  const auto distanza = [&](double t) {
    const double s = 1 - t;
    const double u = s * s * arco.inizio.u + 2 * s * t * arco.controllo.u +
                     t * t * arco.fine.u;
    const double v = s * s * arco.inizio.v + 2 * s * t * arco.controllo.v +
                     t * t * arco.fine.v;
    return std::hypot(u - pixel.u, v - pixel.v);
  };
  constexpr int kCampioni = 1000;
  int migliore = 0;
  for (int i = 1; i <= kCampioni; ++i) {
    if (distanza(i / double{kCampioni}) <
        distanza(migliore / double{kCampioni})) {
      migliore = i;
    }
  }
  double basso = std::max(0, migliore - 1) / double{kCampioni};
  double alto = std::min(kCampioni, migliore + 1) / double{kCampioni};
  constexpr int kPassi = 60;
  for (int passo = 0; passo < kPassi; ++passo) {
    const double terzo = (alto - basso) / 3;
    if (distanza(basso + terzo) < distanza(alto - terzo)) {
      alto -= terzo;
    } else {
      basso += terzo;
    }
  }
  return distanza(basso);
}

// Returns whether `pixel` is inside the area, at least a pixel from its
// edges.
bool wellInside(const Quadro& quadro, Pixel pixel) {
  return std::fabs(pixel.u) < quadro.larghezza / 2 - 1 &&
         std::fabs(pixel.v) < quadro.altezza / 2 - 1;
}

// The residual, exactly, of a curve's membership test at a point: its sign
// tells the curve's sides apart; nothing when a double does not hold the
// point.
using Residuo = std::function<std::optional<mpq_class>(Punto)>;

// Returns whether the curve whose residual is `residuo` has a point well
// inside the area, as far as its equation alone shows it: its residual
// changes sign between the two ends of a column or of a row of pixels,
// each a pixel within the edges, of some taken across the area.
bool crossesTheArea(const Quadro& quadro, const Residuo& residuo) {
  const double limiteU = quadro.larghezza / 2 - 1;
  const double limiteV = quadro.altezza / 2 - 1;
  const auto daiDueLati = [&](Pixel uno, Pixel altro) {
    const std::optional<mpq_class> primo = residuo(puntoDi(quadro, uno));
    const std::optional<mpq_class> secondo = residuo(puntoDi(quadro, altro));
    return primo && secondo && sgn(*primo) * sgn(*secondo) <= 0;
  };
  constexpr int kLinee = 16;
  for (int i = 0; i <= kLinee; ++i) {
    const double frazione = 2.0 * i / kLinee - 1;
    const double u = frazione * limiteU;
    const double v = frazione * limiteV;
    if (daiDueLati({u, -limiteV}, {u, limiteV}) ||
        daiDueLati({-limiteU, v}, {limiteU, v})) {
      return true;
    }
  }
  return false;
}

// Checks one curve of the picture against the facts: `arcs` as drawn,
// `distance` from the point to the curve, its residual `residuo`, and
// `itsPoints`, points of it that the record holds.
void expectCurveAsTheLegendSays(const char* what, const Quadro& quadro,
                                Pixel point, bool onIt, Posa posa,
                                const std::vector<Arco>& arcs,
                                std::optional<double> distance,
                                const Residuo& residuo,
                                const std::vector<Punto>& itsPoints) {
  const double k = scala(quadro);
  constexpr double kMezzoPixel = 0.5;
  if (onIt && distance && *distance * k <= kMezzoPixel) {
    // The point, inside the window, is on the curve, to half a pixel: the
    // curve is not outside, and when it is drawn it is drawn through it.
    EXPECT_NE(posa, Posa::kFuori) << what << " is said to be outside";
    if (posa == Posa::kDentro) {
      double vicino = HUGE_VAL;
      for (const Arco& arco : arcs) {
        vicino = std::min(vicino, pixelsFromArc(point, arco));
      }
      EXPECT_LE(vicino, 1.0) << what << " is not drawn through the point";
    }
  }
  if (posa == Posa::kFuori) {
    for (const Punto& itsPoint : itsPoints) {
      EXPECT_FALSE(wellInside(quadro, pixelDi(quadro, itsPoint.x, itsPoint.y)))
          << what << " is said to be outside the window, yet passes through ("
          << itsPoint.x << ", " << itsPoint.y << ")";
    }
    EXPECT_FALSE(crossesTheArea(quadro, residuo))
        << what << " is said to be outside the window, yet crosses it";
  }
}

// Adds to `punti` the point (x, y) in doubles, if they hold it.
void aggiungi(std::vector<Punto>& punti, const mpq_class& x,
              const mpq_class& y) {
  const Punto punto{esercizio::doppio(x), esercizio::doppio(y)};
  if (std::isfinite(punto.x) && std::isfinite(punto.y)) {
    punti.push_back(punto);
  }
}

// Returns the points of the line of `soluzione`, and those of its
// parabola, that the record holds, in doubles: the foot of the
// perpendicular, the vertex, the nearest points and the common points.
std::pair<std::vector<Punto>, std::vector<Punto>> pointsOfTheRecord(
    const esercizio::Soluzione& soluzione) {
  std::vector<Punto> line;
  std::vector<Punto> parabola;
  if (!soluzione.valori) {
    return {line, parabola};
  }
  const esercizio::Calcoli& calcoli = soluzione.valori->calcoli;
  if (calcoli.retta.esiste) {
    aggiungi(line, calcoli.retta.piede.x, calcoli.retta.piede.y);
  }
  if (calcoli.parabola.conica) {
    aggiungi(parabola, calcoli.parabola.conica->vertice.x,
             calcoli.parabola.conica->vertice.y);
  }
  for (const esercizio::PuntoReale& vicino : calcoli.piuVicini.punti) {
    const Punto punto{esercizio::doppio(vicino.x), esercizio::doppio(vicino.y)};
    if (std::isfinite(punto.x) && std::isfinite(punto.y)) {
      parabola.push_back(punto);
    }
  }
  for (const esercizio::PuntoRadicale& comune : calcoli.sistema.comuni) {
    const Punto punto{esercizio::doppio(comune.x), esercizio::doppio(comune.y)};
    if (std::isfinite(punto.x) && std::isfinite(punto.y)) {
      line.push_back(punto);
      parabola.push_back(punto);
    }
  }
  return {line, parabola};
}

// Checks that the picture of `s` tells the truth: a curve that the dialogue
// says the point is on, and that is within half a pixel of it, is drawn
// through it; a curve said to be outside the window has no point well
// inside it.
void expectCurvesAsTheLegendSays(const Scena& s) {
  std::ostringstream numeri;
  numeri.precision(std::numeric_limits<double>::max_digits10);
  numeri << "x=" << s.punto.x << " y=" << s.punto.y << " a=" << s.a
         << " b=" << s.b << " c=" << s.c;
  SCOPED_TRACE(numeri.str());
  const Quadro quadro = quadroDi(s);
  const esercizio::Soluzione soluzione = soluzioneDi(s);
  const auto [pointsOfTheLine, pointsOfTheParabola] =
      pointsOfTheRecord(soluzione);
  const Pixel pixel = pixelDi(quadro, s.punto.x, s.punto.y);

  const TrattoDiRetta retta = ritagliaRetta(quadro, s.a, s.b, s.c);
  std::vector<Arco> segment;
  if (retta.posa == Posa::kDentro) {
    segment.push_back(
        {retta.segmento.inizio, retta.segmento.inizio, retta.segmento.fine});
  }
  expectCurveAsTheLegendSays(
      "the line", quadro, pixel, s.sullaRetta, retta.posa, segment,
      dallaRetta(s),
      [&](Punto punto) {
        return residuoEsattoDellaRetta(punto, s.a, s.b, s.c);
      },
      pointsOfTheLine);

  const TrattoDiParabola parabola = ritagliaParabola(quadro, soluzione);
  expectCurveAsTheLegendSays(
      "the parabola", quadro, pixel, s.sullaParabola, parabola.posa,
      parabola.archi, dallaParabola(s),
      [&](Punto punto) {
        return scartoEsattoDallaParabola(punto, s.a, s.b, s.c);
      },
      pointsOfTheParabola);
}

// Returns the numbers of `s`, to tell which picture a failure is about.
std::string numbersOf(const Scena& s) {
  std::ostringstream numeri;
  numeri.precision(std::numeric_limits<double>::max_digits10);
  numeri << "x=" << s.punto.x << " y=" << s.punto.y << " a=" << s.a
         << " b=" << s.b << " c=" << s.c;
  return numeri.str();
}

// Returns the distance in pixels from `pixel` to the nearest of `arcs`, or
// nothing when there are none.
std::optional<double> pixelsFromArcs(Pixel pixel,
                                     const std::vector<Arco>& arcs) {
  std::optional<double> nearest;
  for (const Arco& arco : arcs) {
    const double distance = pixelsFromArc(pixel, arco);
    nearest = std::min(nearest.value_or(HUGE_VAL), distance);
  }
  return nearest;
}

// Checks that the marked points lie inside the area, on their curves as
// they are drawn: the vertex, the roots and the points of contact on the
// parabola, the roots on the x axis too, and the common points on both
// curves.
void expectMarkedPointsOnTheirCurves(const Composizione& composizione) {
  std::vector<Arco> line;
  if (composizione.retta.posa == Posa::kDentro) {
    const Segmento& segmento = composizione.retta.segmento;
    line.push_back({segmento.inizio, segmento.inizio, segmento.fine});
  }
  const std::vector<Arco>& parabola = composizione.parabola.archi;
  constexpr double kPixel = 1;
  for (const Segno& segno : composizione.notevoli) {
    SCOPED_TRACE(segno.id);
    EXPECT_LE(std::fabs(segno.pixel.u), composizione.quadro.larghezza / 2);
    EXPECT_LE(std::fabs(segno.pixel.v), composizione.quadro.altezza / 2);
    EXPECT_LE(pixelsFromArcs(segno.pixel, parabola).value_or(0), kPixel)
        << "off the parabola";
    if (segno.id.rfind("intersezione-", 0) == 0) {
      EXPECT_LE(pixelsFromArcs(segno.pixel, line).value_or(0), kPixel)
          << "off the line";
    } else if (segno.id.rfind("radice-", 0) == 0) {
      EXPECT_EQ(segno.punto.y, 0.0) << "off the x axis";
    } else if (segno.id.rfind("contatto-", 0) != 0) {
      EXPECT_EQ(segno.id, "vertice");
    }
  }
}

// Checks that every label lies in the area, clear of the curves as drawn,
// of every marker and of every other label.
void expectLabelsClear(const Composizione& composizione) {
  std::vector<Arco> curves = composizione.parabola.archi;
  if (composizione.retta.posa == Posa::kDentro) {
    const Segmento& line = composizione.retta.segmento;
    curves.push_back({line.inizio, line.inizio, line.fine});
  }
  std::vector<const Segno*> segni{&composizione.punto};
  for (const Segno& segno : composizione.notevoli) {
    segni.push_back(&segno);
  }
  std::vector<Riquadro> taken;
  taken.reserve(2 * segni.size());
  for (const Segno* segno : segni) {
    taken.push_back(
        {segno->pixel.u - segno->raggio, segno->pixel.v - segno->raggio,
         segno->pixel.u + segno->raggio, segno->pixel.v + segno->raggio});
  }
  for (const Segno* segno : segni) {
    if (!segno->etichetta) {
      continue;
    }
    SCOPED_TRACE(segno->etichetta->testo);
    const Riquadro& box = segno->etichetta->riquadro;
    EXPECT_GE(box.sinistra, -composizione.quadro.larghezza / 2);
    EXPECT_LE(box.destra, composizione.quadro.larghezza / 2);
    EXPECT_GE(box.alto, -composizione.quadro.altezza / 2);
    EXPECT_LE(box.basso, composizione.quadro.altezza / 2);
    for (const Arco& arco : curves) {
      EXPECT_FALSE(arcEntersBox(arco, box)) << "a curve crosses the label";
    }
    for (const Riquadro& other : taken) {
      EXPECT_FALSE(overlap(box, other))
          << "the label covers a marker or a label";
    }
    taken.push_back(box);
  }
}

// Returns whether the legend tells in words what the scale hides: that
// the point is some distance from a curve; or, where the doubles are on
// the curve, that only the rounding of each operation parts the dialogue
// from them.
bool toldInWords(const std::string& svg) {
  return svg.find("ne dista") != std::string::npos ||
         svg.find("arrotonda il risultato di ogni operazione") !=
             std::string::npos;
}

// Returns whether a point that is not on a curve, `distance` from it
// where the scale hides it, is off it by a gap that no scale shows.
bool unseenGap(const std::optional<double>& distance, bool onIt) {
  return distance && !onIt && *distance > 0;
}

// Checks that a magnifier is drawn, or its words written, exactly when the
// scale hides a verdict: the point drawn within 4 px of a curve it is not
// on, or a curve it is on passing farther than 1 px from it. In the inset,
// centred at the point and clear of it, a curve the point is not on is at
// least 8 px away and one that it is on passes within a pixel.
void expectMagnifierWhereTheScaleHidesAVerdict(const Scena& s,
                                               const Composizione& composizione,
                                               const std::string& svg) {
  struct Curve {
    bool on;
    std::optional<double> distance;
  };
  std::vector<Curve> curves;
  if (composizione.retta.posa != Posa::kNessunaCurva) {
    curves.push_back({s.sullaRetta, dallaRetta(s)});
  }
  curves.push_back({s.sullaParabola, dallaParabola(s)});
  const double k = scala(composizione.quadro);
  bool hidden = false;
  for (const Curve& curve : curves) {
    if (curve.distance) {
      hidden = hidden ||
               (curve.on ? *curve.distance * k > 1 : *curve.distance * k < 4);
    }
  }
  ASSERT_EQ(composizione.nascosto.has_value(), hidden);
  const std::vector<std::string> ids = idDellaFigura(svg);
  const bool drawn = std::find(ids.begin(), ids.end(), "lente") != ids.end();
  // The words: that the scale hides a gap, or why a point on a curve
  // within the tolerance is drawn apart from it.
  const bool inWords = toldInWords(svg);
  if (!hidden) {
    EXPECT_FALSE(drawn);
    EXPECT_FALSE(inWords);
    return;
  }
  const std::optional<Lente>& lente = composizione.nascosto->lente;
  EXPECT_EQ(drawn, lente.has_value());
  EXPECT_NE(drawn, inWords);
  const Nascosto& nascosto = *composizione.nascosto;
  const bool invisible = unseenGap(nascosto.dallaRetta, s.sullaRetta) ||
                         unseenGap(nascosto.dallaParabola, s.sullaParabola);
  EXPECT_EQ(svg.find("non si vede") != std::string::npos, invisible)
      << "only a gap that no scale shows is said not to be seen";
  if (!lente) {
    return;
  }
  for (const char* part : {"lente-punto", "lente-retta", "lente-parabola"}) {
    const bool shown = std::find(ids.begin(), ids.end(), part) != ids.end();
    const bool expected = std::string(part) == "lente-punto" ||
                          (std::string(part) == "lente-retta"
                               ? lente->retta.posa
                               : lente->parabola.posa) == Posa::kDentro;
    EXPECT_EQ(shown, expected) << part;
  }
  const Finestra& finestra = lente->quadro.finestra;
  EXPECT_EQ(finestra.centroX, s.punto.x);
  EXPECT_EQ(finestra.centroY, s.punto.y);
  EXPECT_EQ(finestra.mezzaLarghezza, finestra.mezzaAltezza);
  EXPECT_EQ(lente->quadro.larghezza, lente->quadro.altezza);
  const double zoom = scala(lente->quadro);
  for (const Curve& curve : curves) {
    if (curve.distance) {
      if (curve.on) {
        EXPECT_LE(*curve.distance * zoom, 1.0) << "the inset misses a curve";
      } else {
        EXPECT_GE(*curve.distance * zoom, 8.0) << "the inset hides a gap";
      }
    }
  }
  // In the area, or in a margin right of it when every corner would cover
  // a mark, a label, a tick's label or an arrow.
  const Riquadro square = riquadroDellaLente(*lente);
  EXPECT_GE(square.sinistra, -composizione.quadro.larghezza / 2);
  if (square.destra > composizione.quadro.larghezza / 2) {
    EXPECT_GT(square.sinistra, composizione.quadro.larghezza / 2);
  }
  EXPECT_GE(square.alto, -composizione.quadro.altezza / 2);
  EXPECT_LE(square.basso, composizione.quadro.altezza / 2);
  EXPECT_FALSE(contiene(square, composizione.punto.pixel))
      << "the inset covers the point";
}

}  // namespace

void expectTruePicture(const Scena& s) {
  SCOPED_TRACE(numbersOf(s));
  std::ostringstream out;
  disegnaSvg(out, soluzioneDi(s));
  const std::string svg = out.str();
  EXPECT_EQ(problemaDellaFigura(svg), "");
  expectCurvesAsTheLegendSays(s);
  const Composizione composizione = componiFigura(soluzioneDi(s));
  expectMarkedPointsOnTheirCurves(composizione);
  expectLabelsClear(composizione);
  expectMagnifierWhereTheScaleHidesAVerdict(s, composizione, svg);
}

}  // namespace plot
