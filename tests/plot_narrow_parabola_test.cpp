#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "clip_areas.h"
#include "esercizio/radicale.h"
#include "esercizio/soluzione.h"
#include "gtest/gtest.h"
#include "named_case.h"
#include "plot/quadro.h"
#include "plot/ritaglio.h"
#include "scene.h"

namespace plot {

namespace {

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
  const esercizio::Soluzione soluzione =
      soluzioneDi({{0, 0}, test.a, test.b, test.c});
  const TrattoDiParabola tratto = ritagliaParabola(quadro, soluzione);
  ASSERT_EQ(tratto.posa, Posa::kDentro);
  ASSERT_EQ(tratto.archi.size(), test.arcs);
  // The vertex as the record has it.
  ASSERT_TRUE(soluzione.valori.has_value());
  const std::optional<esercizio::Conica>& conica =
      soluzione.valori->calcoli.parabola.conica;
  ASSERT_TRUE(conica.has_value());
  const Pixel v = pixelDi(quadro, esercizio::doppio(conica->vertice.x),
                          esercizio::doppio(conica->vertice.y));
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
  EXPECT_EQ(
      ritagliaParabola(kEnorme, soluzioneDi({{0, 0}, 1e308, 1e308, 1e308}))
          .posa,
      Posa::kFuori);
}

}  // namespace

}  // namespace plot
