#include <optional>
#include <ostream>
#include <vector>

#include "gtest/gtest.h"
#include "named_case.h"
#include "plot/lente.h"
#include "plot/quadro.h"
#include "plot/riquadro.h"
#include "plot/ritaglio.h"
#include "scene.h"

namespace plot {

namespace {

// Where the inset stands: in a corner of the area, or beside it.
enum class Corner { kTopRight, kBottomRight, kBottomLeft, kTopLeft, kBeside };

std::ostream& operator<<(std::ostream& os, Corner corner) {
  switch (corner) {
    case Corner::kTopRight:
      return os << "top right";
    case Corner::kBottomRight:
      return os << "bottom right";
    case Corner::kBottomLeft:
      return os << "bottom left";
    case Corner::kTopLeft:
      return os << "top left";
    case Corner::kBeside:
      return os << "beside the area";
  }
  return os;
}

// The area, 400 × 300 pixels, and a box of 10 pixels in each of its
// corners, which only the inset in that corner would cover.
const Quadro kArea{{1, 1, 2, 1.5}, 400, 300};
const Riquadro kTopRightBox{185, -145, 195, -135};
const Riquadro kBottomRightBox{185, 135, 195, 145};
const Riquadro kBottomLeftBox{-195, 135, -185, 145};
const Riquadro kTopLeftBox{-195, -145, -185, -135};

// Returns where `square`, the inset's, stands in kArea.
Corner cornerOf(const Riquadro& square) {
  if (square.sinistra > kArea.larghezza / 2) {
    return Corner::kBeside;
  }
  const bool right = square.sinistra + square.destra > 0;
  const bool top = square.alto + square.basso < 0;
  if (top) {
    return right ? Corner::kTopRight : Corner::kTopLeft;
  }
  return right ? Corner::kBottomRight : Corner::kBottomLeft;
}

// A curve that runs through the top right corner only.
const Arco kTopRightCurve{{120, -150}, {160, -110}, {200, -70}};

struct CornerCase : NamedCase<CornerCase> {
  // The boxes that the inset must not cover.
  std::vector<Riquadro> taken;
  Corner corner;
  // The curves of the picture, which it would rather not cover.
  std::vector<Arco> curves = {};
};

class MagnifierCorner : public testing::TestWithParam<CornerCase> {};

// The point is 3·10⁻⁶ above the line y = 1, 3·10⁻⁴ pixels at this scale:
// an inset shows the gap.
TEST_P(MagnifierCorner, IsTheFirstClockwiseFromTheTopRightThatKeepsClear) {
  const CornerCase& test = GetParam();
  const Scena scena{{1, 1.000003}, 0, 1, -1, false, false};
  const std::optional<Nascosto> nascosto =
      ingrandimento(soluzioneDi(scena), kArea, Posa::kDentro, Posa::kDentro, {},
                    test.taken, test.curves);
  ASSERT_TRUE(nascosto && nascosto->lente);
  const Riquadro square = riquadroDellaLente(*nascosto->lente);
  EXPECT_EQ(cornerOf(square), test.corner);
  for (const Riquadro& box : test.taken) {
    EXPECT_FALSE(siToccano(square, box));
  }
}

const std::vector<CornerCase> kCornerCases = {
    {"TopRightWhenEveryCornerIsClear", {}, Corner::kTopRight},
    {"TopRightWhenOnlyItIsClear",
     {kBottomRightBox, kBottomLeftBox, kTopLeftBox},
     Corner::kTopRight},
    {"BottomRightAfterTheTopRight", {kTopRightBox}, Corner::kBottomRight},
    {"BottomLeftAfterBothRight",
     {kTopRightBox, kBottomRightBox},
     Corner::kBottomLeft},
    {"TopLeftLast",
     {kTopRightBox, kBottomRightBox, kBottomLeftBox},
     Corner::kTopLeft},
    {"BesideTheAreaWhenNoCornerIsClear",
     {kTopRightBox, kBottomRightBox, kBottomLeftBox, kTopLeftBox},
     Corner::kBeside},
    {"BottomRightWhereACurveRunsTopRight",
     {},
     Corner::kBottomRight,
     {kTopRightCurve}},
    {"OverACurveRatherThanBesideTheArea",
     {kBottomRightBox, kBottomLeftBox, kTopLeftBox},
     Corner::kTopRight,
     {kTopRightCurve}},
};

INSTANTIATE_TEST_SUITE_P(Plot, MagnifierCorner, testing::ValuesIn(kCornerCases),
                         testing::PrintToStringParamName());

}  // namespace

}  // namespace plot
