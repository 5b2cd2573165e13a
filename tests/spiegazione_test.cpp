#include "spiegazione/spiegazione.h"

#include <cstddef>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "curves/verifica.h"
#include "esercizio/esercizio.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr bool kIn = true;
constexpr bool kOut = false;

// How the line meets the parabola, in the words of the working; kNone when
// there is no quadratic to decide it.
enum class Incontro { kSecante, kTangente, kEsterna, kNone };

// One exercise, the verdicts the dialogue gave, and fragments that each
// block of the working must hold: values and verdict words, not sentences,
// so that a better sentence does not break a test.
struct WorkingCase {
  const char* name;
  Punto point;
  double a;
  double b;
  double c;
  bool onLine;
  bool onParabola;
  std::vector<std::string> line;
  std::vector<std::string> parabola;
  Incontro meeting;
  std::vector<std::string> system;
  // The numbers as typed; none, the doubles themselves.
  esercizio::Digitati typed = {};
  // Fragments that no block holds.
  std::vector<std::string> absent = {};
};

void PrintTo(const WorkingCase& test, std::ostream* os) { *os << test.name; }

// The blocks of the working, each after its blank line.
struct Blocks {
  std::string line;
  std::string parabola;
  std::string system;
};

// Returns the working split at its blank lines; fails the test unless
// there are three blocks, each after a blank line.
Blocks blocksOf(const std::string& working) {
  if (working.empty() || working.front() != '\n') {
    ADD_FAILURE() << "no blank line before the first block:\n" << working;
    return {};
  }
  std::vector<std::string> blocks;
  std::size_t start = 1;
  for (;;) {
    const std::size_t end = working.find("\n\n", start);
    blocks.push_back(working.substr(start, end - start + 1));
    if (end == std::string::npos) {
      break;
    }
    start = end + 2;
  }
  if (blocks.size() != 3) {
    ADD_FAILURE() << "not three blocks:\n" << working;
    return {};
  }
  return {blocks[0], blocks[1], blocks[2]};
}

class Working : public testing::TestWithParam<WorkingCase> {};

TEST_P(Working, ShowsTheValuesAndTheVerdicts) {
  const WorkingCase& test = GetParam();
  esercizio::Esercizio esercizio;
  Verifica& letti = esercizio.verifica;
  letti.punto = test.point;
  letti.a = test.a;
  letti.b = test.b;
  letti.c = test.c;
  letti.sullaRetta = test.onLine;
  letti.sullaParabola = test.onParabola;
  esercizio.digitati = test.typed;
  std::ostringstream out;
  spiegazione::scriviSpiegazione(out, esercizio);
  const Blocks blocks = blocksOf(out.str());

  for (const std::string& fragment : test.line) {
    EXPECT_THAT(blocks.line, HasSubstr(fragment));
  }
  for (const std::string& fragment : test.parabola) {
    EXPECT_THAT(blocks.parabola, HasSubstr(fragment));
  }
  for (const std::string& fragment : test.system) {
    EXPECT_THAT(blocks.system, HasSubstr(fragment));
  }
  for (const std::string& fragment : test.absent) {
    EXPECT_THAT(out.str(), Not(HasSubstr(fragment)));
  }

  // The verdicts are the dialogue's, and only they are told.
  const auto verdict = [](const std::string& block, bool in,
                          const std::string& curve) {
    const std::string inside = "il punto appartiene " + curve;
    const std::string outside = "il punto non appartiene " + curve;
    EXPECT_THAT(block, HasSubstr(in ? inside : outside));
    EXPECT_THAT(block, Not(HasSubstr(in ? outside : inside)));
  };
  verdict(blocks.line, test.onLine, "alla retta");
  verdict(blocks.parabola, test.onParabola, "alla parabola");
  const std::vector<std::pair<Incontro, const char*>> words = {
      {Incontro::kSecante, "secante"},
      {Incontro::kTangente, "tangente"},
      {Incontro::kEsterna, "esterna"}};
  for (const auto& [meeting, word] : words) {
    if (meeting == test.meeting) {
      EXPECT_THAT(blocks.system, HasSubstr(word));
    } else {
      EXPECT_THAT(blocks.system, Not(HasSubstr(word)));
    }
  }
}

