#include "spiegazione/spiegazione.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "curves/verifica.h"
#include "esercizio/esercizio.h"
#include "esercizio/risolvi.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "named_case.h"
#include "spiegazione/svolgimento.h"
#include "spiegazione/valore.h"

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
struct WorkingCase : NamedCase<WorkingCase> {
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
  esercizio::Testi typed = {};
  // Fragments that no block holds.
  std::vector<std::string> absent = {};
  // The verdicts by hand, from the numbers as typed, where they are not the
  // dialogue's.
  std::optional<bool> onLineByHand = {};
  std::optional<bool> onParabolaByHand = {};
};

// The blocks of the working, each after its blank line; the tangents from
// the point only for a parabola.
struct Blocks {
  std::string line;
  std::string parabola;
  std::string system;
  std::string tangents;
  std::string conclusion;
};

// Returns the working split at its blank lines; fails the test unless
// there are three blocks, and a fourth with a parabola, each after a blank
// line, and the conclusion after them.
Blocks blocksOf(const std::string& working, bool parabola) {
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
  // The line, the parabola, the system, the tangents, the conclusion.
  constexpr std::size_t kWithAParabola = 5;
  if (blocks.size() != (parabola ? kWithAParabola : kWithAParabola - 1) ||
      blocks.back().rfind("In conclusione: ", 0) != 0) {
    ADD_FAILURE() << "not the blocks expected:\n" << working;
    return {};
  }
  return {blocks[0], blocks[1], blocks[2], parabola ? blocks[3] : "",
          blocks.back()};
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
  esercizio.testi = test.typed;
  std::ostringstream out;
  spiegazione::scriviSpiegazione(out,
                                 esercizio::risolviEsercizio(esercizio, false));
  const Blocks blocks = blocksOf(out.str(), test.a != 0);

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

  // No computer's words, nor a root or a rounding that a textbook never
  // writes, anywhere.
  for (const char* word :
       {"double", "NaN", "√(≈", "√9", "√1 ", "r = ", "s = "}) {
    EXPECT_THAT(out.str(), Not(HasSubstr(word)));
  }

  // The verdicts are those by hand; the dialogue's, when it is the other,
  // is said once, with why.
  const auto verdict = [](const std::string& block, bool byHand,
                          bool dialogue) {
    const std::string inside = "il punto appartiene";
    const std::string outside = "il punto non appartiene";
    EXPECT_THAT(block, HasSubstr(byHand ? inside : outside));
    EXPECT_THAT(block, Not(HasSubstr(byHand ? outside : inside)));
    if (byHand == dialogue) {
      EXPECT_THAT(block, Not(HasSubstr("risponde")));
    } else {
      EXPECT_THAT(block,
                  HasSubstr(dialogue ? "il programma risponde «appartiene»"
                                     : "il programma risponde «non "
                                       "appartiene»"));
    }
  };
  verdict(blocks.line, test.onLineByHand.value_or(test.onLine), test.onLine);
  verdict(blocks.parabola, test.onParabolaByHand.value_or(test.onParabola),
          test.onParabola);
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

// A number beyond the significant digits of a typed number: 1, 51 zeros,
// then 1.
const std::string kTooManyDigits = "1." + std::string(51, '0') + "1";

const std::vector<WorkingCase> kWorkingCases = {
    {"SecantLine",
     {1, 2},
     1,
     -1,
     1,
     kIn,
     kOut,
     {"La retta x − y + 1 = 0", "P(1, 2)", "a meno di 10⁻⁶",
      "1·1 + (−1)·2 + 1 = 0", "|0| < 10⁻⁶",
      "coefficiente angolare m = −a/b = 1", "ordinata all'origine q = −c/b = 1",
      "y = x + 1",
      "Poiché P appartiene alla retta, la sua distanza dalla retta è nulla."},
     {"La parabola y = x² − x + 1", "1·1² + (−1)·1 + 1 = 1", "2 − 1 = 1",
      "|1| ≥ 10⁻⁶", "verso l'alto", "(−1)² − 4·1·1 = −3", "V(1/2, 3/4)",
      "asse di simmetria è la retta x = 1/2", "F(1/2, 1)",
      "y = −(1 + Δ)/(4a) = 1/2", "(0, c) = (0, 1)", "x² − x + 1 = 0",
      "non ha soluzioni reali", "d = √5/4", "N(3/2, 7/4)"},
     Incontro::kSecante,
     {"x − y + 1 = 0", "y = x² − x + 1", "y = x + 1", "x + 1 = x² − x + 1",
      "x² − 2x = 0", "x(x − 2) = 0", "x₁ = 0 e x₂ = 2", "Q₁(0, 1)",
      "Q₂(2, 3)"}},
    {"TangentLine",
     {-1, 0.5},
     1,
     1,
     0.5,
     kIn,
     kIn,
     {"1·(−1) + 1·0.5 + 0.5 = 0", "y = −x − 0.5",
      "la sua distanza dalla retta è nulla"},
     {"1·(−1)² + 1·(−1) + 0.5 = 0.5", "0.5 − 0.5 = 0", "|0| < 10⁻⁶",
      "la sua distanza dalla parabola è nulla", "V(−0.5, 0.25)", "F(−0.5, 0.5)",
      "y = −(1 + Δ)/(4a) = 0", "non ha soluzioni reali"},
     Incontro::kTangente,
     {"−x − 0.5 = x² + x + 0.5", "x² + 2x + 1 = 0", "2² − 4·1·1 = 0",
      "Δₓ = 2² − 4·1·1 = 0", "x₁ = x₂ = −1", "T(−1, 0.5)"}},
    {"ExternalLine",
     {3, 0},
     2,
     1,
     5,
     kOut,
     kOut,
     {"2·3 + 1·0 + 5 = 11", "|11| ≥ 10⁻⁶", "y = −2x − 5", "11/√5 = 11√5/5",
      "H(−7/5, −11/5)"},
     {"2·3² + 1·3 + 5 = 26", "0 − 26 = −26", "|−26| ≥ 10⁻⁶", "V(−1/4, 39/8)",
      "F(−1/4, 5)", "y = −(1 + Δ)/(4a) = 19/4", "1² − 4·2·5 = −39"},
     Incontro::kEsterna,
     {"2x² + 3x + 10 = 0", "3² − 4·2·10 = −71",
      "non ci sono punti di "
      "intersezione"}},
    // The intercept and the foot are fractions; the line is tangent.
    {"FractionsOfATangent",
     {0, 2},
     3,
     -3,
     2,
     kOut,
     kIn,
     {"q = −c/b = 2/3", "y = x + 2/3", "4/√18 = 2√2/3", "H(2/3, 4/3)"},
     {"F(1/2, 4/3)", "y = −(1 + Δ)/(4a) = 7/6"},
     Incontro::kTangente,
     {"x + 2/3 = 3x² − 3x + 2", "9x² − 12x + 4 = 0", "T(2/3, 4/3)"}},
    {"SlopeAndInterceptAsFractions",
     {-1, -2},
     -2,
     -3,
     -4,
     kOut,
     kOut,
     {"m = −a/b = −2/3", "q = −c/b = −4/3", "y = −(2/3)x − 4/3",
      "4/√13 = 4√13/13", "H(−5/13, −14/13)"},
     {"verso il basso", "(−3)² − 4·(−2)·(−4) = −23"},
     Incontro::kEsterna,
     {"−(2/3)x − 4/3 = −2x² − 3x − 4", "6x² + 7x + 8 = 0"}},
    // The concavity, with the sign of a that decides it.
    {"ConcaveUpward",
     {1, 0},
     1,
     -4,
     3,
     kOut,
     kIn,
     {},
     {"Poiché a > 0, la parabola volge la concavità verso l'alto.", "V(2, −1)",
      "(1, 0) e (3, 0)"},
     Incontro::kSecante,
     {},
     {},
     {"a < 0", "verso il basso"}},
    {"ConcaveDownward",
     {1, 3},
     -1,
     0,
     4,
     kOut,
     kIn,
     {},
     {"Poiché a < 0, la parabola volge la concavità verso il basso.", "V(0, 4)",
      "(−2, 0) e (2, 0)"},
     Incontro::kNone,
     {},
     {},
     {"a > 0", "verso l'alto"}},
    // The roots of x² − 2 are ±√2.
    {"VerticalLine",
     {2, 5},
     1,
     0,
     -2,
     kIn,
     kOut,
     {"La retta x − 2 = 0", "1·2 + 0·5 + (−2) = 0", "x = −c/a = 2",
      "distanza dalla retta è nulla"},
     {"y = x² − 2", "1·2² + 0·2 + (−2) = 2", "|3| ≥ 10⁻⁶", "V(0, −2)",
      "F(0, −7/4)", "= −9/4", "0² − 4·1·(−2) = 8", "x² = 2", "x = ±√2",
      "(−√2, 0) e (√2, 0)"},
     Incontro::kNone,
     {"b = 0", "y = 1·2² + 0·2 + (−2) = 2", "Q(2, 2)"}},
    {"SecantThroughIrrationalPoints",
     {0, 0},
     1,
     1,
     -1,
     kOut,
     kOut,
     {"1/√2 = √2/2", "H(1/2, 1/2)"},
     {"(−1 ± √5)/2", "((−1 − √5)/2, 0) e ((−1 + √5)/2, 0)", "d = √5/4",
      "N(1/2, −1/4)"},
     Incontro::kSecante,
     {"x² + 2x − 2 = 0", "(−2 ± √12)/2 = −1 ± √3", "Q₁(−1 − √3, 2 + √3)",
      "Q₂(−1 + √3, 2 − √3)"}},
    {"TwoStraightLines",
     {0, 5},
     0,
     2,
     3,
     kOut,
     kOut,
     {"La retta 2y + 3 = 0", "0·0 + 2·5 + 3 = 13", "m = −a/b = 0",
      "parallela all'asse x", "y = −3/2", "= 13/2\n", "H(0, −3/2)"},
     {"L'equazione y = 2x + 3",
      "è di primo grado e rappresenta la retta y = 2x + 3, non una parabola",
      "il valore di bx + c deve", "  2·0 + 3 = 3\n", "|2| ≥ 10⁻⁶", "d = 2√5/5",
      "N(4/5, 23/5)"},
     Incontro::kNone,
     {"Il sistema", "−3/2 = 2x + 3", "4x + 9 = 0", "primo grado",
      "Q(−9/4, −3/2)"},
     {},
     {"La parabola y = 2x", "vera parabola"}},
    {"EquationAlwaysTrue",
     {1, 1},
     0,
     0,
     0,
     kIn,
     kOut,
     {"L'equazione 0 = 0", "è un'identità", "0·1 + 0·1 + 0 = 0", "|0| < 10⁻⁶"},
     {"L'equazione y = 0", "la retta y = 0", "1 − 0 = 1", "|1| ≥ 10⁻⁶", "d = 1",
      "N(1, 0)"},
     Incontro::kNone,
     {"L'equazione 0 = 0 è un'identità", "tutti i punti della retta y = 0"},
     {},
     {"La retta", "La parabola"}},
    {"EquationNeverTrue",
     {1, 1},
     0,
     0,
     5,
     kOut,
     kOut,
     {"L'equazione 5 = 0", "è impossibile", "0·1 + 0·1 + 5 = 5", "|5| ≥ 10⁻⁶"},
     {"L'equazione y = 5", "1 − 5 = −4", "d = 4", "N(1, 5)"},
     Incontro::kNone,
     {"L'equazione 5 = 0 non ha soluzioni", "impossibile"},
     {},
     {"La retta", "La parabola"}},
    // As typed, the sum is 0; the computer rounds 0.1 + 0.2 up, and the
    // verdict is the same: nothing is said about it.
    {"PointOneAndPointTwo",
     {0.1, 0.2},
     1,
     1,
     -0.3,
     kIn,
     kOut,
     {"P(0.1, 0.2)", "1·0.1 + 1·0.2 + (−0.3) = 0", "|0| < 10⁻⁶", "y = −x + 0.3",
      "distanza dalla retta è nulla"},
     {"= −0.19", "0.2 − (−0.19) = 0.39", "|0.39| ≥ 10⁻⁶",
      "(−1 ± √(2.2))/2 = (−5 ± √55)/10"},
     Incontro::kSecante,
     {"−x + 0.3 = x² + x − 0.3", "5x² + 10x − 3 = 0", "10² − 4·5·(−3) = 160",
      "(−5 ± 2√10)/5", "Q₁((−5 − 2√10)/5, (13 + 4√10)/10)",
      "Q₂((−5 + 2√10)/5, (13 − 4√10)/10)"},
     {"0.1", "0.2", "1", "1", "-0.3"},
     {"5.551115123125783", "arrotond"}},
    // As typed the sum is 0, but the computer's numbers miss it beyond the
    // tolerance.
    {"LargeDecimalsSumToZero",
     {100000000000.1, 100000000000},
     1,
     -1,
     -0.1,
     kOut,
     kOut,
     {"P(100000000000.1, 100000000000)",
      "1·100000000000.1 + (−1)·100000000000 + (−0.1) = 0", "|0| < 10⁻⁶",
      "i numeri 100000000000.1 e −0.1, che diventano",
      "100000000000.100006103515625 e −0.100000000000000005551115123125…",
      "trova che il primo membro vale circa 6.103515624994449·10⁻⁶"},
     {},
     Incontro::kSecante,
     {},
     {"100000000000.1", "100000000000", "1", "-1", "-0.1"},
     {},
     kIn},
    // As typed the residual is the tolerance, and out; the computer's x is
    // a little less, and in. One number is named, in the singular.
    {"OneNumberTheComputerCannotHold",
     {1.000001, 0},
     1,
     0,
     -1,
     kIn,
     kOut,
     {"1·1.000001 + 0·0 + (−1) = 10⁻⁶",
      "non rappresenta esattamente 1.000001, che diventa "
      "1.00000099999999991773336205369…: con i suoi numeri"},
     {},
     Incontro::kNone,
     {},
     {"1.000001", "0", "1", "0", "-1"},
     {},
     kOut},
    // b is typed as x is: the number is named once.
    {"OneNumberTypedTwice",
     {1.000001, 0},
     1,
     1.000001,
     -1,
     kIn,
     kOut,
     {"1·1.000001 + 1.000001·0 + (−1) = 10⁻⁶",
      "non rappresenta esattamente 1.000001, che diventa "
      "1.00000099999999991773336205369…: con i suoi numeri"},
     {},
     Incontro::kSecante,
     {},
     {"1.000001", "0", "1", "1.000001", "-1"},
     {"esattamente i numeri", "1.000001 e 1.000001"},
     kOut},
    // As typed, the sum is −10⁻⁶ exactly: out, as the dialogue says.
    {"TypedResidualIsTheTolerance",
     {1.3, 1},
     1,
     1,
     -2.300001,
     kOut,
     kOut,
     {"1·1.3 + 1·1 + (−2.300001) = −10⁻⁶", "|−10⁻⁶| ≥ 10⁻⁶",
      "10⁻⁶/√2 ≈ 7.071·10⁻⁷", "H(1.3000005, 1.0000005)"},
     {},
     Incontro::kSecante,
     {},
     {"1.3", "1", "1", "1", "-2.300001"}},
    // The same doubles taken as they are: the exact residual of their values
    // is below the tolerance, and the computer's rounding is not.
    {"ComputerRoundsBeyondTheTolerance",
     {1.3, 1},
     1,
     1,
     -2.300001,
     kOut,
     kOut,
     {"≈ −9.99999999918·10⁻⁷", "meno di 10⁻⁶",
      "arrotonda il risultato di ogni operazione: trova che il primo membro",
      "vale circa −1.000000000139778·10⁻⁶"},
     {},
     Incontro::kSecante,
     {},
     {},
     {},
     kIn},
    // Rounded to doubles, the tangents would be external and secant.
    {"TangentTypedWithDecimals",
     {0, 0},
     -3,
     1.5,
     -0.0125,
     kOut,
     kOut,
     {"q = −c/b = 1/120", "(1/80)/√(45/4) = √5/600", "H(−1/300, 1/600)"},
     {"(−1.5 ± √(2.1))/(−6) = (15 ± √210)/60"},
     Incontro::kTangente,
     {"2x + 1/120 = −3x² + (3/2)x − 1/80", "144x² + 24x + 1 = 0",
      "24² − 4·144·1 = 0", "x₁ = x₂ = −1/12", "T(−1/12, −19/120)"},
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
     {"Δₓ = ", "= 0", "T(11/15, 11/30)"},
     {"0", "0", "-3", "-0.6", "2.42"}},
    // 10⁻⁴⁰⁰ is read as 0, yet the working uses it as typed; the verdicts
    // agree, and nothing is said about it.
    {"BelowTheRangeOfADouble",
     {0, 0},
     1,
     0,
     0,
     kIn,
     kIn,
     {"P(10⁻⁴⁰⁰, 0)", "1·10⁻⁴⁰⁰ + 0·0 + 0 = 10⁻⁴⁰⁰", "√(a² + b²) = 10⁻⁴⁰⁰"},
     {"0 − 10⁻⁸⁰⁰ = −10⁻⁸⁰⁰", "d ≈ 1.000·10⁻⁸⁰⁰",
      "N ≈ (1.000·10⁻⁴⁰⁰, 1.000·10⁻⁸⁰⁰)"},
     Incontro::kNone,
     {},
     {"1e-400", "0", "1", "0", "0"}},
    // Beyond 50 significant digits, the computer's value is used.
    {"BeyondTheDigitsOfATypedNumber",
     {1, 2},
     1,
     -1,
     1,
     kIn,
     kOut,
     {"Il numero x ha più di 50 cifre significative",
      "lo usano con il valore che ne legge il calcolatore", "P(1, 2)"},
     {},
     Incontro::kSecante,
     {},
     {kTooManyDigits, "2", "1", "-1", "1"}},
    {"BeyondTheDigitsOfThreeTypedNumbers",
     {1, 2},
     1,
     -1,
     1,
     kIn,
     kOut,
     {"I numeri x, a e c hanno più di 50 cifre significative",
      "i calcoli li usano con il valore che ne legge il calcolatore",
      "P(1, 2)"},
     {},
     Incontro::kSecante,
     {},
     {kTooManyDigits, "2", kTooManyDigits, "-1", kTooManyDigits}},
    // The computer's products overflow, and the exact value of its numbers
    // decides, as by hand: nothing is said about it.
    {"ProductsOverflow",
     {10, -10},
     1e308,
     1e308,
     0,
     kIn,
     kOut,
     {"10³⁰⁸·10 + 10³⁰⁸·(−10) + 0 = 0", "|0| < 10⁻⁶", "y = −x",
      "distanza dalla retta è nulla"},
     {"10³⁰⁸·10² + 10³⁰⁸·10 + 0 = 1.1·10³¹⁰", "−10 − 1.1·10³¹⁰ ≈ −1.100·10³¹⁰",
      "(10³⁰⁸)²", "x₁ = −1", "x₂ = 0"},
     Incontro::kSecante,
     {"(con i coefficienti arrotondati)", "Q₁", "Q₂(0, 0)"},
     {"10", "-10", "1e308", "1e308", "0"}},
    // The point is 10⁻¹² above the parabola: its nearest point has the
    // digits that tell the two apart.
    {"NearlyOnTheParabola",
     {0.1, 0.010000000001},
     1,
     0,
     0,
     kOut,
     kIn,
     {"x = −c/a = 0"},
     {"0.010000000001 − 0.01 = 10⁻¹²", "d ≈ 9.806·10⁻¹³",
      "N ≈ (0.1000000000002, 0.01000)"},
     Incontro::kNone,
     {"Q(0, 0)"},
     {"0.1", "0.010000000001", "1", "0", "0"}},
    {"NearestPointToldFromAClosePoint",
     {1, 1.000000001},
     1,
     -1,
     1,
     kOut,
     kIn,
     {"0.999999999/√2 ≈ 0.7071", "H(0.5000000005, 1.5000000005)"},
     {"1.000000001 − 1 = 10⁻⁹", "|10⁻⁹| < 10⁻⁶",
      "N ≈ (1.0000000005, 1.0000000005)"},
     Incontro::kSecante,
     {},
     {"1", "1.000000001", "1", "-1", "1"}},
    {"NearestPointThatIsRational",
     {7, -6},
     9,
     9,
     -3,
     kOut,
     kOut,
     {"y = −x + 1/3", "6/√162 = √2/3", "H(20/3, −19/3)"},
     {"(−9 ± √189)/18 = (−3 ± √21)/6", "d = 13√26/9", "N(−2/9, −41/9)"},
     Incontro::kSecante,
     {"27x² + 30x − 10 = 0", "(−30 ± √1980)/54 = (−5 ± √55)/9"}},
    // On the axis, beyond the centre of curvature: two nearest points.
    {"TwoNearestPoints",
     {0, 2.5},
     1,
     0,
     0,
     kIn,
     kOut,
     {},
     {"d = 1.5", "N₁(−√2, 2)", "N₂(√2, 2)", "x₁ = x₂ = 0",
      "tangente all'asse x nel vertice (0, 0)"},
     Incontro::kNone,
     {}},
    // With a = 5·10⁻³²⁴ the vertex is beyond every double; the parabola is
    // all but the line y = 2x.
    {"VertexBeyondEveryDouble",
     {-9.826637496984098, 8.841508137659215},
     5e-324,
     2,
     1e-300,
     kOut,
     kOut,
     {"(5·10⁻³²⁴)·(−9.826637496984098)"},
     {"d ≈ 12.74", "N ≈ (1.571, 3.143)",
      "V, di coordinate x = −2·10³²³ e y ≈ −2.000·10³²³",
      "(0, c) = (0, 10⁻³⁰⁰)"},
     Incontro::kSecante,
     {},
     {"-9.826637496984098", "8.841508137659215", "5e-324", "2", "1e-300"}},
    // P is 10⁻³⁰⁰ from the parabola, nearer than the doubles can tell.
    {"NearerThanTheDoublesTell",
     {1e-300, 0.5},
     4.5163700092871615,
     9.963199045703213,
     0.5,
     kOut,
     kIn,
     {},
     {"d ≈ 9.950·10⁻³⁰¹", "N ≈ (9.974·10⁻³⁰³, 0.5000)"},
     Incontro::kSecante,
     {}},
    // The residual is the tolerance itself: by hand and for the computer.
    {"ResidualIsTheTolerance",
     {0, 0},
     0,
     0,
     1e-6,
     kOut,
     kOut,
     {"L'equazione 10⁻⁶ = 0", "|10⁻⁶| ≥ 10⁻⁶"},
     {"|−10⁻⁶| ≥ 10⁻⁶"},
     Incontro::kNone,
     {},
     {"0", "0", "0", "0", "1e-6"}},
};

INSTANTIATE_TEST_SUITE_P(Spiegazione, Working, testing::ValuesIn(kWorkingCases),
                         testing::PrintToStringParamName());

// The tangents from the point to the parabola y = x², and fragments of
// their block.
struct TangentsCase : NamedCase<TangentsCase> {
  Punto point;
  std::vector<std::string> fragments;
};

class TangentsWorking : public testing::TestWithParam<TangentsCase> {};

TEST_P(TangentsWorking, SolveTheConditionInTheSlope) {
  const TangentsCase& test = GetParam();
  esercizio::Esercizio esercizio;
  esercizio.verifica.punto = test.point;
  esercizio.verifica.a = 1;
  std::ostringstream out;
  spiegazione::scriviSpiegazione(out,
                                 esercizio::risolviEsercizio(esercizio, false));
  const Blocks blocks = blocksOf(out.str(), true);
  EXPECT_THAT(blocks.tangents, testing::StartsWith("Le tangenti da P\n"));
  for (const std::string& fragment : test.fragments) {
    EXPECT_THAT(blocks.tangents, HasSubstr(fragment));
  }
}

const std::vector<TangentsCase> kTangentsCases = {
    {"TwoFromOutside",
     {0, -1},
     {"y + 1 = mx", "x² − mx + 1 = 0", "m² − 4 = 0", "m² = 4", "m = ±2",
      "esterno", "m₁ = −2 e m₂ = 2", "y = −2x − 1", "T₁(−1, 1)", "y = 2x − 1",
      "T₂(1, 1)"}},
    {"TwoThroughIrrationalPoints",
     {1, -1},
     {"y + 1 = m(x − 1)", "m² − 4m − 4 = 0", "(4 ± √32)/2 = 2 ± 2√2",
      "y = (2 − 2√2)x − 3 + 2√2", "T₁(1 − √2, 3 − 2√2)",
      "y = (2 + 2√2)x − 3 − 2√2", "T₂(1 + √2, 3 + 2√2)"}},
    {"OneAtThePoint",
     {1, 1},
     {"Poiché P appartiene alla parabola, da P si conduce una sola tangente",
      "y − 1 = m(x − 1)", "m² − 4m + 4 = 0", "(m − 2)² = 0",
      "m = 2 (soluzione doppia)", "y = 2x − 1"}},
    {"NoneFromInside",
     {0, 1},
     {"y − 1 = mx", "m² + 4 = 0", "m² = −4", "non ha soluzioni reali",
      "interno", "non si conducono tangenti"}},
    // Slopes of a root alone, and an intercept that is rational.
    {"TwoOfARootAlone",
     {0, -2},
     {"y + 2 = mx", "m² − 8 = 0", "m² = 8", "m = ±2√2", "y = −2√2·x − 2",
      "y = 2√2·x − 2"}},
    // Rounded slopes: a product before "·x", a power of ten alone before
    // the letter.
    {"RoundedSlopes",
     {2.5e12, 1},
     {"y ≈ 4.000·10⁻¹³·x − 4.000·10⁻²⁶", "y ≈ 1.000·10¹³·x − 2.500·10²⁵"}},
    // A slope rounded to 1 keeps its four digits, as every rounded value
    // does.
    {"SlopeRoundedToOne", {1e11, 1e11}, {"esterno", "y ≈ 1.000x − "}},
    // Within the tolerance P is on the parabola, yet just inside it.
    {"NoneFromJustInside",
     {1, 1.000001},
     {"Poiché P appartiene alla parabola entro la tolleranza, si conduce",
      "una sola tangente: quella nel punto della parabola di uguale ascissa.",
      "A rigore P è interno alla parabola", "P′(1, 1)", "y − 1 = m(x − 1)",
      "y = 2x − 1"}},
};

INSTANTIATE_TEST_SUITE_P(Spiegazione, TangentsWorking,
                         testing::ValuesIn(kTangentsCases),
                         testing::PrintToStringParamName());

// An exercise as typed, and what the working of it must hold, and must not,
// for one rule of how a textbook solves it.
struct RuleCase : NamedCase<RuleCase> {
  esercizio::Testi typed;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

class WorkingRules : public testing::TestWithParam<RuleCase> {};

// Returns the working of the numbers `typed`, with the dialogue's verdicts
// those of the numbers as typed.
std::string workingOf(const esercizio::Testi& typed) {
  esercizio::Esercizio esercizio;
  Verifica& letti = esercizio.verifica;
  letti.punto = {std::stod(typed.x), std::stod(typed.y)};
  letti.a = std::stod(typed.a);
  letti.b = std::stod(typed.b);
  letti.c = std::stod(typed.c);
  esercizio.testi = typed;
  const esercizio::Soluzione prima =
      esercizio::risolviEsercizio(esercizio, false);
  letti.sullaRetta = prima.valori->calcoli.retta.entro;
  letti.sullaParabola = prima.valori->calcoli.parabola.entro;
  std::ostringstream out;
  spiegazione::scriviSpiegazione(out,
                                 esercizio::risolviEsercizio(esercizio, false));
  return out.str();
}

TEST_P(WorkingRules, AreThoseOfATextbook) {
  const RuleCase& test = GetParam();
  const std::string working = workingOf(test.typed);
  for (const std::string& fragment : test.present) {
    EXPECT_THAT(working, HasSubstr(fragment));
  }
  for (const std::string& fragment : test.absent) {
    EXPECT_THAT(working, Not(HasSubstr(fragment)));
  }
}

const std::vector<RuleCase> kRuleCases = {
    // The tangents from P by the fascio of lines through it, with P's
    // numbers: no x₀ nor y₀, and no general formula.
    {"TangentsByTheFascioWithThePointsNumbers",
     {"5", "5", "1", "-1", "1"},
     {"Il fascio di rette di centro P ha equazione\n  y − 5 = m(x − 5)\n",
      "La retta x = 5, parallela all'asse della parabola,",
      "non appartiene al fascio", "senza esserle tangente",
      "  x² − x + 1 = mx − 5m + 5\n", "  x² − (m + 1)x + 5m − 4 = 0\n",
      "Imponendo la condizione di tangenza", "  (m + 1)² − 4(5m − 4) = 0\n",
      "  m² − 18m + 17 = 0\n", "m₁ = 1 e m₂ = 17", "t₁: y = x", "T₁(1, 1)",
      "t₂: y = 17x − 80", "T₂(9, 73)"},
     {"mx₀", "(b − m)", "y − y₀"}},
    // Within the tolerance P is on the parabola, and the tangents go on
    // from that verdict: one, the tangent in P.
    {"OneVerdictWithinTheTolerance",
     {"0.5", "0.25000001", "1", "0", "0"},
     {"il punto appartiene alla parabola",
      "Poiché P appartiene alla parabola entro la tolleranza, si conduce",
      "una sola tangente: quella nel punto della parabola di uguale ascissa.",
      "A rigore P è interno alla parabola: si trova 10⁻⁸ più in alto",
      "del punto della parabola che ha la sua stessa ascissa, P′(0.5, 0.25)",
      "y − 0.25 = m(x − 0.5)", "  y = x − 0.25\n",
      // The conclusion names the point that the tangent touches, P′.
      "la tangente in P′, il punto della parabola di uguale ascissa,",
      "ascissa, è y = x − 0.25"},
     {"non si conducono tangenti", "due tangenti"}},
    {"OneVerdictWithinTheToleranceBelowTheParabola",
     {"1.4142135623730951", "0", "1", "0", "-2"},
     {"una sola tangente", "A rigore P è esterno alla parabola",
      "più in basso del punto della parabola che ha la sua stessa ascissa"},
     {"due tangenti", "t₂"}},
    {"OneVerdictWithinTheToleranceOfTheLine",
     {"1.3", "1", "1", "1", "-2.3000005"},
     {"il punto appartiene alla retta", "A rigore il primo membro non è nullo"},
     {}},
    // Δ is the parabola's; the resolving equation's and the equation in
    // m's have their own names, with their numbers.
    {"EachDiscriminantNamedForItsEquation",
     {"3", "0", "2", "1", "5"},
     {"Δ = b² − 4ac = 1² − 4·2·5 = −39", "Δₓ = 3² − 4·2·10 = −71",
      "Poiché Δₓ < 0", "Δₘ = (−26)² − 4·1·(−39) = 832"},
     {"Δ = 3²", "Δ = (−26)²", "(−b ± √Δ)/(2a)", "b/2a ="}},
    // An incomplete equation is solved without Δ.
    {"SpuriaByFactoring",
     {"1", "2", "1", "-1", "1"},
     {"L'equazione è spuria: raccogliendo x si ottiene\n  x(x − 2) = 0\n",
      "x₁ = 0 e x₂ = 2"},
     {"Δₓ"}},
    {"PuraDirectly",
     {"0", "-1", "1", "0", "0"},
     {"  m² − 4 = 0\n", "L'equazione è pura: si ricava\n  m² = 4\n",
      "m = ±2, cioè m₁ = −2 e m₂ = 2"},
     {"Δₘ"}},
    {"NoDivisionByOne",
     {"-2", "7", "0.5", "-3", "1"},
     {"  x₁,₂ = (−b ± √Δ)/(2a) = 3 ± √7\n"},
     {")/1"}},
    // The steps that a student must rebuild.
    {"ClearingTheDenominators",
     {"0.1", "0.2", "1", "1", "-0.3"},
     {"  x² + 2x − 0.6 = 0\n",
      "e, moltiplicando i due membri per 5, l'equazione risolvente\n"
      "  5x² + 10x − 3 = 0\n"},
     {}},
    {"DividingByAnInteger",
     {"3", "4", "0", "2", "0"},
     {"  2x = 0\n", "da cui, dividendo i due membri per 2,\n  x = 0\n",
      "Le due rette si incontrano dunque nel punto Q(0, 0)."},
     // x = 0 is no equation left to solve.
     {"per 1/2", "risolvente", "ha soluzione"}},
    {"AMultiplierWrittenExactly",
     {"1000", "1e300", "-1e300", "7e65", "-1e300"},
     {"moltiplicando i due membri per −7·10⁻⁶⁵, l'equazione risolvente"},
     {"per −7.000·10⁻⁶⁵"}},
    {"ChangingTheSigns",
     {"1", "1", "-1", "-1", "0"},
     {"  −x = −x² − x\n", "  −x² = 0\n",
      "e, cambiando il segno dei due membri, l'equazione risolvente\n"
      "  x² = 0\n"},
     {}},
    // Every typed number an integer: every exact value an integer, a
    // fraction or a surd.
    {"FractionsWhereEveryNumberIsAnInteger",
     {"1", "1", "2", "-1", "-1"},
     {"V(1/4, −9/8)", "F(1/4, −1)", "x = 1/4"},
     {"0.25", "1.125"}},
    {"DecimalsWhereTheyAreTyped",
     {"0.5", "0.75", "1", "-1", "1"},
     {"V(0.5, 0.75)"},
     {"1/2"}},
    {"OnePointNeverMixesAFractionAndADecimal",
     {"0", "2.1", "1", "0", "0.1"},
     {"N₁(−√6/2, 8/5)", "N₂(√6/2, 8/5)"},
     {"1.6)"}},
    {"OnePointNeverMixesAFractionAndADecimalTimesAPower",
     {"0.5", "10", "4.5", "-43.5", "2.5e12"},
     {"V(29/6, 19999999999159/8)"},
     {"V(29/6, 2.4"}},
    // Rounding is told wherever it happens.
    {"RoundedCoefficientsOfTheEquationInM",
     {"1e20", "3", "2", "1", "1"},
     {"m² − 8.000·10²⁰·m + 17 = 0 (con i coefficienti arrotondati)"},
     {}},
    {"RoundedCoefficientsOfAFactoredEquation",
     {"1", "2", "1.23456789012345678901", "-1", "1"},
     {"  1.235x² − 2.235x = 0 (con i coefficienti arrotondati)\n",
      "  x(1.235x − 2.235) = 0 (con i coefficienti arrotondati)\n"},
     {}},
    {"BothCoordinatesDecimalsUnderApproximately",
     {"45.1", "-4.39", "-43.5", "0.295", "0.431"},
     {"H ≈ (−0.01779, −4.084)"},
     {"13464539"}},
    {"NoRoundedValueInASubstitution",
     {"-8", "1e213", "7e65", "0", "-9"},
     {"  y ≈ −9.000\n", "Q ≈ (1.286·10⁻⁶⁵, −9.000)"},
     {"(1.286·10⁻⁶⁵)²"}},
    {"NoFormulaReducedToItsName",
     {"1e20", "1e20", "1", "-1", "0"},
     {"l'equazione ha due soluzioni distinte, m₁ ≈ 1.000 e "
      "m₂ ≈ 4.000·10²⁰"},
     {"m₁,₂\n"}},
    // Four significant digits under "≈", more only to tell apart.
    {"FourSignificantDigits",
     {"5", "5", "1", "-1", "1"},
     {"d ≈ 2.374", "N ≈ (2.686, 5.529)"},
     {"2.373606815"}},
    {"FourSignificantDigitsWithTheTrailingZero",
     {"45.1", "-4.39", "-43.5", "0.295", "0.431"},
     {"x₂ ≈ 0.1030", "T₁ ≈ (90.20, −3.539·10⁵)", "y ≈ −7847x + 3.539·10⁵",
      "T₂ ≈ (0.004620, 0.4314)"},
     {"≈ 0.103.", "≈ 90.2,", "353900"}},
    {"MoreDigitsBesideTheTolerance",
     {"0.000000999999999999999999999", "0", "1", "0", "0"},
     {"≈ 9.99999999999999999999·10⁻⁷", "meno di 10⁻⁶"},
     {"≈ −10⁻⁶"}},
    // A nearest point that no digits the working writes tell from P says
    // so.
    {"ANearestPointThatReadsAsThePoint",
     {"1e-300", "1e-300", "1", "1", "0"},
     {"N ≈ (1.000·10⁻³⁰⁰, 1.000·10⁻³⁰⁰), così vicino a P che anche con 20 "
      "cifre significative le sue coordinate si scrivono come quelle di P."},
     {}},
    // The nearest point comes from a cubic.
    {"TheNearestPointFromACubic",
     {"1", "2", "1", "-1", "1"},
     {"La distanza di P dalla parabola, che si ottiene da un'equazione di "
      "terzo grado, è d = √5/4."},
     {}},
    // The wording a native reader asked for.
    {"TheLineBlocksFirstSentence",
     {"2", "3", "1", "-1", "1"},
     {"Il punto P(2, 3) appartiene alla retta se le sue coordinate ne "
      "soddisfano l'equazione: sostituendo x = 2 e y = 3, il primo membro "
      "deve annullarsi, a meno di 10⁻⁶:"},
     {"calcolato nelle sue coordinate"}},
    {"TheAxesByTheirNames",
     {"0", "0", "1", "0", "0"},
     {"la retta è l'asse y: x = −c/a = 0", "La tangente è l'asse x."},
     {"parallela all'asse y:"}},
    {"TheXAxisByItsName",
     {"3", "0", "0", "1", "0"},
     {"ed è l'asse x"},
     {"parallela all'asse x"}},
    {"ARootBeforeTheLetter",
     {"0", "-2", "1", "0", "0"},
     {"y = −2√2·x − 2", "y = 2√2·x − 2"},
     {"√2x"}},
    {"OneTangentFromTheVerdict",
     {"2", "3", "1", "-1", "1"},
     {"Poiché P appartiene alla parabola, da P si conduce una sola tangente, "
      "la tangente in P.",
      "La tangente in P ha dunque equazione\n  y = 3x − 3\n"},
     {"Poiché Δₘ = 0, P"}},
    {"TwoStraightLines",
     {"0", "5", "0", "2", "3"},
     {"Poiché a = 0, l'equazione è di primo grado e rappresenta la retta "
      "y = 2x + 3, non una parabola.",
      "Dalla prima equazione si ricava",
      "L'equazione, di primo grado, ha soluzione x = −9/4"},
     {"Dall'equazione della retta"}},
    {"ThePointIsTheVertex",
     {"0.5", "0.75", "1", "-1", "1"},
     {"P è il vertice della parabola.", "  y = 0.75\n"},
     {}},
    {"TheTangentIsTheGivenLine",
     {"-1", "0.5", "1", "1", "0.5"},
     {"La tangente è la retta data."},
     {}},
    {"OneNotationOfAPowerBeforeTheLetter",
     {"2.5e12", "1", "1", "0", "0"},
     {"10¹³·x"},
     {"10¹³x"}},
    // A rounded verdict says whose value it rounds; a tangent whose
    // contact is irrational touches the parabola, its relative clause
    // joined to it; of two lines, "retta" is said once.
    {"RoundedVerdictWithItsSubject",
     {"1e20", "3", "2", "1", "1"},
     {"Poiché il suo valore assoluto è circa 2.000·10²⁰, più di 10⁻⁶, il "
      "punto non appartiene alla retta."},
     {"Poiché in valore assoluto"}},
    {"IrrationalContactTouchesTheParabola",
     {"3", "-1", "2", "0", "-8"},
     {"che tocca la parabola nel punto di ascissa"},
     {"\ne tocca la parabola"}},
    {"NeitherOfTwoLines",
     {"2", "3", "0", "1", "-1"},
     {"P non appartiene né alla prima né alla seconda retta"},
     {}},
    // The foot H from the perpendicular through P and its system with the
    // line.
    {"TheFootFromThePerpendicular",
     {"5", "5", "1", "-1", "1"},
     {"Le rette perpendicolari alla retta data hanno equazione "
      "bx − ay + k = 0; imponendo il passaggio per P si ottiene la "
      "perpendicolare condotta da P:\n  (−1)·(x − 5) − 1·(y − 5) = 0\n",
      "Mettendola a sistema con l'equazione della retta si ottiene il piede "
      "della perpendicolare, H(9/2, 11/2)."},
     {}},
    {"TheFootFromAPerpendicularParallelToAnAxis",
     {"0", "1", "1", "0", "-3"},
     {"La perpendicolare condotta da P alla retta è la retta y = 1, "
      "parallela all'asse x, che interseca la retta data nel piede H(3, 1)."},
     {}},
    {"TheFootFromAPerpendicularThatIsAnAxis",
     {"0", "4", "0", "2", "0"},
     {"è la retta x = 0, l'asse y, che interseca la retta data nel piede "
      "H(0, 0)."},
     {}},
    // A distance that is not 0 after "appartiene" says why.
    {"ADistanceWithinTheToleranceOfTheParabola",
     {"1e-7", "0", "1", "0", "5e-7"},
     {"La distanza di P dalla parabola, che si ottiene da un'equazione di "
      "terzo grado e non è nulla perché P vi appartiene solo entro la "
      "tolleranza, è"},
     {}},
    {"ADistanceWithinTheToleranceOfTheLine",
     {"1", "1.0000005", "1", "1", "-2"},
     {"La distanza di P(x₀, y₀) dalla retta, non nulla perché P vi "
      "appartiene solo entro la tolleranza, è"},
     {}},
    // With a = 0 the nearest point of the second line is the foot of the
    // perpendicular, and a = 0 is told in one wording.
    {"TheNearestPointOfTheSecondLine",
     {"2", "3", "0", "1", "-1"},
     {"La distanza di P da questa retta è d = √2, e il piede della "
      "perpendicolare condotta da P a questa retta è N(3, 2).",
      "Poiché a = 0, la seconda equazione è di primo grado e rappresenta la "
      "retta y = x − 1, non una parabola."},
     {"Il punto più vicino", "Con a = 0"}},
    // The distance from the parabola after the elements that the part
    // asks for.
    {"TheDistanceAfterTheElements",
     {"1", "2", "1", "-1", "1"},
     {"La parabola non interseca l'asse x.\nLa distanza di P dalla parabola"},
     {}},
    // A point on a line is at no distance from it: no formula worked
    // through to 0, and no foot that is P itself.
    {"NoDistanceWorkedOutForAPointOnTheLine",
     {"1", "2", "1", "-1", "1"},
     {"Poiché P appartiene alla retta, la sua distanza dalla retta è nulla."},
     {"0/√2", "P stesso", "H(1, 2)"}},
    {"NoDistanceWorkedOutForAPointOnTheSecondLine",
     {"1", "2", "0", "1", "1"},
     {"Poiché P appartiene a questa retta, la sua distanza da questa retta è "
      "nulla."},
     {"d = 0", "N(1, 2)"}},
    // The condition of tangency is the discriminant set to zero: written
    // with a as it is first, where a is not 1, and then worked out.
    {"TheConditionOfTangencyFromTheDiscriminantUnworked",
     {"10", "-3", "-0.25", "2", "1"},
     {"Imponendo la condizione di tangenza, cioè che il discriminante di "
      "questa",
      "  (m − 2)² − 4·(−0.25)·(10m + 4) = 0\ncioè\n"
      "  (m − 2)² + (10m + 4) = 0\ncioè\n  m² + 6m + 8 = 0\n"},
     {}},
    {"TheConditionOfTangencyWithANegativeSingleTerm",
     {"-1", "0", "-2", "0", "0"},
     {"  m² − 4·(−2)·(−m) = 0\n"},
     {}},
    {"TheConditionOfTangencyAlreadyWorkedOutWhereAIsOne",
     {"5", "5", "1", "-1", "1"},
     {"si ottiene\n  (m + 1)² − 4(5m − 4) = 0\ncioè\n  m² − 18m + 17 = 0\n"},
     {"4·1·(5m − 4)"}},
    // The point of contact shown: the fascio's equation for the tangent's
    // m, a square, and its double solution; where it is rounded or
    // irrational, by −(b − m)/2a alone.
    {"ThePointOfContactFromTheSquare",
     {"5", "5", "1", "-1", "1"},
     {"e l'equazione risolvente diventa x² − 2x + 1 = 0, cioè (x − 1)² = 0, "
      "con la soluzione doppia x = 1: il punto di contatto è T₁(1, 1).",
      "(x − 9)² = 0"},
     {"(m₁ − b)/(2a)"}},
    {"ThePointOfContactFromASquareTimesA",
     {"10", "-3", "-0.25", "2", "1"},
     {"−0.25x² + 6x − 36 = 0, cioè −0.25(x − 12)² = 0",
      "soluzione doppia x = 12"},
     {}},
    {"ThePointOfContactAtTheOrigin",
     {"-1", "0", "-2", "0", "0"},
     {"diventa −2x² = 0, con la soluzione doppia x = 0",
      "La tangente t₁ è l'asse x."},
     {"cioè −2x²"}},
    {"ThePointOfContactOfAnIrrationalSlope",
     {"0", "0", "0.5", "0", "1"},
     {"e tocca la parabola nel punto di ascissa x = (m₁ − b)/(2a) = −√2"},
     {}},
    // A square is not expanded, nor solved by its discriminant.
    {"ASquareConditionSolvedAsItIs",
     {"0", "1", "1", "-1", "1"},
     {"  (m + 1)² = 0\nda cui m = −1 (soluzione doppia).\n"},
     {"m² + 2m + 1", "Δₘ"}},
    {"AConditionThatIsASquareOnceWorkedOut",
     {"1", "1", "1", "0", "0"},
     {"  m² − 4m + 4 = 0\nil cui primo membro è un quadrato:\n  (m − 2)² = "
      "0\nda cui m = 2 (soluzione doppia).\n"},
     {"Δₘ"}},
    // Each of the two nearest points named with what they are symmetric
    // about.
    {"NearestPointsSymmetricAboutTheParabolasAxis",
     {"0", "1", "1", "0", "-3"},
     {"simmetrici rispetto all'asse della parabola: "},
     {}},
    // A fraction as a factor of a product is in parentheses.
    {"AFractionFactorInParentheses",
     {"-3", "4", "-2", "0", "1"},
     {"  y = (−2)·(1/2)² + 0·(1/2) + 1 = 1/2\n"},
     {"·1/2"}},
    // The resolving equation as one gets it: 0 = x² − 2x, in one member.
    {"AllTheTermsInOneMember",
     {"5", "5", "1", "-1", "1"},
     {"cioè, portando tutti i termini in un solo membro, l'equazione "
      "risolvente\n  x² − 2x = 0\n"},
     {"al secondo membro"}},
    // Coincidences are told: a common point that is P, P that is the focus.
    {"ACommonPointThatIsThePoint",
     {"0", "1", "1", "-1", "1"},
     {"sono Q₁(0, 1), che è P stesso, e Q₂(2, 3).",
      "interseca la parabola in Q₁(0, 1), che è P stesso, e in Q₂(2, 3)"},
     {}},
    {"TheSecondCommonPointThatIsThePoint",
     {"2", "3", "1", "-1", "1"},
     {"sono Q₁(0, 1) e Q₂(2, 3), che è P stesso.",
      "interseca la parabola in Q₁(0, 1) e Q₂(2, 3), che è P stesso;"},
     {}},
    {"ThePointOfTangencyThatIsThePoint",
     {"-1", "0.5", "1", "1", "0.5"},
     {"tangente alla parabola nel punto T(−1, 0.5), che è P stesso."},
     {}},
    {"ThePointIsTheFocus",
     {"2", "2", "0.25", "-1", "2"},
     {"P è il fuoco della parabola."},
     {"P è il vertice"}},
    // A verdict follows from its comparison, for the line and the parabola.
    {"VerdictsFromTheirComparisons",
     {"5", "5", "1", "-1", "1"},
     {"Poiché |1| ≥ 10⁻⁶, il punto non appartiene alla retta.",
      "Poiché |−16| ≥ 10⁻⁶, il punto non appartiene alla parabola."},
     {"⁶: il punto"}},
    {"VerdictsWithinTheTolerance",
     {"2", "3", "1", "-1", "1"},
     {"Poiché |0| < 10⁻⁶, il punto appartiene alla retta.",
      "Poiché |0| < 10⁻⁶, il punto appartiene alla parabola."},
     {"⁶: il punto"}},
    // No formula mixes decimals with fractions: beside a fraction, every
    // term is one.
    {"NoDecimalBesideAFraction",
     {"-2", "7", "0.5", "-3", "1"},
     {"  (1/6)x + 1/3 = (1/2)x² − 3x + 1\n", "  (1/2)x² − (19/6)x + 2/3 = 0\n",
      "= 21/√(37/4) = 42√37/37\n"},
     {"0.5x² − (19/6)x", "√(9.25)"}},
    {"AConditionThatIsASquareOfMOnceWorkedOut",
     {"0.5", "0.75", "1", "-1", "1"},
     {"cioè\n  m² = 0\nda cui m = 0 (soluzione doppia).\n"},
     {"il cui primo membro"}},
    // The working ends as a textbook's solution ends.
    {"AConclusion",
     {"1", "2", "1", "-1", "1"},
     {"\n\nIn conclusione: P appartiene alla retta ma non alla parabola; la "
      "retta è secante e interseca la parabola in Q₁(0, 1) e Q₂(2, 3); da P "
      "non si conducono tangenti alla parabola.\n"},
     {}},
    {"AConclusionWithTwoTangents",
     {"5", "5", "1", "-1", "1"},
     {"In conclusione: P non appartiene né alla retta né alla parabola",
      "da P si conducono alla parabola due tangenti: y = x, tangente in "
      "T₁(1, 1), e y = 17x − 80, tangente in T₂(9, 73)."},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Spiegazione, WorkingRules,
                         testing::ValuesIn(kRuleCases),
                         testing::PrintToStringParamName());

// The parts of a working, lettered, and what another printer sets of
// them: each with a heading and an answer, its lines of words and
// mathematics; without the parabola's elements and the tangents when
// a = 0.
struct StructureCase : NamedCase<StructureCase> {
  esercizio::Testi typed;
  std::vector<spiegazione::Quesito> parts;
  const char* letters;
  // The answers of a) and b), which the worksheet prints first: with a = 0
  // each names its line.
  const char* lineAnswer;
  const char* curveAnswer;
};

class WorkingStructure : public testing::TestWithParam<StructureCase> {};

TEST_P(WorkingStructure, HasThePartsThatMakeSense) {
  const StructureCase& test = GetParam();
  esercizio::Esercizio esercizio;
  Verifica& letti = esercizio.verifica;
  letti.punto = {std::stod(test.typed.x), std::stod(test.typed.y)};
  letti.a = std::stod(test.typed.a);
  letti.b = std::stod(test.typed.b);
  letti.c = std::stod(test.typed.c);
  esercizio.testi = test.typed;
  const esercizio::Soluzione soluzione =
      esercizio::risolviEsercizio(esercizio, false);
  const spiegazione::Svolgimento svolgimento = spiegazione::svolgi(soluzione);
  std::vector<spiegazione::Quesito> parts;
  std::string letters;
  for (const spiegazione::Parte& parte : svolgimento.parti) {
    parts.push_back(parte.quesito);
    letters += spiegazione::lettera(parte.quesito);
    EXPECT_FALSE(parte.titolo.pezzi.empty()) << letters;
    EXPECT_FALSE(parte.risposta.pezzi.empty()) << letters;
    ASSERT_FALSE(parte.righe.empty()) << letters;
    bool mathematics = false;
    for (const spiegazione::Riga& riga : parte.righe) {
      for (const spiegazione::Pezzo& pezzo : riga.pezzi) {
        EXPECT_FALSE(pezzo.testo.empty());
        mathematics =
            mathematics || pezzo.genere == spiegazione::Genere::kMatematica;
      }
      // A formula is mathematics, but a remark on its rounding.
      if (riga.tipo == spiegazione::Tipo::kFormula) {
        EXPECT_EQ(riga.pezzi.front().genere, spiegazione::Genere::kMatematica);
      }
    }
    EXPECT_TRUE(mathematics) << letters;
  }
  EXPECT_EQ(parts, test.parts);
  EXPECT_EQ(letters, test.letters);
  ASSERT_GE(svolgimento.parti.size(), 2U);
  EXPECT_EQ(spiegazione::testoDellaRiga(svolgimento.parti[0].risposta),
            test.lineAnswer);
  EXPECT_EQ(spiegazione::testoDellaRiga(svolgimento.parti[1].risposta),
            test.curveAnswer);
  EXPECT_THAT(spiegazione::testoDellaRiga(svolgimento.conclusione),
              testing::StartsWith("In conclusione: P "));
  // The terminal writes the structure as it is.
  std::ostringstream scritto;
  spiegazione::scriviSvolgimento(scritto, svolgimento);
  std::ostringstream spiegato;
  spiegazione::scriviSpiegazione(spiegato, soluzione);
  EXPECT_EQ(scritto.str(), spiegato.str());
}

using spiegazione::Quesito;

const std::vector<StructureCase> kStructureCases = {
    {"AParabola",
     {"1", "2", "1", "-1", "1"},
     {Quesito::kRetta, Quesito::kParabola, Quesito::kElementi,
      Quesito::kSistema, Quesito::kTangenti},
     "abcde",
     "P appartiene alla retta",
     "P non appartiene alla parabola"},
    {"TwoStraightLines",
     {"0", "5", "0", "2", "3"},
     {Quesito::kRetta, Quesito::kParabola, Quesito::kSistema},
     "abd",
     "P non appartiene alla retta 2y + 3 = 0",
     "P non appartiene alla retta y = 2x + 3"},
};

INSTANTIATE_TEST_SUITE_P(Spiegazione, WorkingStructure,
                         testing::ValuesIn(kStructureCases),
                         testing::PrintToStringParamName());

// A value, and how the working writes it as a factor, as the second term
// of a difference, as the base of a power, as a numerator or a denominator,
// and under a root.
struct PlaceCase : NamedCase<PlaceCase> {
  esercizio::Radicale value;
  const char* factor;
  const char* subtrahend;
  const char* base;
  const char* term;
  const char* root;
};

class Places : public testing::TestWithParam<PlaceCase> {};

TEST_P(Places, PutAValueInParenthesesWhereItsTextNeedsThem) {
  const PlaceCase& test = GetParam();
  const testo::TestoDelValore text =
      spiegazione::testoDelRadicale(test.value, testo::kCifreDelDecimale);
  EXPECT_EQ(spiegazione::fattore(text), test.factor);
  EXPECT_EQ(spiegazione::sottratto(text), test.subtrahend);
  EXPECT_EQ(spiegazione::base(text), test.base);
  EXPECT_EQ(spiegazione::termine(text), test.term);
  EXPECT_EQ(spiegazione::radice(text), test.root);
}

// Returns the rational `valore` as a surd without a root.
esercizio::Radicale rational(const char* valore) {
  mpq_class value(valore);
  value.canonicalize();
  return {value, 0};
}

const std::vector<PlaceCase> kPlaceCases = {
    {"Zero", rational("0"), "0", "0", "0", "0", "√0"},
    {"Integer", rational("2"), "2", "2", "2", "2", "√2"},
    {"NegativeInteger", rational("-2"), "(−2)", "(−2)", "(−2)", "(−2)",
     "√(−2)"},
    {"Decimal", rational("5/2"), "2.5", "2.5", "2.5", "2.5", "√(2.5)"},
    {"PowerOfTen", rational("1000000"), "10⁶", "10⁶", "(10⁶)", "10⁶", "√(10⁶)"},
    {"Product", rational("2500000"), "(2.5·10⁶)", "2.5·10⁶", "(2.5·10⁶)",
     "(2.5·10⁶)", "√(2.5·10⁶)"},
    {"Fraction", rational("2/3"), "(2/3)", "2/3", "(2/3)", "(2/3)", "√(2/3)"},
    {"Rounded", rational("1234567891/9876543211"), "0.1250", "0.1250",
     "(0.1250)", "0.1250", "√(0.1250)"},
    {"Root", {0, 1, 2}, "√2", "√2", "(√2)", "√2", "√(√2)"},
    {"RootOverAnInteger",
     {0, mpq_class(1, 2), 2},
     "(√2/2)",
     "√2/2",
     "(√2/2)",
     "(√2/2)",
     "√(√2/2)"},
    {"Sum",
     {1, -1, 2},
     "(1 − √2)",
     "(1 − √2)",
     "(1 − √2)",
     "(1 − √2)",
     "√(1 − √2)"},
};

INSTANTIATE_TEST_SUITE_P(Spiegazione, Places, testing::ValuesIn(kPlaceCases),
                         testing::PrintToStringParamName());

// An infinite number has no exact value: the working says so, and is
// nothing else.
TEST(WorkingOfAnInfiniteNumber, IsOneLineThatSaysSo) {
  esercizio::Esercizio esercizio;
  esercizio.verifica.a = std::numeric_limits<double>::infinity();
  std::ostringstream out;
  spiegazione::scriviSpiegazione(out,
                                 esercizio::risolviEsercizio(esercizio, false));
  EXPECT_THAT(out.str(), HasSubstr("finiti"));
  EXPECT_THAT(out.str(), Not(HasSubstr("appartiene")));
}

}  // namespace
