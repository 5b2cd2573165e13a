#include <limits>
#include <string>
#include <vector>

#include "cout_capture.h"
#include "curves/parabola.h"
#include "curves/retta.h"
#include "gtest/gtest.h"
#include "named_case.h"

namespace {

// One membership test: a point, the three coefficients, and the verdict.
struct MembershipCase : NamedCase<MembershipCase> {
  Punto point;
  double a;
  double b;
  double c;
  bool expected;
};

constexpr bool kIn = true;
constexpr bool kOut = false;

// Checks one case on `curve`, which may be a Parabola behind a Retta&.
void expectVerdict(Retta& curve, const MembershipCase& test,
                   const CoutCapture& capture) {
  curve.impostaCoefficienti(test.a, test.b, test.c);
  EXPECT_EQ(curve.contiene(test.point), test.expected);
  EXPECT_EQ(capture.text(), "") << "contiene must write nothing";
}

class LineMembership : public testing::TestWithParam<MembershipCase> {};

TEST_P(LineMembership, DecidesWithAbsoluteTolerance) {
  CoutCapture capture;
  Retta line;
  expectVerdict(line, GetParam(), capture);
}

const std::vector<MembershipCase> kLineCases = {
    {"PointOnLine", {1, 2}, 1, -1, 1, kIn},
    {"PointOffLine", {-3, 9}, 1, 0, 0, kOut},
    {"ResidualEqualToToleranceIsOut", {0, 0}, 0, 0, 1e-6, kOut},
    {"ResidualJustBelowToleranceIsIn", {0, 0}, 0, 0, 9e-7, kIn},
    {"NegativeResidualEqualToToleranceIsOut", {0, 0}, 0, 0, -1e-6, kOut},
    {"NegativeResidualJustBelowToleranceIsIn", {0, 0}, 0, 0, -9e-7, kIn},
    {"LargeNegativeResidualIsOut", {0, 0}, 0, 0, -1, kOut},
    // The residual is not divided by sqrt(a² + b²): doubling every
    // coefficient doubles it and moves the point out.
    {"SmallUnscaledResidualIsIn", {0, 0}, 1, -1, 6e-7, kIn},
    {"DoubledCoefficientsDoubleTheResidual", {0, 0}, 2, -2, 1.2e-6, kOut},
    {"ZeroCoefficientsContainAnyFinitePoint", {123.5, -7e300}, 0, 0, 0, kIn},
    // a·x = +inf and b·y = -inf, whose sum is NaN; exactly, it is 0.
    {"OverflowCancellingExactlyIsIn", {10, -10}, 1e308, 1e308, 0, kIn},
    {"OverflowThatTheOtherTermsCancelIsIn", {2, 1}, 1e308, -1e308, -1e308, kIn},
    // The residual really is about 1e400.
    {"OverflowOfAHugeResidualIsOut", {1e200, 0}, 1e200, 0, 0, kOut},
    {"InfiniteResidualIsOut",
     {0, 0},
     0,
     0,
     std::numeric_limits<double>::infinity(),
     kOut},
    // (-1e16 + 1e16) + 1 is 1, but -1e16 + (1e16 + 1) rounds to 0.
    {"SumsInWrittenOrder", {1, 1}, -1e16, 1e16, 1, kOut},
};

INSTANTIATE_TEST_SUITE_P(Retta, LineMembership, testing::ValuesIn(kLineCases),
                         testing::PrintToStringParamName());

class ParabolaMembership : public testing::TestWithParam<MembershipCase> {};

TEST_P(ParabolaMembership, DecidesWithVerticalDeviationThroughBase) {
  CoutCapture capture;
  Parabola parabola;
  Retta& curve = parabola;
  expectVerdict(curve, GetParam(), capture);
}

const std::vector<MembershipCase> kParabolaCases = {
    {"PointBelowCurve", {1, 2}, 1, -1, 1, kOut},
    {"PointOnCurve", {2, 3}, 1, -1, 1, kIn},
    // The line x = 0 made of the same coefficients does not contain it.
    {"PointOnCurveOffTheLine", {-3, 9}, 1, 0, 0, kIn},
    {"DeviationEqualToToleranceIsOut", {0, 0}, 0, 0, 1e-6, kOut},
    {"DeviationJustBelowToleranceIsIn", {0, 0}, 0, 0, 9e-7, kIn},
    {"PointAboveCurveIsOut", {0, 1}, 0, 0, 0, kOut},
    {"ZeroCoefficientsContainSmallY", {5, 9e-7}, 0, 0, 0, kIn},
    {"ZeroCoefficientsRejectYAtTolerance", {5, -1e-6}, 0, 0, 0, kOut},
    // x² overflows to infinity, and 0·∞ is NaN; exactly, 0·x² is 0.
    {"ZeroTimesOverflowedSquareIsIn", {1e200, 0}, 0, 0, 0, kIn},
    {"ZeroTimesSquareJustOverflowingIsIn", {1e155, 0}, 0, 0, 0, kIn},
    {"ZeroTimesOverflowedSquareAwayFromYIsOut", {1e200, 1}, 0, 0, 0, kOut},
    // x² − 1e200·x, ∞ − ∞ in doubles, is exactly 0 at x = 1e200.
    {"OverflowingTermsCancellingIsIn", {1e200, 0}, 1, -1e200, 0, kIn},
    {"InfiniteInputIsOut",
     {std::numeric_limits<double>::infinity(), 0},
     0,
     0,
     0,
     kOut},
    {"DegeneratesToLineWhenAIsZero", {2, 5}, 0, 2, 1, kIn},
    // (1e16 - 1e16) + 1 is 1, but 1e16 + (-1e16 + 1) rounds to 0.
    {"SumsInWrittenOrder", {1, 1}, 1e16, -1e16, 1, kIn},
    // x² is x·x, correctly rounded: the library's pow(x, 2.0) is one unit
    // in the last place above it here, and a·x² would reach the tolerance.
    {"SquareIsTheCorrectlyRoundedProduct",
     {2.7165814699037096e-40, 0},
     1.355047539680844e+73,
     0,
     0,
     kIn},
};

INSTANTIATE_TEST_SUITE_P(Parabola, ParabolaMembership,
                         testing::ValuesIn(kParabolaCases),
                         testing::PrintToStringParamName());

TEST(FreshCurve, HasAllCoefficientsZero) {
  CoutCapture capture;
  const Retta line;
  const Parabola parabola;
  EXPECT_TRUE(line.contiene({-4e300, 2.5e-3}));
  EXPECT_TRUE(parabola.contiene({1e100, 5e-7}));
  EXPECT_FALSE(parabola.contiene({3, 1}));
}

TEST(CurveOutput, VerdictsCompleteTheLabelLine) {
  CoutCapture capture;
  const Retta line;
  line.stampaEsito(true);
  line.stampaEsito(false);
  EXPECT_EQ(capture.text(),
            "Il punto appartiene \n"
            "Il punto non appartiene \n");
}

TEST(CurveOutput, EachObjectAnnouncesItsEndOnce) {
  CoutCapture capture;
  { const Retta line; }
  EXPECT_EQ(capture.text(), "oggetto eliminato\n");
  { const Parabola parabola; }
  EXPECT_EQ(capture.text(), "oggetto eliminato\noggetto eliminato\n");
}

}  // namespace
