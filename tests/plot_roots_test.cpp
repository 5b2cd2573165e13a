#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "gtest/gtest.h"
#include "named_case.h"
#include "plot/radici.h"

namespace plot {

namespace {

constexpr double kMax = std::numeric_limits<double>::max();

// The roots of the quadratic that the clipping, and the labels' placing,
// solve against an edge.
struct RootsCase : NamedCase<RootsCase> {
  Quadratica q;
  std::vector<double> roots;
};

class Roots : public testing::TestWithParam<RootsCase> {};

// Each root to 12 significant digits, or to 1e-12 when 0 is expected,
// and increasing.
TEST_P(Roots, SolveTheEquation) {
  const RootsCase& test = GetParam();
  const Radici dove = radici(test.q);
  ASSERT_EQ(dove.size(), test.roots.size());
  for (std::size_t i = 0; i < test.roots.size(); ++i) {
    const double atteso = test.roots[i];
    EXPECT_NEAR(dove[i], atteso,
                1e-12 * (atteso == 0.0 ? 1.0 : std::fabs(atteso)))
        << "root " << i;
  }
}

const std::vector<RootsCase> kRootsCases = {
    {"Two", {1, -3, 2}, {1, 2}},
    {"Double", {1, -2, 1}, {1}},
    {"NoneReal", {1, 0, 1}, {}},
    {"Linear", {0, 2, -3}, {1.5}},
    // Every t, or none: the coordinate does not reach the edge at a t of
    // its own.
    {"Indeterminate", {0, 0, 0}, {}},
    {"Impossible", {0, 0, 5}, {}},
    // b² − 4ac overflows.
    {"LargestCoefficients", {kMax, 0, -kMax}, {-1, 1}},
    // a/c underflows: the roots are ±√(c/a) all the same.
    {"FarApartCoefficients", {1e-300, 0, -1e300}, {-1e300, 1e300}},
    // The small root would cancel in (−b − √Δ)/(2a).
    {"NoCancellation", {1, -1e8, 1}, {1e-8, 1e8}},
    // The other root is beyond a double's range.
    {"OneBeyondRange", {1e-310, 1, -1}, {1}},
    // The doubles 0.6² and 4·0.3·0.3 are exactly equal: one root.
    {"ExactlyDouble", {0.3, 0.6, 0.3}, {-1}},
    // Δ = 0.3² − 4·3·0.0075 is −3.3·10⁻¹⁸ with the doubles read, though
    // the doubles' own arithmetic finds two roots.
    {"NoneByLessThanARounding", {3, 0.3, 0.0075}, {}},
};

INSTANTIATE_TEST_SUITE_P(Plot, Roots, testing::ValuesIn(kRootsCases),
                         testing::PrintToStringParamName());

}  // namespace

}  // namespace plot
