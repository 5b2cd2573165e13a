#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cout_capture.h"
#include "curves/parabola.h"
#include "curves/retta.h"
#include "esercizio/calcoli.h"
#include "esercizio/dati.h"
#include "esercizio/esercizio.h"
#include "fuzz_input.h"
#include "gtest/gtest.h"
#include "named_case.h"
#include "piano/perpendicolare.h"
#include "piano/piu_vicino.h"
#include "piano/punto.h"
#include "piano/vertice.h"
#include "plot/composizione.h"
#include "plot/disegno.h"
#include "plot/etichette.h"
#include "plot/finestra.h"
#include "plot/lente.h"
#include "plot/notevoli.h"
#include "plot/quadro.h"
#include "plot/riquadro.h"
#include "plot/ritaglio.h"
#include "svg_check.h"

namespace plot {

namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kSubnormal = std::numeric_limits<double>::denorm_min();
// The drawing area's proportions, as the pictures have them.
constexpr double kProporzione = 4.0 / 3.0;

// A picture's numbers, the doubles read, and the dialogue's verdicts; as
// typed, they are the doubles themselves.
using Scena = Verifica;

// Returns the exercise of `scena`.
esercizio::Esercizio esercizioDi(const Scena& scena) { return {scena, {}}; }

// Returns the picture of `scena`.
std::string figura(const Scena& scena) {
  std::ostringstream out;
  disegnaSvg(out, esercizioDi(scena));
  return out.str();
}

// Returns the drawing area of the picture of `scena`.
Quadro quadroDi(const Scena& scena) {
  return quadroDellaFigura(scena, notevoliDellEsercizio(esercizioDi(scena)));
}

// Returns the distances of the point of `scena` from its line and its
// parabola, as the exact library has them, when doubles hold them.
std::optional<double> finita(double distanza) {
  return std::isfinite(distanza) ? std::optional<double>(distanza)
                                 : std::nullopt;
}
// Returns the distance of `punto` from the line a·x + b·y + c = 0, and from
// the parabola y = a·x² + b·x + c, as the exact library has them.
std::optional<double> distanceFromLine(Punto punto, double a, double b,
                                       double c) {
  if (a == 0.0 && b == 0.0) {
    return std::nullopt;
  }
  return finita(esercizio::doppio(
      esercizio::dellaRetta(esercizio::datiDeiDoppi({punto, a, b, c}))
          .distanza));
}
std::optional<double> distanceFromParabola(Punto punto, double a, double b,
                                           double c) {
  return finita(esercizio::doppio(
      esercizio::piuVicini(esercizio::datiDeiDoppi({punto, a, b, c}))
          .distanza));
}
std::optional<double> dallaRetta(const Scena& scena) {
  const esercizio::Dati dati = esercizio::datiDeiDoppi(scena);
  if (sgn(dati.a) == 0 && sgn(dati.b) == 0) {
    return std::nullopt;
  }
  return finita(esercizio::doppio(esercizio::dellaRetta(dati).distanza));
}
std::optional<double> dallaParabola(const Scena& scena) {
  return finita(esercizio::doppio(
      esercizio::piuVicini(esercizio::datiDeiDoppi(scena)).distanza));
}

// Returns where (x, y) lies in `finestra`, from -1 to 1 on each axis.
struct Relativo {
  double x;
  double y;
};
Relativo relativo(const Finestra& finestra, double x, double y) {
  return {(x - finestra.centroX) / finestra.mezzaLarghezza,
          (y - finestra.centroY) / finestra.mezzaAltezza};
}

// Checks that `what`, at `dove` in the window, is within `limit` of its
// centre, in half-sizes.
void expectWithin(const char* what, Relativo dove, double limit) {
  EXPECT_LE(std::fabs(dove.x), limit) << what;
  EXPECT_LE(std::fabs(dove.y), limit) << what;
}

// --- What the legend says ---------------------------------------------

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

// Checks one curve of the picture against the facts: `arcs` as drawn,
// `distance` from the point to the curve and `nearest`, its point nearest
// to the area's centre, as the plane's geometry has them.
void expectCurveAsTheLegendSays(const char* what, const Quadro& quadro,
                                Pixel point, bool onIt, Posa posa,
                                const std::vector<Arco>& arcs,
                                std::optional<double> distance,
                                std::optional<piano::Punto> nearest) {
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
  if (posa == Posa::kFuori && nearest) {
    EXPECT_FALSE(wellInside(quadro, pixelDi(quadro, nearest->x, nearest->y)))
        << what << " is said to be outside the window";
  }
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
  const piano::Punto centre{quadro.finestra.centroX, quadro.finestra.centroY};
  const Pixel pixel = pixelDi(quadro, s.punto.x, s.punto.y);

  const TrattoDiRetta retta = ritagliaRetta(quadro, s.a, s.b, s.c);
  std::vector<Arco> segment;
  if (retta.posa == Posa::kDentro) {
    segment.push_back(
        {retta.segmento.inizio, retta.segmento.inizio, retta.segmento.fine});
  }
  expectCurveAsTheLegendSays(
      "the line", quadro, pixel, s.sullaRetta, retta.posa, segment,
      dallaRetta(s), piano::piedeDellaPerpendicolare(centre, s.a, s.b, s.c));

  const TrattoDiParabola parabola = ritagliaParabola(quadro, s.a, s.b, s.c);
  const std::vector<piano::Punto> nearest =
      piano::puntiPiuViciniDellaParabola(centre, s.a, s.b, s.c);
  expectCurveAsTheLegendSays(
      "the parabola", quadro, pixel, s.sullaParabola, parabola.posa,
      parabola.archi, dallaParabola(s),
      nearest.empty() ? std::nullopt
                      : std::optional<piano::Punto>(nearest.front()));
}

// Returns the numbers of `s`, to tell which picture a failure is about.
std::string numbersOf(const Scena& s) {
  std::ostringstream numeri;
  numeri.precision(std::numeric_limits<double>::max_digits10);
  numeri << "x=" << s.punto.x << " y=" << s.punto.y << " a=" << s.a
         << " b=" << s.b << " c=" << s.c;
  return numeri.str();
}

// Returns whether some point of `arco`, sampled densely along it, lies in
// `box`.
bool arcEntersBox(const Arco& arco, const Riquadro& box) {
  constexpr int kCampioni = 400;
  for (int i = 0; i <= kCampioni; ++i) {
    const double t = i / double{kCampioni};
    const double s = 1 - t;
    const Pixel p{s * s * arco.inizio.u + 2 * s * t * arco.controllo.u +
                      t * t * arco.fine.u,
                  s * s * arco.inizio.v + 2 * s * t * arco.controllo.v +
                      t * t * arco.fine.v};
    if (box.sinistra < p.u && p.u < box.destra && box.alto < p.v &&
        p.v < box.basso) {
      return true;
    }
  }
  return false;
}

// Returns whether two boxes overlap by more than a touch.
bool overlap(const Riquadro& one, const Riquadro& other) {
  return one.sinistra < other.destra && other.sinistra < one.destra &&
         one.alto < other.basso && other.alto < one.basso;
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
// they are drawn: the vertex and the roots on the parabola, the roots on
// the x axis too, and the common points on both curves.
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
    } else {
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
  const bool inWords = svg.find("ne dista") != std::string::npos;
  if (!hidden) {
    EXPECT_FALSE(drawn);
    EXPECT_FALSE(inWords);
    return;
  }
  const std::optional<Lente>& lente = composizione.nascosto->lente;
  EXPECT_EQ(drawn, lente.has_value());
  EXPECT_NE(drawn, inWords);
  const Nascosto& nascosto = *composizione.nascosto;
  const bool invisible = (nascosto.dallaRetta && !s.sullaRetta) ||
                         (nascosto.dallaParabola && !s.sullaParabola);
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

// Checks that the picture of `s` is valid, and tells the truth in its
// curves, its marked points, its labels and its magnifier.
void expectTruePicture(const Scena& s) {
  SCOPED_TRACE(numbersOf(s));
  std::ostringstream out;
  disegnaSvg(out, esercizioDi(s));
  const std::string svg = out.str();
  EXPECT_EQ(problemaDellaFigura(svg), "");
  expectCurvesAsTheLegendSays(s);
  const Composizione composizione = componiFigura(esercizioDi(s));
  expectMarkedPointsOnTheirCurves(composizione);
  expectLabelsClear(composizione);
  expectMagnifierWhereTheScaleHidesAVerdict(s, composizione, svg);
}

// --- The window --------------------------------------------------------

struct WindowCase : NamedCase<WindowCase> {
  Scena scena;
  bool vertexInside;  // the parabola's vertex is expected in the window
  bool footInside;    // so is the point of the line nearest to the point
  // Other points expected in the window: roots, common points, the point
  // of the parabola on the point's vertical.
  std::vector<piano::Punto> alsoInside;
};

class Window : public testing::TestWithParam<WindowCase> {};

// Writes the picture of every case where CI renders it, and its bytes
// where the fuzz run starts, and checks where the window puts what a
// teacher would want to see, and that the legend tells the truth.
TEST_P(Window, HoldsThePointAwayFromTheEdgesAndWhatIsNear) {
  const WindowCase& test = GetParam();
  const Scena& s = test.scena;
  const std::string svg = figura(s);
  std::ofstream(std::string(PICTURE_DIR) + "/" + test.name + ".svg") << svg;
  const std::vector<std::uint8_t> byte = byteDellaScena(s);
  std::ofstream corpus(std::string(CORPUS_DIR) + "/" + test.name,
                       std::ios::binary);
  for (const std::uint8_t uno : byte) {
    corpus.put(static_cast<char>(uno));
  }
  const std::optional<Scena> letta = scenaDeiByte(byte.data(), byte.size());
  ASSERT_TRUE(letta.has_value());
  EXPECT_EQ(figura(*letta), svg) << "the fuzz target reads another scene";
  expectTruePicture(s);

  const Notevoli notevoli = notevoliDellEsercizio(esercizioDi(s));
  const Finestra finestra = scegliFinestra(s, notevoli, kProporzione);
  ASSERT_TRUE(std::isfinite(finestra.mezzaLarghezza) &&
              finestra.mezzaLarghezza > 0);
  EXPECT_DOUBLE_EQ(finestra.mezzaLarghezza / finestra.mezzaAltezza,
                   kProporzione);
  // Away from the edges: a fifth of the half-size at least.
  constexpr double kLontanoDalBordo = 0.8;
  expectWithin("the point", relativo(finestra, s.punto.x, s.punto.y),
               kLontanoDalBordo);
  if (test.vertexInside) {
    const std::optional<Punto> vertex = notevoli.vertice;
    ASSERT_TRUE(vertex.has_value());
    expectWithin("the vertex", relativo(finestra, vertex->x, vertex->y), 1);
  }
  if (test.footInside) {
    const std::optional<Punto> foot = notevoli.piede;
    ASSERT_TRUE(foot.has_value());
    expectWithin("the foot", relativo(finestra, foot->x, foot->y), 1);
  }
  for (const piano::Punto& also : test.alsoInside) {
    expectWithin("a notable point", relativo(finestra, also.x, also.y), 1);
  }
}

const std::vector<WindowCase> kWindowCases = {
    {"PointOnLineOffParabola", {{1, 2}, 1, -1, 1, true, false}, true, true, {}},
    {"PointOnBoth", {{2, 3}, 1, -1, 1, true, true}, true, true, {}},
    {"PointOnParabolaOffVerticalLine",
     {{-3, 9}, 1, 0, 0, false, true},
     true,
     true,
     {}},
    {"HorizontalLineAndFlatParabola",
     {{4, -2}, 0, 1, 2, true, false},
     false,
     true,
     {}},
    {"NarrowParabolaFarBelow",
     {{0, 5}, 50, 0, -100, false, false},
     true,
     true,
     {}},
    {"WideParabola", {{10, 1}, 0.01, 0, 0, true, true}, true, true, {}},
    {"NoLineAllZero", {{1.5, -0.5}, 0, 0, 0, true, false}, false, false, {}},
    {"NoLineNoPoint", {{1, 1}, 0, 0, 3, false, false}, false, false, {}},
    {"FarFromTheOrigin",
     {{1e6 + 0.5, 3}, 0, 1, -3, true, false},
     false,
     true,
     {}},
    {"PointAloneFarFromBothCurves",
     {{0, 0}, 1, 1, 1e6, false, false},
     false,
     false,
     {}},
    {"TinyNumbers",
     {{1e-9, 2e-9}, 1e-9, -1, 1e-9, false, false},
     false,
     false,
     {}},
    {"SubnormalAndNegativeZero",
     {{-0.0, kSubnormal}, kSubnormal, -0.0, 0, true, true},
     false,
     true,
     {}},
    {"HugeCoefficients",
     {{10, -10}, 1e308, 1e308, 0, true, false},
     false,
     true,
     {}},
    {"LargestDoubles",
     {{kMax, -kMax}, kMax, kMax, -kMax, false, false},
     false,
     false,
     {}},
    {"SquareOverflows", {{1e200, 1}, 1, 0, 0, false, false}, false, false, {}},
    {"HugePoint", {{1e300, 1e300}, 1, -1, 0, true, false}, false, true, {}},
    // Steep curves through the point.
    {"SteepLineAsParabola",
     {{1, 0}, 0, 1e9, -1e9, false, true},
     false,
     true,
     {}},
    {"SteepParabolaThroughTheOrigin",
     {{0, 0}, 1e10, 1e10, 0, true, true},
     false,
     true,
     {}},
    {"SteeperLineAsParabola",
     {{1, 0}, 0, 1e20, -1e20, false, true},
     false,
     true,
     {}},
    // Textbook cases: the roots, the parabola above the point, and the
    // point at the vertex.
    {"BothRootsOfAnUpwardParabola",
     {{1, 0}, 1, -4, 3, false, true},
     true,
     true,
     {{1, 0}, {3, 0}}},
    {"BothRootsOfADownwardParabola",
     {{2, 0}, -1, 0, 4, false, true},
     true,
     true,
     {{-2, 0}, {2, 0}}},
    {"FlatParabolaAboveThePoint",
     {{1, 1}, 0, 0, 5, false, false},
     false,
     false,
     {{1, 5}}},
    {"PointAtTheVertex",
     {{2, -1}, 1, -4, 3, false, true},
     true,
     true,
     {{1, 0}, {3, 0}}},
    {"AllZero", {{0, 0}, 0, 0, 0, true, true}, false, false, {}},
    // The point seems to lie on a line it is far from, at this scale.
    {"HugeParabolaBesideItsAxis",
     {{1e6, 2e12}, 2, 0, 0, false, true},
     true,
     true,
     {{1e6, 2e12}}},
    {"SteepParabolaBesideItsAxis",
     {{0.1, 10}, 1000, 0, 0, false, true},
     true,
     true,
     {{0, 0}}},
    // No double can hold a scale that shows the gap.
    {"GapNoDoubleCanShow",
     {{1e6, 0}, 1e10, 0, -9999999999999998.0, false, false},
     false,
     true,
     {{1000, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Plot, Window, testing::ValuesIn(kWindowCases),
                         testing::PrintToStringParamName());

// --- The picture ------------------------------------------------------

struct PictureCase : NamedCase<PictureCase> {
  Scena scena;
  // The ids of the marked points, of the legend's samples and of the
  // magnifier's parts, in the order the SVG writes them.
  std::vector<std::string> marks;
  // Texts that the picture writes, among others.
  std::vector<std::string> texts;
  // The numbers as typed; none, the doubles themselves.
  esercizio::Digitati typed = {};
};

class Picture : public testing::TestWithParam<PictureCase> {};

// Returns whether `name` is the id of a marked point, a sample of the
// legend or a part of the magnifier.
bool markId(const std::string& name) {
  constexpr std::array<const char*, 5> kFamilies{
      "vertice", "intersezione-", "radice-", "campione-", "lente"};
  return std::any_of(
      kFamilies.begin(), kFamilies.end(),
      [&](const char* family) { return name.rfind(family, 0) == 0; });
}

// Leaves the picture where CI renders it, and checks that it marks what a
// textbook marks and says what a student reads.
TEST_P(Picture, MarksItsPointsAndTellsItsVerdicts) {
  const PictureCase& test = GetParam();
  std::ostringstream out;
  disegnaSvg(out, {test.scena, test.typed});
  const std::string svg = out.str();
  std::ofstream(std::string(PICTURE_DIR) + "/Picture" + test.name + ".svg")
      << svg;
  expectTruePicture(test.scena);
  std::vector<std::string> marks;
  for (const std::string& name : idDellaFigura(svg)) {
    if (markId(name)) {
      marks.push_back(name);
    }
  }
  EXPECT_EQ(marks, test.marks);
  const std::vector<std::string> texts = testiDellaFigura(svg);
  for (const std::string& text : test.texts) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end())
        << "no text \"" << text << '"';
  }
}

const std::vector<PictureCase> kPictureCases = {
    // As typed, the line is tangent: one common point, T, where the doubles
    // would see none. Crowded, its label keeps the name alone.
    {"TangentTypedWithDecimals",
     {{0, 0}, -3, 1.5, -0.0125, false, false},
     {"lente-area", "vertice", "intersezione-1", "radice-1", "radice-2",
      "lente", "lente-retta", "lente-parabola", "lente-punto", "campione-retta",
      "campione-parabola"},
     {"T"},
     {"0", "0", "-3", "1.5", "-0.0125"}},
    // And here the doubles would see two.
    {"AnotherTangentTypedWithDecimals",
     {{0, 0}, -3, -0.6, 2.42, false, false},
     {"vertice", "intersezione-1", "radice-1", "radice-2", "campione-retta",
      "campione-parabola"},
     {"T(0.7333, 0.3667)"},
     {"0", "0", "-3", "-0.6", "2.42"}},
    // As typed the point is on the line; the verdict is the doubles', and
    // so is the gap the legend tells.
    {"GapOfTheDoublesTypedOnTheLine",
     {{100000000000.1, 100000000000}, 1, -1, -0.1, false, false},
     {"vertice", "intersezione-1", "intersezione-2", "radice-1", "radice-2",
      "campione-retta", "campione-parabola"},
     {"il punto non appartiene alla retta",
      "(a questa scala non si vede: ne dista 4.3·10⁻⁶)"},
     {"100000000000.1", "100000000000", "1", "-1", "-0.1"}},
    // The bar is marked 5·10⁻⁶, not with the digits of a double near it.
    {"MagnifierBarOfFiveMillionths",
     {{1, 1.000003}, 0, 1, -1, false, false},
     {"lente-area", "intersezione-1", "radice-1", "lente", "lente-retta",
      "lente-punto", "campione-retta", "campione-parabola"},
     {"5·10⁻⁶", "P(1, 1.000003)"}},
    // The common points named as the working names them.
    {"TheReadmeExample",
     {{1, 2}, 1, -1, 1, true, false},
     {"vertice", "intersezione-1", "intersezione-2", "campione-retta",
      "campione-parabola"},
     {"P(1, 2)", "V(0.5, 0.75)", "Q₁(0, 1)", "Q₂(2, 3)", "Retta: x − y + 1 = 0",
      "il punto appartiene alla retta", "Parabola: y = x² − x + 1",
      "il punto non appartiene alla parabola", "Punto: P(1, 2)", "−0.5"}},
    // The point is the root (1, 0), which shares its mark.
    {"BothRootsOfAnUpwardParabola",
     {{1, 0}, 1, -4, 3, false, true},
     {"vertice", "intersezione-1", "intersezione-2", "radice-2",
      "campione-retta", "campione-parabola"},
     {"P(1, 0)", "V(2, −1)", "(3, 0)", "Q₁(0.6198, 0.905)", "Q₂(3.63, 1.658)",
      "Retta: x − 4y + 3 = 0", "il punto non appartiene alla retta",
      "il punto appartiene alla parabola"}},
    // A vertical line meets the parabola in Q. The point, between the
    // parabola, the line and the x axis, keeps its name alone.
    {"BothRootsOfADownwardParabola",
     {{2, 0}, -1, 0, 4, false, true},
     {"vertice", "intersezione-1", "radice-1", "campione-retta",
      "campione-parabola"},
     {"P", "V(0, 4)", "(−2, 0)", "Q(4, −12)", "Retta: −x + 4 = 0"}},
    {"FlatParabolaAboveThePoint",
     {{1, 1}, 0, 0, 5, false, false},
     {"campione-parabola"},
     {"Retta: nessuna, perché a = b = 0",
      "l'equazione 5 = 0 è sempre falsa, quindi il punto non "
      "appartiene",
      "Parabola: y = 5 (con a = 0 la parabola è una retta)",
      "il punto non appartiene alla parabola"}},
    // 10⁻⁹ = 0 is false, but the dialogue's tolerance takes it for true.
    {"NoLineWithinTheTolerance",
     {{1, 1}, 0, 0, 1e-9, true, false},
     {"campione-parabola"},
     {"l'equazione 10⁻⁹ = 0 è sempre falsa, ma il punto appartiene entro "
      "la",
      "tolleranza"}},
    {"AllZero",
     {{0, 0}, 0, 0, 0, true, true},
     {"campione-parabola"},
     {"Retta: nessuna, perché a = b = 0",
      "l'equazione 0 = 0 è sempre vera, quindi il punto appartiene",
      "Parabola: y = 0 (con a = 0 la parabola è una retta)",
      "il punto appartiene alla parabola"}},
    // The point is the vertex: one mark, both names.
    {"PointAtTheVertex",
     {{2, -1}, 1, -4, 3, false, true},
     {"intersezione-1", "intersezione-2", "radice-1", "radice-2",
      "campione-retta", "campione-parabola"},
     {"P, V(2, −1)", "(1, 0)", "(3, 0)"}},
    // The point seems to lie on the line, 10⁶ or 0.1 away, and the
    // parabola through it hides under the line. The vertical line meets
    // the parabola at its vertex, which is a root too.
    {"HugeParabolaBesideItsAxis",
     {{1e6, 2e12}, 2, 0, 0, false, true},
     {"lente-area", "vertice", "lente", "lente-retta", "lente-parabola",
      "lente-punto", "campione-retta", "campione-parabola"},
     {"P(10⁶, 2·10¹²)", "V, Q(0, 0)", "2·10¹²", "2·10⁶",
      "il punto non appartiene alla retta",
      "il punto appartiene alla parabola"}},
    {"SteepParabolaBesideItsAxis",
     {{0.1, 10}, 1000, 0, 0, false, true},
     {"lente-area", "vertice", "lente", "lente-retta", "lente-parabola",
      "lente-punto", "campione-retta", "campione-parabola"},
     {"P(0.1, 10)", "V, Q(0, 0)", "0.2"}},
    // Both curves pass 10⁻⁹ from the point, a hundred pixels at this
    // scale: the inset zooms out.
    {"CurvesThroughThePointWithinTheTolerance",
     {{1e-9, 2e-9}, 1e-9, -1, 1e-9, true, true},
     {"lente-area", "intersezione-1", "radice-1", "lente", "lente-retta",
      "lente-parabola", "lente-punto", "campione-retta", "campione-parabola"},
     {"P(10⁻⁹, 2·10⁻⁹)", "Q₁(0, 10⁻⁹)", "(10⁻⁹, 0)", "10⁻⁷"}},
    {"GapNoDoubleCanShow",
     {{1e6, 0}, 1e10, 0, -9999999999999998.0, false, false},
     {"radice-1", "radice-2", "campione-retta", "campione-parabola"},
     {"il punto non appartiene alla retta",
      "(a questa scala non si vede: ne dista 2·10⁻¹⁰)",
      "Retta: 10¹⁰·x − 9.999999999999998·10¹⁵ = 0"}},
    // No line crosses a label: the y axis once ran through the minus of
    // V's abscissa.
    {"AxisBesideTheVertex",
     {{-2, 3}, -1, -1, 1, true, false},
     {"vertice", "intersezione-1", "radice-1", "radice-2", "campione-retta",
      "campione-parabola"},
     {"V(−0.5, 1.25)", "T(0, 1)", "(−1.618, 0)", "(0.618, 0)"}},
    // Crowded by the y axis, the line and the parabola, V keeps its name.
    {"AxisThroughTheVertexsPlaces",
     {{0, 5}, 1, 1, 1, false, false},
     {"vertice", "campione-retta", "campione-parabola"},
     {"P(0, 5)", "V"}},
    // All labels of an axis as m·10ⁿ when one of them needs it.
    {"OneNotationOnEachAxis",
     {{1e6, -1e6}, 1, -1, 1, false, false},
     {"vertice", "intersezione-1", "intersezione-2", "campione-retta",
      "campione-parabola"},
     {"−8·10⁵", "−10⁶", "1.2·10⁶", "4·10⁵", "P(10⁶, −10⁶)", "Q₂(2, 3)"}},
    // The point is 10⁻²⁰ from the parabola: never written 0.
    {"GapBelowWhatDoublesTell",
     {{1, 1}, 1e20, -1e20, 0, true, false},
     {"intersezione-1", "radice-2", "campione-retta", "campione-parabola"},
     {"il punto non appartiene alla parabola"}},
    // The gap of 1.4 is plain to see: the tolerance bounds the equation's
    // value, not the distance.
    {"OnTheLineWithinTheTolerance",
     {{1, 1}, 1e-9, 1e-9, 0, true, false},
     {"vertice", "intersezione-2", "radice-1", "campione-retta",
      "campione-parabola"},
     {"il punto appartiene alla retta entro la tolleranza: i due membri",
      "dell'equazione differiscono di 2·10⁻⁹, anche se ne dista 1.4"}},
    // Long lines wrap, at the legend's size.
    {"LongLegendLinesWrap",
     {{0, 0}, 1e308, 1e308, 1e308, false, false},
     {"campione-retta"},
     {"Retta: 10³⁰⁸·x + 10³⁰⁸·y + 10³⁰⁸ = 0",
      "il punto non appartiene alla parabola, che cade fuori dalla "
      "finestra"}},
    // Every corner would cover a mark or a tick's label: the inset stands
    // beside the area.
    {"MagnifierBesideTheArea",
     {{1, 1.000000001}, 1e4, -1e4, 0, false, false},
     {"lente-area", "intersezione-1", "intersezione-2", "radice-2", "lente",
      "lente-retta", "lente-punto", "campione-retta", "campione-parabola"},
     {"P(1, 1.000000001)", "Q₂(1, 1)", "Q₁(0, 0)", "0.8", "1"}},
    // A root whose coordinates find no room beside the point is not
    // marked; its mirror is, with its label.
    {"EveryMarkedRootLabelled",
     {{2, 0}, -1, 0, 5, false, false},
     {"lente-area", "vertice", "intersezione-1", "radice-1", "lente",
      "lente-parabola", "lente-punto", "campione-retta", "campione-parabola"},
     {"P(2, 0)", "(−2.236, 0)", "Q(5, −20)"}},
    // The legend at its size, the narrow parabola drawn up from its
    // vertex.
    {"LegendAtItsSizeForHugeNumbers",
     {{1e6, 2e12}, 1e6, -1, 0, false, false},
     {"lente-area", "vertice", "intersezione-1", "intersezione-2", "radice-2",
      "lente", "lente-retta", "lente-parabola", "lente-punto", "campione-retta",
      "campione-parabola"},
     {"Parabola: y = 10⁶·x² − x", "il punto non appartiene alla parabola",
      "P(10⁶, 2·10¹²)"}},
    // The line nearly touches the parabola, crowding its labels.
    {"NearlyTangentLine",
     {{-0.5, -0.5}, -0.5, 0.5, -0.041666666666666664, false, false},
     {"vertice", "intersezione-1", "radice-1", "radice-2", "campione-retta",
      "campione-parabola"},
     {"V(0.5, 0.08333)", "(0.09175, 0)", "(0.9082, 0)"}},
    // A common point on the x axis is exactly 0 high, and shares its mark
    // with the root.
    {"CommonPointOnTheXAxis",
     {{2, 9}, 2, -7, -9, false, false},
     {"vertice", "intersezione-1", "intersezione-2", "radice-1",
      "campione-retta", "campione-parabola"},
     {"Q₂(4.5, 0)", "(−1, 0)", "V(1.75, −15.12)"}},
    // The origin in the corner: the names of the axes keep clear of each
    // other, of both axes and of both arrows; y finds no room. Exactly, the
    // line is secant, and Q₂ is drawn on the vertex.
    {"AxesMeetInTheCorner",
     {{-kMax, -1.3482698511467112e308},
      1.1444878504026658e243,
      5.2604342195113399e-90,
      1.390671161889774e-309,
      false,
      false},
     {"vertice", "campione-retta", "campione-parabola"},
     {"x", "V, Q₂(0, 1.391·10⁻³⁰⁹)"}},
    // So narrow that a/k overflows, the parabola through (−1, 0) and
    // (0, 0) is drawn up from its vertex, which is the point.
    {"NarrowParabolaFromItsVertex",
     {{-0.5, -2.5e307}, 1e308, 1e308, 0, false, true},
     {"intersezione-1", "intersezione-2", "radice-1", "campione-retta",
      "campione-parabola"},
     {"P, V(−0.5, −2.5·10³⁰⁷)", "il punto appartiene alla parabola"}},
};

INSTANTIATE_TEST_SUITE_P(Plot, Picture, testing::ValuesIn(kPictureCases),
                         testing::PrintToStringParamName());

TEST(GridStep, IsOneTwoOrFiveTimesAPowerOfTen) {
  EXPECT_DOUBLE_EQ(passoDellaGriglia(4), 1);
  EXPECT_DOUBLE_EQ(passoDellaGriglia(10), 2);
  EXPECT_DOUBLE_EQ(passoDellaGriglia(2), 0.5);
  EXPECT_DOUBLE_EQ(passoDellaGriglia(35), 10);
  EXPECT_DOUBLE_EQ(passoDellaGriglia(1.5e-8), 5e-9);
  EXPECT_DOUBLE_EQ(passoDellaGriglia(kMax), 5e307);
}

// --- Clipping ----------------------------------------------------------

// The window [-4, 4] × [-3, 3], one pixel a unit: u = x and v = -y.
const Quadro kQuadro{{0, 0, 4, 3}, 8, 6};
// A window far from the origin, at ten pixels a unit.
const Quadro kLontano{{1e6, -1e6, 4, 3}, 80, 60};
// A window as large as doubles allow, at 1e-300 pixels a unit.
const Quadro kEnorme{{0, 0, 4e300, 3e300}, 8, 6};
// A window 1.6·10¹⁵⁵ across, at 5·10⁻¹⁵⁵ pixels a unit.
const Quadro kOltre{{-5e154, 0, 8e154, 6e154}, 8, 6};

bool onEdge(const Quadro& quadro, Pixel pixel) {
  constexpr double kEps = 1e-9;
  return std::fabs(std::fabs(pixel.u) - quadro.larghezza / 2) < kEps ||
         std::fabs(std::fabs(pixel.v) - quadro.altezza / 2) < kEps;
}

bool inside(const Quadro& quadro, Pixel pixel) {
  return std::fabs(pixel.u) <= quadro.larghezza / 2 &&
         std::fabs(pixel.v) <= quadro.altezza / 2;
}

struct LineCase : NamedCase<LineCase> {
  const Quadro* quadro;
  double a;
  double b;
  double c;
  Posa posa;
};

class LineClip : public testing::TestWithParam<LineCase> {};

// Checks that `estremo`, an end of the line's piece, is on an edge of the
// area and on the line.
void expectEndOfLine(const LineCase& test, Pixel estremo) {
  EXPECT_TRUE(onEdge(*test.quadro, estremo)) << estremo.u << ", " << estremo.v;
  EXPECT_TRUE(inside(*test.quadro, estremo)) << estremo.u << ", " << estremo.v;
  const std::optional<double> distanza =
      distanceFromLine(puntoDi(*test.quadro, estremo), test.a, test.b, test.c);
  ASSERT_TRUE(distanza.has_value());
  EXPECT_LE(*distanza * scala(*test.quadro), 1e-6);
}

TEST_P(LineClip, EndsOnTheEdgesAndOnTheLine) {
  const LineCase& test = GetParam();
  const Quadro& quadro = *test.quadro;
  const TrattoDiRetta tratto = ritagliaRetta(quadro, test.a, test.b, test.c);
  ASSERT_EQ(tratto.posa, test.posa);
  if (tratto.posa != Posa::kDentro) {
    return;
  }
  expectEndOfLine(test, tratto.segmento.inizio);
  expectEndOfLine(test, tratto.segmento.fine);
  EXPECT_GT(std::hypot(tratto.segmento.fine.u - tratto.segmento.inizio.u,
                       tratto.segmento.fine.v - tratto.segmento.inizio.v),
            0.1);
}

const std::vector<LineCase> kLineCases = {
    {"Diagonal", &kQuadro, 1, -1, 0, Posa::kDentro},
    {"Vertical", &kQuadro, 1, 0, -2, Posa::kDentro},
    {"Horizontal", &kQuadro, 0, 2, -5, Posa::kDentro},
    {"ThroughACornerOnly", &kQuadro, 1, 1, -7, Posa::kFuori},
    {"MissesTheWindow", &kQuadro, 1, 1, 100, Posa::kFuori},
    {"VerticalOutside", &kQuadro, 1, 0, 5, Posa::kFuori},
    {"NoLine", &kQuadro, 0, 0, 1, Posa::kNessunaCurva},
    // Less than a pixel long, yet inside.
    {"ClipsACornerByHalfAPixel", &kQuadro, 1, 1, -6.5, Posa::kDentro},
    {"HugeCoefficientsScaleAway", &kQuadro, 1e308, 1e308, 0, Posa::kDentro},
    {"FarWindow", &kLontano, 1, 1, 0, Posa::kDentro},
    {"FarWindowMissed", &kLontano, 1, -1, 0, Posa::kFuori},
};

INSTANTIATE_TEST_SUITE_P(Plot, LineClip, testing::ValuesIn(kLineCases),
                         testing::PrintToStringParamName());

struct ParabolaCase : NamedCase<ParabolaCase> {
  const Quadro* quadro;
  double a;
  double b;
  double c;
  Posa posa;
  std::size_t arcs;
};

class ParabolaClip : public testing::TestWithParam<ParabolaCase> {};

// Checks that `arco` is exactly an arc of the case's parabola from one edge
// to another: its ends, and the curve's midpoint (p0 + 2·p1 + p2) / 4, lie
// on the parabola, and its control point on the tangents at both ends, to
// a millionth of a pixel.
void expectArcOfParabola(const ParabolaCase& test, const Arco& arco) {
  const Quadro& quadro = *test.quadro;
  const auto pendenza = [&](double x) { return 2 * test.a * x + test.b; };
  const double kEps = 1e-6 / scala(quadro);
  EXPECT_TRUE(onEdge(quadro, arco.inizio));
  EXPECT_TRUE(onEdge(quadro, arco.fine));
  const Pixel meta{(arco.inizio.u + 2 * arco.controllo.u + arco.fine.u) / 4,
                   (arco.inizio.v + 2 * arco.controllo.v + arco.fine.v) / 4};
  for (const Pixel sulla : {arco.inizio, arco.fine, meta}) {
    const piano::Punto p = puntoDi(quadro, sulla);
    const std::optional<double> distanza =
        distanceFromParabola(p, test.a, test.b, test.c);
    ASSERT_TRUE(distanza.has_value());
    EXPECT_LE(*distanza, kEps * std::max(1.0, std::fabs(p.y)));
  }
  const piano::Punto controllo = puntoDi(quadro, arco.controllo);
  for (const Pixel estremo : {arco.inizio, arco.fine}) {
    // The tangent at the end p: s·x − y + (p.y − s·p.x) = 0.
    const piano::Punto p = puntoDi(quadro, estremo);
    const double s = pendenza(p.x);
    const std::optional<double> distanza =
        distanceFromLine(controllo, s, -1, p.y - s * p.x);
    ASSERT_TRUE(distanza.has_value());
    EXPECT_LE(*distanza, kEps * std::max(1.0, std::fabs(controllo.y)));
  }
}

TEST_P(ParabolaClip, ArcsAreExactBeziersEndingOnTheEdges) {
  const ParabolaCase& test = GetParam();
  const Quadro& quadro = *test.quadro;
  const TrattoDiParabola tratto =
      ritagliaParabola(quadro, test.a, test.b, test.c);
  ASSERT_EQ(tratto.posa, test.posa);
  ASSERT_EQ(tratto.archi.size(), test.arcs);
  for (const Arco& arco : tratto.archi) {
    expectArcOfParabola(test, arco);
  }
}

const std::vector<ParabolaCase> kParabolaCases = {
    {"OneArcThroughTheVertex", &kQuadro, 1, 0, -2, Posa::kDentro, 1},
    {"OneArcLeavingBySides", &kQuadro, 0.1, 0, -1, Posa::kDentro, 1},
    {"TwoArcsVertexBelow", &kQuadro, 1, 0, -6, Posa::kDentro, 2},
    {"TwoArcsOpeningDown", &kQuadro, -2, 0, 5, Posa::kDentro, 2},
    {"MissesAbove", &kQuadro, 1, 0, 4, Posa::kFuori, 0},
    {"MissesBeside", &kQuadro, 1, -20, 100, Posa::kFuori, 0},
    {"StraightWhenAIsZero", &kQuadro, 0, 0.5, 1, Posa::kDentro, 1},
    {"HorizontalWhenAIsZero", &kQuadro, 0, 0, 1, Posa::kDentro, 1},
    {"FarWindow", &kLontano, 1e-6, 0, -2e6, Posa::kDentro, 1},
    // Far from the window: its pixels, about its point nearest to the
    // window, do not overflow.
    {"NarrowAndFar", &kLontano, 1e300, 0, 0, Posa::kFuori, 0},
    // A hundredth of a pixel wide where it leaves the area, yet drawn.
    {"NarrowYetSeen", &kQuadro, 1.2e5, 0, 0, Posa::kDentro, 1},
    // Steep curves through a point of the window.
    {"SteepLineThroughAPoint", &kQuadro, 0, 1e9, -1e9, Posa::kDentro, 1},
    // Both branches: through (−1, 0) and (0, 0).
    {"SteepParabolaThroughTwoPoints", &kQuadro, 1e10, 1e10, 0, Posa::kDentro,
     2},
    {"SteeperLineThroughAPoint", &kQuadro, 0, 1e20, -1e20, Posa::kDentro, 1},
};

INSTANTIATE_TEST_SUITE_P(Plot, ParabolaClip, testing::ValuesIn(kParabolaCases),
                         testing::PrintToStringParamName());

struct RayCase : NamedCase<RayCase> {
  const Quadro* quadro;
  double a;
  double b;
  double c;
  // The arcs, two coinciding branches.
  std::size_t arcs;
};

class NarrowParabola : public testing::TestWithParam<RayCase> {};

// A parabola narrower than a millionth of a pixel where it leaves the area,
// or so narrow that a/k overflows, is drawn as what the area shows of it:
// straight up or down its column of pixels, from its vertex, or across the
// area when the vertex is behind it, to the edge it opens towards.
TEST_P(NarrowParabola, IsDrawnAsTheRayFromItsVertex) {
  const RayCase& test = GetParam();
  const Quadro& quadro = *test.quadro;
  const TrattoDiParabola tratto =
      ritagliaParabola(quadro, test.a, test.b, test.c);
  ASSERT_EQ(tratto.posa, Posa::kDentro);
  ASSERT_EQ(tratto.archi.size(), test.arcs);
  const std::optional<piano::Punto> vertex =
      piano::vertice(test.a, test.b, test.c);
  ASSERT_TRUE(vertex.has_value());
  const Pixel v = pixelDi(quadro, vertex->x, vertex->y);
  const double edge = (test.a > 0 ? -1 : 1) * quadro.altezza / 2;
  for (const Arco& arco : tratto.archi) {
    for (const Pixel p : {arco.inizio, arco.controllo, arco.fine}) {
      EXPECT_EQ(p.u, v.u);
    }
    const double near = std::min(std::fabs(arco.inizio.v - edge),
                                 std::fabs(arco.fine.v - edge));
    EXPECT_EQ(near, 0.0) << "the ray does not reach the edge it opens to";
    const double far = std::max(std::fabs(arco.inizio.v - edge),
                                std::fabs(arco.fine.v - edge));
    EXPECT_EQ(far, std::min(std::fabs(v.v - edge), quadro.altezza));
  }
}

const std::vector<RayCase> kRayCases = {
    {"NarrowerThanAMillionthOfAPixel", &kQuadro, 1e300, 0, 0, 2},
    {"NarrowerThanADoubleCanTell", &kEnorme, 1e10, 0, 0, 2},
    {"OpeningDownFromInside", &kQuadro, -1e300, 0, 1, 2},
    // y = 10³⁰⁸·x² + 10³⁰⁸·x through (−1, 0) and (0, 0), its vertex
    // below the window.
    {"VertexBelowTheWindow", &kEnorme, 1e308, 1e308, 5e300, 2},
};

INSTANTIATE_TEST_SUITE_P(Plot, NarrowParabola, testing::ValuesIn(kRayCases),
                         testing::PrintToStringParamName());

// A parabola so narrow that a/k overflows, its vertex far above a window
// it opens away from, misses it.
TEST(NarrowParabola, MissesTheWindowBelowItsVertex) {
  EXPECT_EQ(ritagliaParabola(kEnorme, 1e308, 1e308, 1e308).posa, Posa::kFuori);
}

// y = x² + 10¹⁵⁵·x + 1 through (−10¹⁵⁵, 1) and (0, 1), whose vertex's
// height, about −2.5·10³⁰⁹, overflows: both branches are drawn, each as
// straight as the window sees it, 2.5 pixels either side of its centre.
TEST(ParabolaClipAtTheLimits, DrawsBothBranchesWhenTheVertexOverflows) {
  const TrattoDiParabola tratto = ritagliaParabola(kOltre, 1, 1e155, 1);
  ASSERT_EQ(tratto.posa, Posa::kDentro);
  ASSERT_EQ(tratto.archi.size(), 2U);
  constexpr double kEps = 1e-9;
  for (const Arco& arco : tratto.archi) {
    EXPECT_TRUE(onEdge(kOltre, arco.inizio));
    EXPECT_TRUE(onEdge(kOltre, arco.fine));
    EXPECT_NEAR(arco.inizio.u, arco.fine.u, kEps);
  }
  EXPECT_NEAR(tratto.archi[0].inizio.u, -2.5, kEps);
  EXPECT_NEAR(tratto.archi[1].inizio.u, 2.5, kEps);
}

// --- Labels -------------------------------------------------------------

struct CrossingCase : NamedCase<CrossingCase> {
  Arco arco;
  bool crosses;
};

class Crossing : public testing::TestWithParam<CrossingCase> {};

// The box [−1, 1] × [−1, 1].
TEST_P(Crossing, TellsWhetherAnArcEntersABox) {
  const CrossingCase& test = GetParam();
  EXPECT_EQ(attraversa(test.arco, {-1, -1, 1, 1}), test.crosses);
}

const std::vector<CrossingCase> kCrossingCases = {
    {"EndInside", {{0, 0}, {5, 5}, {10, 0}}, true},
    {"StraightThrough", {{-5, 0}, {0, 0}, {5, 0}}, true},
    {"StraightBeside", {{-5, 2}, {0, 2}, {5, 2}}, false},
    // Both ends above the box, the arc's lowest point (p0 + 2·p1 + p2)/4
    // is (0, 0) in it, or (0, −2) above it.
    {"DipsIn", {{-4, -3}, {0, 3}, {4, -3}}, true},
    {"DipsShort", {{-4, -5}, {0, 1}, {4, -5}}, false},
    // Straight through the corner (1, 1) only.
    {"TouchesACorner", {{0, 2}, {1, 1}, {2, 0}}, true},
    // Along the bottom edge's line, then away from it.
    {"LeavesAnEdgesLine", {{-3, 1}, {1, 1}, {1, 5}}, false},
    {"AroundTheBox", {{-3, -3}, {-3, 9}, {3, 3}}, false},
};

INSTANTIATE_TEST_SUITE_P(Plot, Crossing, testing::ValuesIn(kCrossingCases),
                         testing::PrintToStringParamName());

// The window [−4, 4] × [−3, 3] at 50 pixels a unit.
const Quadro kLabels{{0, 0, 4, 3}, 400, 300};

// Returns the label placed for "P(1, 2)" at the centre, with the short
// text "P", among `ostacoli`.
std::optional<Etichetta> labelAtTheCentre(const Ostacoli& ostacoli) {
  constexpr double kDot = 5;
  return disponiEtichette(kLabels, {{"P(1, 2)", "P", {0, 0}, kDot}}, ostacoli)
      .front();
}

TEST(Labels, GoAboveRightWhenThatIsClear) {
  const std::optional<Etichetta> label = labelAtTheCentre({});
  ASSERT_TRUE(label.has_value());
  EXPECT_EQ(label->testo, "P(1, 2)");
  EXPECT_EQ(label->ancora, "start");
  EXPECT_GT(label->riquadro.sinistra, 5);
  EXPECT_LT(label->riquadro.basso, -5);
}

TEST(Labels, MoveAwayFromACurveThroughTheirPlace) {
  // The line v = −u, through the point and its upper right.
  const Arco diagonal{{-150, 150}, {0, 0}, {150, -150}};
  const std::optional<Etichetta> label = labelAtTheCentre({{diagonal}, {}});
  ASSERT_TRUE(label.has_value());
  EXPECT_FALSE(arcEntersBox(diagonal, label->riquadro));
  EXPECT_FALSE(attraversa(diagonal, label->riquadro));
}

TEST(Labels, DropTheirCoordinatesAndThenThemselvesWhenNothingIsClear) {
  // Boxes all around but for a small gap above right, where "P" fits and
  // "P(1, 2)" does not.
  const std::vector<Riquadro> around{{-200, -150, -2, 150},
                                     {-200, 2, 200, 150},
                                     {40, -150, 200, 150},
                                     {-200, -150, 200, -40}};
  const std::optional<Etichetta> label = labelAtTheCentre({{}, around});
  ASSERT_TRUE(label.has_value());
  EXPECT_EQ(label->testo, "P");

  const std::optional<Etichetta> none =
      labelAtTheCentre({{}, {{-200, -150, 200, -6}, {-200, 6, 200, 150}}});
  EXPECT_FALSE(none.has_value());
}

TEST(Labels, NeverLetAnAxisCrossThem) {
  // The x axis through the point: the label goes above or below it.
  const Arco axis{{-200, 0}, {0, 0}, {200, 0}};
  const std::optional<Etichetta> label = labelAtTheCentre({{axis}, {}});
  ASSERT_TRUE(label.has_value());
  EXPECT_FALSE(attraversa(axis, label->riquadro));
  // Boxes above and below leave room only across the axis, which would
  // turn a minus into a plus: no label rather than that.
  const std::optional<Etichetta> across = labelAtTheCentre(
      {{axis}, {{-200, -150, 200, -12}, {-200, 12, 200, 150}}});
  EXPECT_FALSE(across.has_value());
}

TEST(Labels, KeepClearOfTheLabelsBeforeThem) {
  const std::vector<std::optional<Etichetta>> labels = disponiEtichette(
      kLabels,
      {{"V(0.5, 0.75)", "V", {0, 0}, 4}, {"(0.5001, 0.75)", "", {1, 0}, 4}},
      {});
  ASSERT_TRUE(labels[0].has_value());
  ASSERT_TRUE(labels[1].has_value());
  EXPECT_FALSE(overlap(labels[0]->riquadro, labels[1]->riquadro));
}

// The marked points, as another part of the program may give them: those
// drawn on one spot whose coordinates read the same share a mark, its id
// the first's and its label all their names; those whose coordinates read
// apart keep a mark and a label each, however near.
TEST(Marks, ShareOneSpotWhenTheirCoordinatesReadTheSame) {
  // No line, and the parabola y = 5 far above.
  const Scena scena{{-0.5, -0.5}, 0, 0, 5, false, false};
  const Punto q{0.2886751, 0.2916667};
  const Notevoli near{std::nullopt,
                      {q, {q.x + 7.5e-9, q.y}},
                      {"Q\u2081", "Q\u2082"},
                      {},
                      {},
                      {}};
  const Composizione together = componiFigura(esercizioDi(scena), near);
  ASSERT_EQ(together.notevoli.size(), 1U);
  EXPECT_EQ(together.notevoli[0].id, "intersezione-1");
  EXPECT_EQ(together.notevoli[0].nome, "Q₁, Q₂");
  ASSERT_TRUE(together.notevoli[0].etichetta.has_value());
  EXPECT_EQ(together.notevoli[0].etichetta->testo.rfind("Q₁, Q₂(", 0), 0U);

  const Notevoli vertexAndRoot{Punto{0.5, 1e-5}, {}, {}, {{0.5, 0}}, {}, {}};
  const Composizione apart = componiFigura(esercizioDi(scena), vertexAndRoot);
  ASSERT_EQ(apart.notevoli.size(), 2U);
  EXPECT_EQ(apart.notevoli[0].nome, "V");
  EXPECT_EQ(apart.notevoli[1].nome, "");

  const Notevoli vertexOnThePoint{Punto{-0.5, -0.5}, {}, {}, {}, {}, {}};
  const Composizione onThePoint =
      componiFigura(esercizioDi(scena), vertexOnThePoint);
  EXPECT_TRUE(onThePoint.notevoli.empty());
  EXPECT_EQ(onThePoint.punto.nome, "P, V");
}

struct CheckCase : NamedCase<CheckCase> {
  // What the picture holds after its title, description and point.
  std::string body;
  bool fine;
};

class PictureCheck : public testing::TestWithParam<CheckCase> {};

// The checker of pictures finds what a textbook would not write, what SVG
// 1.1 or a renderer's font lacks, and a line through a label.
TEST_P(PictureCheck, FindsWhatATextbookOrARendererWouldNotHave) {
  const CheckCase& test = GetParam();
  const std::string svg =
      std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" font-size="14">)"
                  R"(<title>t</title><desc>d</desc>)"
                  R"(<circle id="punto" r="5" cx="500" cy="500"/>)") +
      test.body + "</svg>";
  if (test.fine) {
    EXPECT_EQ(problemaDellaFigura(svg), "");
  } else {
    EXPECT_NE(problemaDellaFigura(svg), "");
  }
}

// A label "V(0.5, 1.25)" at (100, 100) on its white ground, and a line
// through it.
const std::string kLabel =
    R"(<rect fill="white" x="98" y="86" width="130" height="18"/>)"
    R"(<text x="100" y="100">V(0.5, 1.25)</text>)";
const std::string kThrough = R"(x1="120" y1="0" x2="120" y2="200")";

const std::vector<CheckCase> kCheckCases = {
    {"TrueMinusAndRaisedExponent",
     R"(<text x="10" y="20">−1 and 10<tspan dy="-4.9" )"
     R"(font-size="9.8">6</tspan></text>)",
     true},
    {"HyphenForAMinus", R"(<text x="10" y="20">-1</text>)", false},
    {"PowerOfTenAsEPlus", R"(<text x="10" y="20">1e+06</text>)", false},
    {"PowerOfTenAsE", R"(<text x="10" y="20">2e12</text>)", false},
    {"TwoParentheses", R"(<text x="10" y="20">(a) (b)</text>)", false},
    {"TwoColons", R"(<text x="10" y="20">Retta: nessuna: 0 = 0</text>)", false},
    {"PaintOrder", R"(<text x="10" y="20" paint-order="stroke">1</text>)",
     false},
    // Some fonts draw ⁰ as º.
    {"SuperscriptDigit", R"(<text x="10" y="20">10⁶</text>)", false},
    {"SuperscriptTwo", R"(<text x="10" y="20">y = x²</text>)", false},
    {"LegendAtItsSize",
     R"(<g id="legenda"><text x="68" y="520">Retta: x = 0</text></g>)", true},
    {"LegendShrunk",
     R"(<g id="legenda"><text x="68" y="520" font-size="10.06">)"
     R"(Retta: x = 0</text></g>)",
     false},
    {"DistanceOfHalf", R"(<text x="10" y="20">ne dista 0.5</text>)", true},
    {"DistanceWrittenZero", R"(<text x="10" y="20">(ne dista 0)</text>)",
     false},
    {"OneNotationOnAnAxis",
     R"(<g id="tacche-x" font-size="12"><text x="100" y="500">0</text>)"
     R"(<text x="200" y="500">−8·10<tspan dy="-4.2" font-size="8.4">5)"
     R"(</tspan></text></g>)",
     true},
    {"TwoNotationsOnAnAxis",
     R"(<g id="tacche-x" font-size="12"><text x="100" y="500">−800000)"
     R"(</text><text x="200" y="500">−10<tspan dy="-4.2" font-size="8.4">)"
     R"(6</tspan></text></g>)",
     false},
    {"LineDrawnOverALabel",
     "<g id=\"etichette\">" + kLabel + "</g><line " + kThrough + "/>", false},
    {"LineThroughALabelWithoutGround",
     "<line " + kThrough + R"(/><text x="100" y="100">V(0.5, 1.25)</text>)",
     false},
    {"GridUnderAPointsLabel",
     "<g id=\"griglia\"><line " + kThrough + "/></g><g id=\"etichette\">" +
         kLabel + "</g>",
     true},
    {"AxisUnderAPointsLabel",
     "<g id=\"assi\"><line " + kThrough + "/></g><g id=\"etichette\">" +
         kLabel + "</g>",
     false},
    {"CurveUnderAPointsLabel",
     R"(<path id="parabola" d="M 120 0 Q 120 100 120 200"/>)"
     "<g id=\"etichette\">" +
         kLabel + "</g>",
     false},
    {"CurveUnderATicksLabel",
     R"(<path id="parabola" d="M 120 0 Q 120 100 120 200"/>)"
     "<g id=\"tacche-y\">" +
         kLabel + "</g>",
     true},
    {"AxisUnderATicksLabel",
     "<g id=\"assi\"><line " + kThrough + "/></g><g id=\"tacche-y\">" + kLabel +
         "</g>",
     false},
    {"FrameUnderATicksLabel",
     R"(<rect fill="white" stroke="black" x="110" y="0" width="50" )"
     R"(height="200"/><g id="tacche-y">)" +
         kLabel + "</g>",
     false},
    // The tip of an arrow, drawn by the axis's marker, reaches the label.
    {"ArrowTipIntoALabel",
     R"~(<line x1="0" y1="50" x2="100" y2="50" marker-end="url(#f)"/>)~"
     R"(<text x="95" y="42">x</text>)",
     false},
    {"ArrowTipBesideALabel",
     R"~(<line x1="0" y1="50" x2="100" y2="50" marker-end="url(#f)"/>)~"
     R"(<text x="95" y="38">x</text>)",
     true},
    {"GroundOverAMark",
     R"(<circle id="vertice" r="4" cx="120" cy="95"/>)"
     "<g id=\"etichette\">" +
         kLabel + "</g>",
     false},
    {"LabelsOverlap",
     R"(<text x="100" y="100">V(0.5, 1.25)</text>)"
     R"(<text x="110" y="104">T(0, 1)</text>)",
     false},
};

INSTANTIATE_TEST_SUITE_P(Plot, PictureCheck, testing::ValuesIn(kCheckCases),
                         testing::PrintToStringParamName());

// --- Any numbers -------------------------------------------------------

// An extreme value, by name. Negative zero stands for both zeros; 1e155²
// overflows.
struct Estremo : NamedCase<Estremo> {
  double value;
};

const std::vector<Estremo> kEstremi = {
    {"NegativeZero", -0.0},   {"One", 1},        {"MinusTenToThe300", -1e300},
    {"ABillionth", 1e-9},     {"Largest", kMax}, {"SquareOverflows", 1e155},
    {"Subnormal", kSubnormal}};

// One test for each x, so that each keeps well within its time under the
// sanitizers.
class ExtremeValues : public testing::TestWithParam<Estremo> {};

// With the dialogue's own verdicts, the legend tells the truth too: for x,
// and every y, a, b and c among the extreme values.
TEST_P(ExtremeValues, InEveryCombinationGiveAValidPicture) {
  // The curves say "oggetto eliminato" as they end.
  CoutCapture capture;
  Retta retta;
  Parabola parabola;
  const double x = GetParam().value;
  for (const Estremo& y : kEstremi) {
    for (const Estremo& a : kEstremi) {
      for (const Estremo& b : kEstremi) {
        for (const Estremo& c : kEstremi) {
          retta.impostaCoefficienti(a.value, b.value, c.value);
          parabola.impostaCoefficienti(a.value, b.value, c.value);
          const Punto punto{x, y.value};
          const Scena scena{punto,
                            a.value,
                            b.value,
                            c.value,
                            retta.contiene(punto),
                            parabola.contiene(punto)};
          expectTruePicture(scena);
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AnyNumbers, ExtremeValues, testing::ValuesIn(kEstremi),
                         testing::PrintToStringParamName());

TEST(AnyNumbers, RandomValuesGiveAValidAndTruthfulPicture) {
  CoutCapture capture;
  Retta retta;
  Parabola parabola;
  // A fixed start, so that a failure can be run again.
  constexpr std::uint64_t kInizio = 20261222;
  std::mt19937_64 casuale(kInizio);
  // Half of the numbers of any size a double has, half of everyday size:
  // a mantissa below that of the largest double, times 10 to an exponent.
  // Subnormals go down 16 more powers of ten.
  constexpr int kSubnormali = 16;
  constexpr int kMinimo =
      std::numeric_limits<double>::min_exponent10 - kSubnormali;
  constexpr int kMassimo = std::numeric_limits<double>::max_exponent10 - 1;
  constexpr int kComune = 3;
  constexpr double kMantissa = 1.79;
  std::uniform_int_distribution<int> qualsiasi(kMinimo, kMassimo);
  std::uniform_int_distribution<int> comune(-kComune, kComune);
  std::uniform_real_distribution<double> mantissa(-kMantissa, kMantissa);
  constexpr int kFigure = 3000;
  for (int i = 0; i < kFigure; ++i) {
    // x, y, a, b and c.
    constexpr std::size_t kNumeri = 5;
    std::array<double, kNumeri> numeri{};
    for (double& numero : numeri) {
      const int esponente =
          (casuale() % 2 == 0) ? qualsiasi(casuale) : comune(casuale);
      constexpr double kDieci = 10;
      numero = mantissa(casuale) * std::pow(kDieci, esponente);
    }
    const auto [x, y, a, b, c] = numeri;
    retta.impostaCoefficienti(a, b, c);
    parabola.impostaCoefficienti(a, b, c);
    const Scena scena{
        {x, y}, a, b, c, retta.contiene({x, y}), parabola.contiene({x, y})};
    expectTruePicture(scena);
  }
}

}  // namespace

}  // namespace plot
