#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "gtest/gtest.h"
#include "named_case.h"
#include "piano/perpendicolare.h"
#include "piano/piu_vicino.h"
#include "piano/punto.h"
#include "piano/radici.h"
#include "piano/vertice.h"

namespace {

using piano::Punto;

constexpr double kMax = std::numeric_limits<double>::max();
// √(1/2), written out.
constexpr double kRadiceDiUnMezzo = 0.70710678118654752440;

// Checks `valore` against `atteso` to 12 significant digits, or to 1e-12
// when 0 is expected.
void expectClose(double valore, double atteso, const char* what) {
  // The tolerance follows the size of the expected value, so tiny results are really checked: for
  // 1e-150 it is 1e-162, where a fixed 1e-12 would accept 0 as well. An expected 0 would leave no
  // tolerance at all, hence the factor 1.
  const double tolleranza = 1e-12 * (atteso == 0.0 ? 1.0 : std::fabs(atteso));
  EXPECT_NEAR(valore, atteso, tolleranza) << what;
}

void expectPoint(std::optional<Punto> punto, std::optional<Punto> atteso) {
  // A fatal failure returns from this helper alone. It keeps the lines below from reading an empty
  // optional, while the caller goes on.
  ASSERT_EQ(punto.has_value(), atteso.has_value());
  if (atteso) {
    expectClose(punto->x, atteso->x, "x");
    expectClose(punto->y, atteso->y, "y");
  }
}

// Compares the points pairwise, so their order counts: where two are expected, the tables list the
// one with the smaller x first.
void expectPoints(const std::vector<Punto>& punti,
                  const std::vector<Punto>& attesi) {
  // Stops on unequal sizes, before the loop could read past the end of `attesi`.
  ASSERT_EQ(punti.size(), attesi.size());
  for (std::size_t i = 0; i < punti.size(); ++i) {
    expectPoint(punti[i], attesi[i]);
  }
}

// --- The vertex --------------------------------------------------------

struct VertexCase : NamedCase<VertexCase> {
  double a;
  double b;
  double c;
  // Empty when the function must return no vertex.
  std::optional<Punto> vertex;
};

class Vertex : public testing::TestWithParam<VertexCase> {};

TEST_P(Vertex, IsWhereTheParabolaTurns) {
  const VertexCase& test = GetParam();
  expectPoint(piano::vertice(test.a, test.b, test.c), test.vertex);
}

// In the first row x = 1/(2·1) = 0.5 and y = 0.25 − 0.5 + 1 = 0.75. In the last, x would be
// −1e10/(2e-300) = −5e309, beyond the largest double, so no vertex is expected.
const std::vector<VertexCase> kVertexCases = {
    {"OpeningUp", 1, -1, 1, Punto{0.5, 0.75}},
    {"OpeningDown", -2, 4, 0, Punto{1, 2}},
    {"AtTheOrigin", 3, 0, 0, Punto{0, 0}},
    // 2a overflows, and b² too.
    {"LargestCoefficients", kMax, kMax, 0,
     Punto{-0.5, -4.4942328371557898e307}},
    {"NoneWhenAIsZero", 0, 1, 1, std::nullopt},
    {"NoneWhenItOverflows", 1e-300, 1e10, 0, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Piano, Vertex, testing::ValuesIn(kVertexCases),
                         testing::PrintToStringParamName());

// --- The perpendicular to the line -------------------------------------

struct FootCase : NamedCase<FootCase> {
  Punto point;
  double a;
  double b;
  double c;
  std::optional<Punto> foot;
};

class Foot : public testing::TestWithParam<FootCase> {};

TEST_P(Foot, IsTheNearestPointOfTheLine) {
  const FootCase& test = GetParam();
  expectPoint(
      piano::piedeDellaPerpendicolare(test.point, test.a, test.b, test.c),
      test.foot);
}

// In the first row the residual at the origin is −25 and a² + b² is 25, so the foot is the origin
// moved by (a, b) = (3, 4).
const std::vector<FootCase> kFootCases = {
    {"FromTheOrigin", {0, 0}, 3, 4, -25, Punto{3, 4}},
    {"PointOnTheLine", {1, 2}, 1, -1, 1, Punto{1, 2}},
    {"VerticalLine", {5, 7}, 2, 0, -4, Punto{2, 7}},
    {"HorizontalLine", {-1, 3}, 0, 0.5, 1, Punto{-1, -2}},
    {"HugeCoefficients", {0, 0}, 1e308, 1e308, -1.5e308, Punto{0.75, 0.75}},
    // The residual x + y overflows; the foot does not.
    {"LargestPoint", {kMax, kMax}, 1, 1, 0, Punto{0, 0}},
    {"NoLine", {1, 1}, 0, 0, 1, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Piano, Foot, testing::ValuesIn(kFootCases),
                         testing::PrintToStringParamName());

// --- The nearest point of the parabola ---------------------------------

struct NearestCase : NamedCase<NearestCase> {
  Punto point;
  double a;
  double b;
  double c;
  // Holds two points when they are equally near, and none when no result is expected.
  std::vector<Punto> nearest;
};

class Nearest : public testing::TestWithParam<NearestCase> {};

TEST_P(Nearest, AreWhereTheDistanceIsLeast) {
  const NearestCase& test = GetParam();
  expectPoints(
      piano::puntiPiuViciniDellaParabola(test.point, test.a, test.b, test.c),
      test.nearest);
}

// In the first row the squared distance from (0, 1) to (x, x²) is x² + (x² − 1)². It is 3/4 at x²
// = 1/2 but 1 at the vertex, so two points tie.
const std::vector<NearestCase> kNearestCases = {
    {"TwoBeyondTheCentreOfCurvature",
     {0, 1},
     1,
     0,
     0,
     {{-kRadiceDiUnMezzo, 0.5}, {kRadiceDiUnMezzo, 0.5}}},
    {"TwoOpeningDownAndShifted",
     {1, 1},
     -1,
     2,
     1,
     {{1 - kRadiceDiUnMezzo, 1.5}, {1 + kRadiceDiUnMezzo, 1.5}}},
    {"PointOnTheParabola", {3, 9}, 1, 0, 0, {{3, 9}}},
    {"VertexFromBelow", {0, -1}, 1, 0, 0, {{0, 0}}},
    {"VertexFromTheCentreOfCurvature", {0, 0.5}, 1, 0, 0, {{0, 0}}},
    // The real root of 2t³ + t − 2 = 0.
    {"OffTheAxis",
     {2, 0},
     1,
     0,
     0,
     {{0.83512234848136651429, 0.69742933693303297156}}},
    // 2a² overflows: the two points are 1e-150 beside the point.
    {"NarrowParabola", {0, 1}, 1e300, 0, 0, {{-1e-150, 1}, {1e-150, 1}}},
    {"FlatParabola", {0, 1}, 1e-300, 0, 0, {{0, 0}}},
    {"StraightWhenAIsZero", {0, 0}, 0, 2, 1, {{-0.4, 0.2}}},
    {"NoneWhenItOverflows", {10, -10}, 1e308, 1e308, 0, {}},
};

INSTANTIATE_TEST_SUITE_P(Piano, Nearest, testing::ValuesIn(kNearestCases),
                         testing::PrintToStringParamName());

// --- The roots ---------------------------------------------------------

struct RootsCase : NamedCase<RootsCase> {
  double a;
  double b;
  double c;
  // In increasing order, with a double root listed once.
  std::vector<double> roots;
  // Tells 0 = 0, which every x solves, from 5 = 0, which none does: both have an empty list of
  // roots.
  bool indeterminate;
  // True when a root is too large for a double and so is left out: 1e-310·x² + x − 1 = 0 has roots
  // near 1 and −1e310, and only the first is listed.
  bool beyondRange;
};

class Roots : public testing::TestWithParam<RootsCase> {};

TEST_P(Roots, SolveTheEquation) {
  const RootsCase& test = GetParam();
  const piano::Radici radici = piano::radici(test.a, test.b, test.c);
  // Ends the test on a wrong count, before the loop could index past the returned roots.
  ASSERT_EQ(radici.valori.size(), test.roots.size());
  for (std::size_t i = 0; i < test.roots.size(); ++i) {
    expectClose(radici.valori[i], test.roots[i], "root");
  }
  EXPECT_EQ(radici.indeterminata, test.indeterminate);
  EXPECT_EQ(radici.fuoriScala, test.beyondRange);
}

const std::vector<RootsCase> kRootsCases = {
    {"Two", 1, -3, 2, {1, 2}, false, false},
    {"Double", 1, -2, 1, {1}, false, false},
    {"NoneReal", 1, 0, 1, {}, false, false},
    {"Linear", 0, 2, -3, {1.5}, false, false},
    {"Indeterminate", 0, 0, 0, {}, true, false},
    {"Impossible", 0, 0, 5, {}, false, false},
    // b² − 4ac overflows.
    {"LargestCoefficients", kMax, 0, -kMax, {-1, 1}, false, false},
    // a/c underflows: the roots are ±√(c/a) all the same.
    {"FarApartCoefficients", 1e-300, 0, -1e300, {-1e300, 1e300}, false, false},
    // The small root would cancel in (−b − √Δ)/(2a).
    {"NoCancellation", 1, -1e8, 1, {1e-8, 1e8}, false, false},
    {"OneBeyondRange", 1e-310, 1, -1, {1}, false, true},
    // The doubles 0.6² and 4·0.3·0.3 are exactly equal: one root.
    {"ExactlyDouble", 0.3, 0.6, 0.3, {-1}, false, false},
    // Δ = 0.3² − 4·3·0.0075 is −3.3·10⁻¹⁸ with the doubles read, though
    // the doubles' own arithmetic finds two roots.
    {"NoneByLessThanARounding", 3, 0.3, 0.0075, {}, false, false},
};

INSTANTIATE_TEST_SUITE_P(Piano, Roots, testing::ValuesIn(kRootsCases),
                         testing::PrintToStringParamName());

}  // namespace
