#include "clip_areas.h"
#include "gtest/gtest.h"
#include "plot/ritaglio.h"
#include "scene.h"

namespace plot {

namespace {

// y = x² + 10¹⁵⁵·x + 1 through (−10¹⁵⁵, 1) and (0, 1), whose vertex's
// height, about −2.5·10³⁰⁹, overflows: both branches are drawn, each as
// straight as the window sees it, 2.5 pixels either side of its centre.
TEST(ParabolaClipAtTheLimits, DrawsBothBranchesWhenTheVertexOverflows) {
  const TrattoDiParabola tratto =
      ritagliaParabola(kOltre, soluzioneDi({{0, 0}, 1, 1e155, 1}));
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

}  // namespace

}  // namespace plot
