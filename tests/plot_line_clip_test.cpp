#include <cmath>
#include <optional>
#include <vector>

#include "clip_areas.h"
#include "exact_distance.h"
#include "gtest/gtest.h"
#include "named_case.h"
#include "plot/quadro.h"
#include "plot/ritaglio.h"

namespace plot {

namespace {

// Returns whether `pixel` lies in the area, its edges included.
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

}  // namespace

}  // namespace plot
