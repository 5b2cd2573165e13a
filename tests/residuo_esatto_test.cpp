#include "curves/residuo_esatto.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "gtest/gtest.h"
#include "named_case.h"

namespace {

constexpr double kTolerance = 1e-6;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Coefficients {
  double a;
  double b;
  double c;
};

// One exact residual: the coefficients, the point, the residual written out
// as a fraction (nothing when there is none), and whether it is within the
// tolerance.
struct ExactCase : NamedCase<ExactCase> {
  Coefficients coefficients;
  Punto point;
  // Must be in lowest terms, because GMP does not reduce a fraction read from a string and its
  // equality expects canonical operands.
  std::optional<const char*> residual;
  bool within;
};

// Checks `residual`, as computed for `test`.
void expectResidual(const std::optional<mpq_class>& residual,
                    const ExactCase& test) {
  // A mismatch returns here, before an empty optional can be dereferenced. When both are empty,
  // `within` is not compared.
  ASSERT_EQ(residual.has_value(), test.residual.has_value());
  if (!residual) {
    return;
  }
  EXPECT_EQ(*residual, mpq_class(*test.residual)) << residual->get_str();
  EXPECT_EQ(minoreInModulo(*residual, kTolerance), test.within);
}

constexpr bool kIn = true;
constexpr bool kOut = false;

// 2⁻²¹ ≈ 4.8e-7 and 2⁻¹⁹ ≈ 1.9e-6 lie either side of the tolerance and
// are exact as doubles and as fractions.
constexpr double kJustBelow = 0x1p-21;
constexpr double kJustAbove = 0x1p-19;

class ExactLineResidual : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactLineResidual, IsExactWhereDoublesOverflow) {
  const ExactCase& test = GetParam();
  const auto [a, b, c] = test.coefficients;
  expectResidual(residuoEsattoDellaRetta(test.point, a, b, c), test);
}

// The residual is ax + by + c. In doubles, 1e308 * 10 is infinite and the opposite term makes the
// sum NaN; exactly, the two cancel and leave c, here 2⁻²¹ = 1/2097152.
const std::vector<ExactCase> kLineCases = {
    {"OnThePoint", {1, -1, 1}, {1, 2}, "0", kIn},
    {"ProductsOverflowingToCancel", {1e308, 1e308, 0}, {10, -10}, "0", kIn},
    {"CancelsToJustBelowTheTolerance",
     {1e308, -1e308, kJustBelow},
     {10, 10},
     "1/2097152",
     kIn},
    {"CancelsToJustAboveTheTolerance",
     {1e308, -1e308, -kJustAbove},
     {10, 10},
     "-1/524288",
     kOut},
    {"InfiniteCoefficient", {kInfinity, 0, 0}, {0, 0}, std::nullopt, kOut},
};

INSTANTIATE_TEST_SUITE_P(Retta, ExactLineResidual,
                         testing::ValuesIn(kLineCases),
                         testing::PrintToStringParamName());

class ExactParabolaDeviation : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactParabolaDeviation, IsExactWhereDoublesOverflow) {
  const ExactCase& test = GetParam();
  const auto [a, b, c] = test.coefficients;
  expectResidual(scartoEsattoDallaParabola(test.point, a, b, c), test);
}

// The deviation is y - (ax² + bx + c). With x = 1e200 and b = -1e200, x² and bx cancel exactly,
// leaving y.
const std::vector<ExactCase> kParabolaCases = {
    {"OnThePoint", {1, -1, 1}, {2, 3}, "0", kIn},
    {"ZeroTimesAHugeSquare", {0, 0, 0}, {1e200, 0}, "0", kIn},
    {"TermsOverflowingToCancel", {1, -1e200, 0}, {1e200, 0}, "0", kIn},
    {"CancelsToJustBelowTheTolerance",
     {1, -1e200, 0},
     {1e200, -kJustBelow},
     "-1/2097152",
     kIn},
    {"CancelsToJustAboveTheTolerance",
     {1, -1e200, 0},
     {1e200, kJustAbove},
     "1/524288",
     kOut},
    {"NaNAbscissa", {0, 0, 0}, {std::nan(""), 0}, std::nullopt, kOut},
};

INSTANTIATE_TEST_SUITE_P(Parabola, ExactParabolaDeviation,
                         testing::ValuesIn(kParabolaCases),
                         testing::PrintToStringParamName());

TEST(ExactTolerance, IsTheDoubleTakenExactly) {
  const mpq_class tolerance(kTolerance);
  // The bound is strict: a value equal to the tolerance, of either sign, is outside.
  EXPECT_FALSE(minoreInModulo(tolerance, kTolerance));
  EXPECT_FALSE(minoreInModulo(-tolerance, kTolerance));
  EXPECT_TRUE(
      minoreInModulo(mpq_class(std::nextafter(kTolerance, 0.0)), kTolerance));
  // Far closer to the tolerance than its neighbouring doubles are.
  const mpq_class hair(std::numeric_limits<double>::denorm_min());
  // In doubles this sum would round back to the tolerance, so only a rational comparison can tell
  // the two sides apart.
  EXPECT_FALSE(minoreInModulo(tolerance + hair, kTolerance));
  EXPECT_TRUE(minoreInModulo(tolerance - hair, kTolerance));
}

}  // namespace
