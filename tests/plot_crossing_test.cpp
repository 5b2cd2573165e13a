#include <vector>

#include "gtest/gtest.h"
#include "named_case.h"
#include "plot/riquadro.h"
#include "plot/ritaglio.h"

namespace plot {

namespace {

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
    // Far from the box, or near it, on one side: its three points' box
    // is beyond the box's, a pixel or more away, or less than a pixel.
    {"FarBeside", {{100, 100}, {150, 120}, {200, 100}}, false},
    {"JustOverAPixelBelow", {{-5, 2.001}, {0, 2.001}, {5, 2.001}}, false},
    {"WithinAPixelRight", {{1.5, -5}, {1.5, 0}, {1.5, 5}}, false},
    // Ends far from the box, through it.
    {"LongStraightThrough", {{-1000, 0.5}, {0, 0.5}, {1000, 0.5}}, true},
    {"BulgesInFromFar", {{-40, -50}, {0, 50}, {40, -50}}, true},
    {"BulgesShortFromFar", {{-40, -50}, {0, 42}, {40, -50}}, false},
};

INSTANTIATE_TEST_SUITE_P(Plot, Crossing, testing::ValuesIn(kCrossingCases),
                         testing::PrintToStringParamName());

}  // namespace

}  // namespace plot
