#include <optional>

#include "gtest/gtest.h"
#include "plot/composizione.h"
#include "plot/notevoli.h"
#include "scene.h"

namespace plot {

namespace {

// The marked points, as another part of the program may give them: those
// drawn on one spot share a mark, its id the first's and its label all
// their names, with their coordinates when these read the same.
TEST(Marks, ShareOneSpotWhenTheirCoordinatesReadTheSame) {
  // No line, and the parabola y = 5 far above.
  const Scena scena{{-0.5, -0.5}, 0, 0, 5, false, false};
  const Punto q{0.2886751, 0.2916667};
  // Far less than a pixel apart.
  constexpr double kAccanto = 7.5e-9;
  Notevoli near;
  near.intersezioni = {q, {q.x + kAccanto, q.y}};
  near.nomiDelleIntersezioni = {"Q\u2081", "Q\u2082"};
  const Composizione together = componiFigura(soluzioneDi(scena), near);
  ASSERT_EQ(together.notevoli.size(), 1U);
  EXPECT_EQ(together.notevoli[0].id, "intersezione-1");
  EXPECT_EQ(together.notevoli[0].nome, "Q₁, Q₂");
  ASSERT_TRUE(together.notevoli[0].etichetta.has_value());
  // Rounded, as no exact coordinates come with them.
  EXPECT_EQ(together.notevoli[0].etichetta->testo.rfind("Q₁, Q₂ ≈ (", 0), 0U);

  // The vertex and a root read apart: one mark, the vertex's name alone.
  const Punto root{0.5, 0};
  constexpr double kJustAbove = 1e-5;
  Notevoli vertexAndRoot;
  vertexAndRoot.vertice = Punto{root.x, kJustAbove};
  vertexAndRoot.radici = {root};
  const Composizione apart = componiFigura(soluzioneDi(scena), vertexAndRoot);
  ASSERT_EQ(apart.notevoli.size(), 1U);
  EXPECT_EQ(apart.notevoli[0].nome, "V");
  ASSERT_EQ(apart.notevoli[0].gruppi.size(), 2U);
  ASSERT_TRUE(apart.notevoli[0].etichetta.has_value());
  EXPECT_EQ(apart.notevoli[0].etichetta->testo, "V");

  Notevoli vertexOnThePoint;
  vertexOnThePoint.vertice = scena.punto;
  const Composizione onThePoint =
      componiFigura(soluzioneDi(scena), vertexOnThePoint);
  EXPECT_TRUE(onThePoint.notevoli.empty());
  EXPECT_EQ(onThePoint.punto.nome, "P, V");
}

}  // namespace

}  // namespace plot