const std::vector<WorkingCase> kWorkingCases = {
    {"SecantLine",
     {1, 2},
     1,
     -1,
     1,
     kIn,
     kOut,
     {"x − y + 1 = 0", "1·1 + (−1)·2 + 1 = 0", "|r| = 0 < 10⁻⁶", "m = −a/b = 1",
      "q = −c/b = 1", "y = x + 1", "√2 = 0", "H(1, 2)"},
     {"y = x² − x + 1", "1·1² + (−1)·1 + 1 = 1", "2 − 1 = 1", "|s| = 1 ≥ 10⁻⁶",
      "d ≈ 0.5590169944", "N(1.5, 1.75)", "V(0.5, 0.75)", "x = 0.5",
      "F(0.5, 1)", "y = 0.5", "(−1)² − 4·1·1 = −3", "nessuna radice reale"},
     Incontro::kSecante,
     {"x − y + 1 = 0", "y = x² − x + 1", "−x² + 2x = 0", "2² − 4·(−1)·0 = 4",
      "Q₁(0, 1)", "Q₂(2, 3)"}},
    {"TangentLine",
     {-1, 0.5},
     1,
     1,
     0.5,
     kIn,
     kIn,
     {"1·(−1) + 1·0.5 + 0.5 = 0", "y = −x − 0.5", "H(−1, 0.5)"},
     {"1·(−1)² + 1·(−1) + 0.5 = 0.5", "|s| = 0 < 10⁻⁶", "d = 0", "N(−1, 0.5)",
      "V(−0.5, 0.25)", "F(−0.5, 0.5)", "y = 0", "nessuna radice reale"},
     Incontro::kTangente,
     {"x² + 2x + 1 = 0", "2² − 4·1·1 = 0", "T(−1, 0.5)"}},
    {"ExternalLine",
     {3, 0},
     2,
     1,
     5,
     kOut,
     kOut,
     {"2·3 + 1·0 + 5 = 11", "|r| = 11 ≥ 10⁻⁶", "y = −2x − 5", "√5",
      "≈ 4.91934955", "H(−1.4, −2.2)"},
     {"2·3² + 1·3 + 5 = 26", "0 − 26 = −26", "|s| = 26 ≥ 10⁻⁶",
      "V(−0.25, 4.875)", "F(−0.25, 5)", "y = 4.75", "1² − 4·2·5 = −39"},
     Incontro::kEsterna,
     {"2x² + 3x + 10 = 0", "3² − 4·2·10 = −71"}},
    // The roots of x² − 2 are ±√2, to ten digits.
    {"VerticalLine",
     {2, 4},
     1,
     0,
     -2,
     kIn,
     kOut,
     {"x − 2 = 0", "1·2 + 0·4 + (−2) = 0", "k = −c/a = 2", "√1 = 0", "H(2, 4)"},
     {"y = x² − 2", "1·2² + 0·2 + (−2) = 2", "|s| = 2 ≥ 10⁻⁶", "V(0, −2)",
      "F(0, −1.75)", "y = −2.25", "4·1·(−2) = 8", "Δ > 0", "x₁ ≈ −1.414213562",
      "x₂ ≈ 1.414213562"},
     Incontro::kNone,
     {"b = 0", "Q(2, 2)"}},
    {"TwoStraightLines",
     {0, 5},
     0,
     2,
     3,
     kOut,
     kOut,
     {"2y + 3 = 0", "0·0 + 2·5 + 3 = 13", "y = −1.5", "√4 = 6.5", "H(0, −1.5)"},
     {"y = 2x + 3", "a = 0", "0·0² + 2·0 + 3 = 3", "|s| = 2 ≥ 10⁻⁶",
      "d ≈ 0.894427191", "N(0.8, 4.6)"},
     Incontro::kNone,
     {"4x + 9 = 0", "a = 0", "Q(−2.25, −1.5)"}},
    {"AllZero",
     {1, 1},
     0,
     0,
     0,
     kIn,
     kOut,
     {"con a = b = 0 l'equazione 0 = 0 è sempre vera", "0·1 + 0·1 + 0 = 0",
      "|r| = 0 < 10⁻⁶"},
     {"y = 0", "a = 0", "1 − 0 = 1", "|s| = 1 ≥ 10⁻⁶", "d = 1", "N(1, 0)"},
     Incontro::kNone,
     {"a = b = 0", "y = 0"}},
    // As typed, the sum is 0; the doubles round 0.1 + 0.2 up, and the
    // verdict is the same.
    {"PointOneAndPointTwo",
     {0.1, 0.2},
     1,
     1,
     -0.3,
     kIn,
     kOut,
     {"P(0.1, 0.2)", "1·0.1 + 1·0.2 + (−0.3) = 0",
      "double il calcolo dà 5.551115123125783·10⁻¹⁷",
      "|r| = 5.551115123125783·10⁻¹⁷ < 10⁻⁶", "y = −x + 0.3", "√2 = 0",
      "H(0.1, 0.2)"},
     {"= −0.19", "0.2 − (−0.19) = 0.39", "double il calcolo dà 0.39",
      "|s| = 0.39 ≥ 10⁻⁶", "x₁ ≈ −1.241619849", "x₂ ≈ 0.2416198487"},
     Incontro::kSecante,
     {"x² + 2x − 0.6 = 0", "= 6.4", "Q₁ ≈ (−2.264911064, 2.564911064)",
      "Q₂ ≈ (0.2649110641, 0.03508893593)"},
     {"0.1", "0.2", "1", "1", "-0.3"}},
    // As typed the sum is 0, but the doubles miss it beyond the tolerance.
    {"LargeDecimalsSumToZero",
     {100000000000.1, 100000000000},
     1,
     -1,
     -0.1,
     kOut,
     kOut,
     {"(−1)·10¹¹ + (−0.1) = 0", "|r| = 6.103515624994449·10⁻⁶ ≥ 10⁻⁶",
      "esito opposto: |r| = 0 < 10⁻⁶"},
     {},
     Incontro::kSecante,
     {},
     {"100000000000.1", "100000000000", "1", "-1", "-0.1"}},
    // As typed, the sum is −10⁻⁶ exactly: out, as the doubles say.
    {"TypedResidualIsTheTolerance",
     {1.3, 1},
     1,
     1,
     -2.300001,
     kOut,
     kOut,
     {"1·1.3 + 1·1 + (−2.300001) = −10⁻⁶",
      "|r| = 1.000000000139778·10⁻⁶ ≥ 10⁻⁶"},
     {},
     Incontro::kSecante,
     {},
     {"1.3", "1", "1", "1", "-2.300001"},
     {"esito opposto"}},
    // Rounded to doubles, the tangents would be external and secant.
    {"TangentTypedWithDecimals",
     {0, 0},
     -3,
     1.5,
     -0.0125,
     kOut,
     kOut,
     {},
     {},
     Incontro::kTangente,
     {"−4.5x² − 0.75x − 0.03125 = 0", "Δ = 0",
      "T ≈ (−0.083333333333333333, −0.15833333333333333)"},
     {"0", "0", "-3", "1.5", "-0.0125"}},
    {"AnotherTangentTypedWithDecimals",
     {0, 0},
     -3,
     -0.6,
     2.42,
     kOut,
     kOut,
     {},
     {},
     Incontro::kTangente,
     {"Δ = 0", "T ≈ (0.73333333333333333, 0.36666666666666667)"},
     {"0", "0", "-3", "-0.6", "2.42"}},
    // 10⁻⁴⁰⁰ is read as 0, yet the working uses it as typed.
    {"BelowTheRangeOfADouble",
     {0, 0},
     1,
     0,
     0,
     kIn,
     kIn,
     {"P(10⁻⁴⁰⁰, 0)", "1·10⁻⁴⁰⁰ + 0·0 + 0 = 10⁻⁴⁰⁰", "√1 = 10⁻⁴⁰⁰"},
     {"s = y − f = 0 − 10⁻⁸⁰⁰ = −10⁻⁸⁰⁰", "d ≈ 10⁻⁸⁰⁰", "N ≈ (10⁻⁴⁰⁰, 10⁻⁸⁰⁰)"},
     Incontro::kNone,
     {},
     {"1e-400", "0", "1", "0", "0"}},
    // Beyond 50 significant digits, the double's value is used.
    {"BeyondTheDigitsOfATypedNumber",
     {1, 2},
     1,
     -1,
     1,
     kIn,
     kOut,
     {"Il numero x ha più di 50 cifre significative", "P(1, 2)"},
     {},
     Incontro::kSecante,
     {},
     {"1." + std::string(51, '0') + "1", "2", "1", "-1", "1"}},
    // The doubles overflow, and the exact residual decides.
    {"ProductsOverflow",
     {10, -10},
     1e308,
     1e308,
     0,
     kIn,
     kOut,
     {"10³⁰⁸·10 + 10³⁰⁸·(−10) + 0 = 0", "NaN", "|r| = 0 < 10⁻⁶", "y = −x",
      "H(10, −10)"},
     {"≈ 1.1·10³¹⁰", "un valore infinito", "|s| ≈ 1.1·10³¹⁰ ≥ 10⁻⁶", "(10³⁰⁸)²",
      "x₁ = −1", "x₂ = 0"},
     Incontro::kSecante,
     {"≈ 10¹²³²", "Q₁ ≈ (−1, 1)", "Q₂(0, 0)"}},
    // The point is 10⁻¹² above the parabola: in doubles its distance keeps
    // only a few digits.
    {"NearlyOnTheParabola",
     {0.1, 0.010000000001},
     1,
     0,
     0,
     kOut,
     kIn,
     {"x = k, con k = −c/a = 0"},
     {"d ≈ 9.805802125·10⁻¹³", "N ≈ (0.1, 0.01)"},
     Incontro::kNone,
     {"Q(0, 0)"}},
    // With a = 5·10⁻³²⁴ the vertex is beyond every double, and so is the
    // doubles' nearest point; the parabola is all but the line y = 2x.
    {"VertexBeyondEveryDouble",
     {-9.826637496984098, 8.841508137659215},
     5e-324,
     2,
     1e-300,
     kOut,
     kOut,
     {},
     {"d ≈ 12.74325442", "N ≈ (1.571275756, 3.142551511)"},
     Incontro::kSecante,
     {}},
    // P is 10⁻³⁰⁰ from the parabola, nearer than the doubles can tell.
    {"NearerThanTheDoublesTell",
     {1e-300, 0.5},
     4.5163700092871615,
     9.963199045703213,
     0.5,
     kOut,
     kIn,
     {},
     {"d ≈ 9.950007353·10⁻³⁰¹", "N ≈ (9.973536694·10⁻³⁰³, 0.5)"},
     Incontro::kSecante,
     {}},
    // At the tie the residual is the double nearest 10⁻⁶, the tolerance:
    // rounded as an exact value, it is then written as the double it is.
    {"ResidualIsTheToleranceItself",
     {0, 0},
     0,
     0,
     1e-6,
     kOut,
     kOut,
     {"≈ 9.9999999999999995·10⁻⁷",
      "Il valore esatto è il double che si "
      "scrive 10⁻⁶",
      "|r| = 10⁻⁶ ≥ 10⁻⁶"},
     {"|s| = 10⁻⁶ ≥ 10⁻⁶"},
     Incontro::kNone,
     {}},
    // The doubles' gap and the exact one have the same digits shown: the
    // working tells by how much they differ.
    {"DoublesDifferBeyondTheDigitsShown",
     {1e-3, 0},
     1,
     0,
     0.999999e-6,
     kOut,
     kOut,
     {"differisce dal valore esatto di circa 8·10⁻²⁰"},
     {"s = y − f ≈ −1.999999·10⁻⁶",
      "In double il calcolo dà −1.999999·10⁻⁶, che differisce dal valore "
      "esatto di circa 1.2·10⁻²²"},
     Incontro::kNone,
     {}},
    // The doubles find 1.000000000139778·10⁻⁶, the exact residual is less
    // than the tolerance.
    {"VerdictOfTheDoublesIsNotTheExactOne",
     {1.3, 1},
     1,
     1,
     -2.300001,
     kOut,
     kOut,
     {"≈ −9.9999999991773336·10⁻⁷", "−1.000000000139778·10⁻⁶",
      "|r| = 1.000000000139778·10⁻⁶ ≥ 10⁻⁶",
      "|r| ≈ 9.9999999991773336·10⁻⁷ < 10⁻⁶"},
     {"|s|"},
     Incontro::kSecante,
     {}},
};

INSTANTIATE_TEST_SUITE_P(Spiegazione, Working, testing::ValuesIn(kWorkingCases),
                         testing::PrintToStringParamName());

// An infinite number has no exact value: the working says so, and is
// nothing else.
TEST(WorkingOfAnInfiniteNumber, IsOneLineThatSaysSo) {
  esercizio::Esercizio esercizio;
  esercizio.verifica.a = std::numeric_limits<double>::infinity();
  std::ostringstream out;
  spiegazione::scriviSpiegazione(out, esercizio);
  EXPECT_THAT(out.str(), HasSubstr("finiti"));
  EXPECT_THAT(out.str(), Not(HasSubstr("appartiene")));
}

}  // namespace
