#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "clip_areas.h"
#include "exact_distance.h"
#include "gtest/gtest.h"
#include "named_case.h"
#include "plot/quadro.h"
#include "plot/ritaglio.h"
#include "scene.h"

namespace plot {

namespace {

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
    const Punto p = puntoDi(quadro, sulla);
    const std::optional<double> distanza =
        distanceFromParabola(p, test.a, test.b, test.c);
    ASSERT_TRUE(distanza.has_value());
    EXPECT_LE(*distanza, kEps * std::max(1.0, std::fabs(p.y)));
  }
  const Punto controllo = puntoDi(quadro, arco.controllo);
  for (const Pixel estremo : {arco.inizio, arco.fine}) {
    // The tangent at the end p: s·x − y + (p.y − s·p.x) = 0.
    const Punto p = puntoDi(quadro, estremo);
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
      ritagliaParabola(quadro, soluzioneDi({{0, 0}, test.a, test.b, test.c}));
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

}  // namespace

}  // namespace plot
