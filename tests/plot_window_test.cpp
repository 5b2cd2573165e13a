#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "curves/retta.h"
#include "fuzz_input.h"
#include "gtest/gtest.h"
#include "named_case.h"
#include "plot/disegno.h"
#include "plot/finestra.h"
#include "plot/notevoli.h"
#include "scene.h"
#include "true_picture.h"

namespace plot {

namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kSubnormal = std::numeric_limits<double>::denorm_min();
// The drawing area's proportions, as the pictures have them.
constexpr double kProporzione = 4.0 / 3.0;

// Returns the picture of `scena`.
std::string figura(const Scena& scena) {
  std::ostringstream out;
  disegnaSvg(out, soluzioneDi(scena));
  return out.str();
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

struct WindowCase : NamedCase<WindowCase> {
  Scena scena;
  bool vertexInside;  // the parabola's vertex is expected in the window
  bool footInside;    // so is the point of the line nearest to the point
  // Other points expected in the window: roots, common points, the point
  // of the parabola on the point's vertical.
  std::vector<Punto> alsoInside;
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

  const Notevoli notevoli = notevoliDellEsercizio(soluzioneDi(s));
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
  for (const Punto& also : test.alsoInside) {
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

// The vertex beside the point, and the foot far below: the window shows
// the vertex with its arc rising into view, not its bottom at the edge.
TEST(WindowOfTheVertex, ShowsTheArcAroundTheVertex) {
  const Scena scena{{0, 3}, 1, 1, 3, false, true};
  const Notevoli notevoli = notevoliDellEsercizio(soluzioneDi(scena));
  ASSERT_TRUE(notevoli.vertice.has_value());
  const Finestra finestra = scegliFinestra(scena, notevoli, kProporzione);
  const double sopra =
      finestra.centroY + finestra.mezzaAltezza - notevoli.vertice->y;
  EXPECT_GE(sopra, finestra.mezzaAltezza / 2);
}

}  // namespace

}  // namespace plot
