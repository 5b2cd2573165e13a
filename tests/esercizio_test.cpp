#include <gmpxx.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "esercizio/aritmetica.h"
#include "esercizio/calcola.h"
#include "esercizio/calcoli.h"
#include "esercizio/dati.h"
#include "esercizio/esatti.h"
#include "esercizio/numero.h"
#include "esercizio/tangenti.h"
#include "gtest/gtest.h"
#include "named_case.h"

namespace {

// A typed number, the double read from it, and its value.
struct TypedCase : NamedCase<TypedCase> {
  std::string text;
  double read;
  std::string value;  // as GMP writes a rational, "-3/2000"
  bool fromDouble;
};

class TypedNumber : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedNumber, IsTheDecimalAsWrittenWithinTheLimits) {
  const TypedCase& test = GetParam();
  const esercizio::ValoreDigitato valore =
      esercizio::valoreDigitato(test.text, test.read);
  EXPECT_EQ(valore.esatto, mpq_class(test.value));
  EXPECT_EQ(valore.dalDoppio, test.fromDouble);
}

const std::vector<TypedCase> kTypedCases = {
    {"OneTenth", "0.1", 0.1, "1/10", false},
    {"Negative", "-1.5e-3", -1.5e-3, "-3/2000", false},
    {"PlusAndNoLeadingDigit", "+.5", 0.5, "1/2", false},
    {"NoDigitAfterThePoint", "5.", 5, "5", false},
    {"CapitalExponent", "1E3", 1e3, "1000", false},
    {"ExponentWithPlus", "2.5e+2", 250, "250", false},
    {"LeadingAndTrailingZeros", "000001.2500000", 1.25, "5/4", false},
    {"MoreDigitsThanADouble", "100000000000.1", 100000000000.1,
     "1000000000001/10", false},
    {"BelowTheDoublesRange", "1e-400", 0, "1/1" + std::string(400, '0'), false},
    {"SmallestWithinTheLimit", "1e-1000", 0, "1/1" + std::string(1000, '0'),
     false},
    {"ZeroWithAHugeExponent", "0e99999999999999", 0, "0", false},
    {"NegativeZero", "-0.0", -0.0, "0", false},
    // The most digits that a 64-bit word holds, all 9, and 2⁶⁴, one more.
    {"NineteenDigits", "9999999999999999999", 1e19, "9999999999999999999",
     false},
    {"TwentyDigits", "-18446744073709551616e-20", -0.1844674407370955,
     "-17592186044416/95367431640625", false},
    {"FiftySignificantDigits", "1." + std::string(48, '0') + "1", 1,
     "1" + std::string(48, '0') + "1/1" + std::string(49, '0'), false},
    // Trailing zeros are no digits: the value is 1, however long.
    {"MillionTrailingZeros", "1." + std::string(1'000'000, '0'), 1, "1", false},
    // Beyond the limits: the double's own value.
    {"FiftyOneSignificantDigits", "1." + std::string(49, '0') + "1", 1, "1",
     true},
    {"MillionDigits", "0." + std::string(1'000'000, '3'), 1.0 / 3,
     "6004799503160661/18014398509481984", true},
    {"BeyondTheSmallestExponent", "1e-1001", 0, "0", true},
    {"HugeNegativeExponent", "1e-99999999999999999999", 0, "0", true},
    {"LeadingZerosDoNotCount", std::string(1'000'000, '0') + "1e-5", 1e-5,
     "1/100000", false},
    {"EmptyText", "", 0.1, "3602879701896397/36028797018963968", true},
};

INSTANTIATE_TEST_SUITE_P(Numero, TypedNumber, testing::ValuesIn(kTypedCases),
                         testing::PrintToStringParamName());

namespace core {

using esercizio::Dati;
using esercizio::Radicale;

// Returns the value of a number typed as `testo`.
mpq_class typed(const std::string& testo) {
  return esercizio::valoreDigitato(testo, std::strtod(testo.c_str(), nullptr))
      .esatto;
}

// The five numbers of a case, as typed.
struct Numbers {
  const char* x;
  const char* y;
  const char* a;
  const char* b;
  const char* c;
};

// Returns the numbers of a case, exactly.
Dati datiOf(const Numbers& numeri) {
  return {typed(numeri.x), typed(numeri.y), typed(numeri.a), typed(numeri.b),
          typed(numeri.c)};
}

// Returns a surd as "p", "q√d" or "p + q√d", GMP writing p and q.
std::string text(const Radicale& valore) {
  if (sgn(valore.q) == 0) {
    return valore.p.get_str();
  }
  const std::string radice = valore.q.get_str() + "√" + valore.d.get_str();
  return sgn(valore.p) == 0 ? radice : valore.p.get_str() + " + " + radice;
}

// Returns a point as "(x, y)", each coordinate as text() writes it.
std::string text(const Radicale& x, const Radicale& y) {
  return "(" + text(x) + ", " + text(y) + ")";
}

std::string text(const esercizio::PuntoRazionale& punto) {
  return "(" + punto.x.get_str() + ", " + punto.y.get_str() + ")";
}

// One case of the line: its residual, its explicit form (m and q, or k),
// the distance and the foot H.
struct LineCase : NamedCase<LineCase> {
  Numbers numbers;
  const char* residual;
  const char* explicitForm;  // "m q", "k", or "" when there is no line
  const char* distance;
  const char* foot;
};

class Line : public testing::TestWithParam<LineCase> {};

TEST_P(Line, GivesItsValuesExactly) {
  const LineCase& test = GetParam();
  const esercizio::DellaRetta retta =
      esercizio::dellaRetta(datiOf(test.numbers));
  EXPECT_EQ(retta.residuo.get_str(), test.residual);
  std::string forma;
  if (retta.m) {
    forma = retta.m->get_str() + " " + retta.q->get_str();
  } else if (retta.k) {
    forma = retta.k->get_str();
  }
  EXPECT_EQ(forma, test.explicitForm);
  if (retta.esiste) {
    EXPECT_EQ(text(retta.distanza), test.distance);
    EXPECT_EQ(text(retta.piede), test.foot);
  }
}

const std::vector<LineCase> kLineCases = {
    {"PointOnTheLine", {"1", "2", "1", "-1", "1"}, "0", "1 1", "0", "(1, 2)"},
    {"DecimalsSumToZero",
     {"0.1", "0.2", "1", "1", "-0.3"},
     "0",
     "-1 3/10",
     "0",
     "(1/10, 1/5)"},
    {"LargeDecimalsSumToZero",
     {"100000000000.1", "100000000000", "1", "-1", "-0.1"},
     "0",
     "1 -1/10",
     "0",
     "(1000000000001/10, 100000000000)"},
    {"ResidualIsTheToleranceExactly",
     {"1.3", "1", "1", "1", "-2.300001"},
     "-1/1000000",
     "-1 2300001/1000000",
     "1/2000000√2",
     "(2600001/2000000, 2000001/2000000)"},
    {"RootOfTheNormSimplified",
     {"0", "2", "3", "-3", "2"},
     "-4",
     "1 2/3",
     "2/3√2",
     "(2/3, 4/3)"},
    {"DenominatorRationalised",
     {"0", "0", "1", "3", "-3"},
     "-3",
     "-1/3 1",
     "3/10√10",
     "(3/10, 9/10)"},
    {"VerticalWhenBIsZero",
     {"3", "5", "2", "0", "-4"},
     "2",
     "2",
     "1",
     "(2, 5)"},
    {"HorizontalWhenAIsZero",
     {"1", "2", "0", "2", "-6"},
     "-2",
     "0 3",
     "1",
     "(1, 3)"},
    {"NoLineWhenAAndBAreZero", {"1", "1", "0", "0", "5"}, "5", "", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Esercizio, Line, testing::ValuesIn(kLineCases),
                         testing::PrintToStringParamName());

// One case of the parabola: its value at the point's abscissa and the
// point's deviation; Δ, the vertex, the focus and the directrix; and the
// solutions of a·x² + b·x + c = 0.
struct ParabolaCase : NamedCase<ParabolaCase> {
  Numbers numbers;
  const char* value;
  const char* deviation;
  const char* conic;  // "Δ V F directrix", or "" when a = 0
  std::vector<std::string> solutions;
};

class Parabola : public testing::TestWithParam<ParabolaCase> {};

TEST_P(Parabola, GivesItsValuesExactly) {
  const ParabolaCase& test = GetParam();
  const esercizio::DellaParabola parabola =
      esercizio::dellaParabola(datiOf(test.numbers));
  EXPECT_EQ(parabola.valore.get_str(), test.value);
  EXPECT_EQ(parabola.scarto.get_str(), test.deviation);
  std::string conica;
  if (parabola.conica) {
    conica = parabola.conica->delta.get_str() + " " +
             text(parabola.conica->vertice) + " " +
             text(parabola.conica->fuoco) + " " +
             parabola.conica->direttrice.get_str();
  }
  EXPECT_EQ(conica, test.conic);
  std::vector<std::string> soluzioni;
  for (const Radicale& x : parabola.sullAsseX.soluzioni) {
    soluzioni.push_back(text(x));
  }
  if (parabola.sullAsseX.indeterminata) {
    soluzioni.emplace_back("every x");
  }
  EXPECT_EQ(soluzioni, test.solutions);
  EXPECT_EQ(text(parabola.sullAsseY),
            "(0, " + typed(test.numbers.c).get_str() + ")");
}

const std::vector<ParabolaCase> kParabolaCases = {
    {"NoRealSolutions",
     {"1", "2", "1", "-1", "1"},
     "1",
     "1",
     "-3 (1/2, 3/4) (1/2, 1) 1/2",
     {}},
    {"SquareRootSimplified",
     {"2", "5", "1", "0", "-2"},
     "2",
     "3",
     "8 (0, -2) (0, -7/4) -9/4",
     {"-1√2", "1√2"}},
    {"OnePlusOrMinusRootTwo",
     {"0", "0", "1", "-2", "-1"},
     "-1",
     "1",
     "8 (1, -2) (1, -7/4) -9/4",
     {"1 + -1√2", "1 + 1√2"}},
    {"HalvesOfRootFive",
     {"0", "0", "1", "1", "-1"},
     "-1",
     "1",
     "5 (-1/2, -5/4) (-1/2, -1) -3/2",
     {"-1/2 + -1/2√5", "-1/2 + 1/2√5"}},
    {"DownwardsSolutionsIncrease",
     {"0", "0", "-2", "0", "1"},
     "1",
     "-1",
     "8 (0, 1) (0, 7/8) 9/8",
     {"-1/2√2", "1/2√2"}},
    {"TangentToTheXAxis",
     {"0", "0", "1", "-2", "1"},
     "1",
     "-1",
     "0 (1, 0) (1, 1/4) -1/4",
     {"1"}},
    {"DecimalsExactly",
     {"0.1", "0", "0.1", "0.2", "0.3"},
     "321/1000",
     "-321/1000",
     "-2/25 (-1, 1/5) (-1, 27/10) -23/10",
     {}},
    {"LineWhenAIsZero", {"1", "1", "0", "2", "-4"}, "-2", "3", "", {"2"}},
    {"EveryXWhenAllAreZero",
     {"1", "1", "0", "0", "0"},
     "0",
     "1",
     "",
     {"every x"}},
    {"NoXWhenOnlyCIsNotZero", {"1", "1", "0", "0", "3"}, "3", "-2", "", {}},
};

INSTANTIATE_TEST_SUITE_P(Esercizio, Parabola, testing::ValuesIn(kParabolaCases),
                         testing::PrintToStringParamName());

// One case of the system: how the line lies and the common points.
struct SystemCase : NamedCase<SystemCase> {
  Numbers numbers;
  esercizio::Posizione position;
  std::vector<std::string> common;
};

class System : public testing::TestWithParam<SystemCase> {};

TEST_P(System, FindsTheCommonPointsExactly) {
  const SystemCase& test = GetParam();
  const esercizio::DelSistema sistema =
      esercizio::delSistema(datiOf(test.numbers));
  EXPECT_EQ(sistema.posizione, test.position);
  std::vector<std::string> comuni;
  for (const esercizio::PuntoRadicale& punto : sistema.comuni) {
    comuni.push_back(text(punto.x, punto.y));
  }
  EXPECT_EQ(comuni, test.common);
}

using esercizio::Posizione;

const std::vector<SystemCase> kSystemCases = {
    {"Secant",
     {"1", "2", "1", "-1", "1"},
     Posizione::kSecante,
     {"(0, 1)", "(2, 3)"}},
    {"SecantThroughIrrationalPoints",
     {"0", "0", "1", "1", "-1"},
     Posizione::kSecante,
     {"(-1 + -1√3, 2 + 1√3)", "(-1 + 1√3, 2 + -1√3)"}},
    // Rounded to doubles, these would be external and secant.
    {"TangentTypedWithDecimals",
     {"0", "0", "-3", "1.5", "-0.0125"},
     Posizione::kTangente,
     {"(-1/12, -19/120)"}},
    {"AnotherTangentTypedWithDecimals",
     {"0", "0", "-3", "-0.6", "2.42"},
     Posizione::kTangente,
     {"(11/15, 11/30)"}},
    {"External", {"0", "0", "1", "1", "1"}, Posizione::kEsterna, {}},
    {"VerticalLine",
     {"0", "0", "2", "0", "-4"},
     Posizione::kVerticale,
     {"(2, 4)"}},
    {"TwoLinesWhenAIsZero",
     {"0", "0", "0", "2", "-6"},
     Posizione::kDueRette,
     {"(9/2, 3)"}},
    {"NoLine", {"0", "0", "0", "0", "1"}, Posizione::kNessunaRetta, {}},
};

INSTANTIATE_TEST_SUITE_P(Esercizio, System, testing::ValuesIn(kSystemCases),
                         testing::PrintToStringParamName());

// The resolving equation as a textbook writes it: its first coefficient
// positive and, where the denominators are small, whole coefficients with
// no common factor.
struct ResolvingCase : NamedCase<ResolvingCase> {
  Numbers numbers;
  const char* equation;  // "a b c", as GMP writes them
};

class Resolving : public testing::TestWithParam<ResolvingCase> {};

TEST_P(Resolving, IsTheTextbooksEquation) {
  const ResolvingCase& test = GetParam();
  const esercizio::DelSistema sistema =
      esercizio::delSistema(datiOf(test.numbers));
  ASSERT_TRUE(sistema.risolvente.has_value());
  const esercizio::SecondoGrado& equazione = *sistema.risolvente;
  EXPECT_EQ(equazione.a.get_str() + " " + equazione.b.get_str() + " " +
                equazione.c.get_str(),
            test.equation);
}

const std::vector<ResolvingCase> kResolvingCases = {
    // x + 1 = x² − x + 1.
    {"Integers", {"1", "2", "1", "-1", "1"}, "1 -2 0"},
    // −x + 0.3 = x² + x − 0.3, times 5.
    {"DecimalsMadeWhole", {"0", "0", "1", "1", "-0.3"}, "5 10 -3"},
    // −(2/3)x − 4/3 = −2x² − 3x − 4, times −3.
    {"FirstCoefficientPositive", {"0", "0", "-2", "-3", "-4"}, "6 7 8"},
    // 2x + 1/120 = −3x² + 1.5x − 0.0125, times 48.
    {"TangentTypedWithDecimals",
     {"0", "0", "-3", "1.5", "-0.0125"},
     "144 24 1"},
    // Denominators of 10⁹ stay.
    {"LargeDenominatorsStay",
     {"0", "0", "1e-9", "1e-9", "-3e-18"},
     "1/1000000000 1000000001/1000000000 -3000000003/1000000000000000000"},
    // a = 0: −1.5 = 2x + 3, of the first degree, times 2.
    {"FirstDegree", {"0", "0", "0", "2", "3"}, "0 4 9"},
};

INSTANTIATE_TEST_SUITE_P(Esercizio, Resolving,
                         testing::ValuesIn(kResolvingCases),
                         testing::PrintToStringParamName());

// The tangents from the point: each as "m q (x, y)", the line
// y = m·x + q and its point of contact.
struct TangentsCase : NamedCase<TangentsCase> {
  Numbers numbers;
  std::vector<std::string> tangents;
};

class Tangents : public testing::TestWithParam<TangentsCase> {};

// Returns the tangents from the point of `numbers`, as the record holds
// them.
std::vector<esercizio::Tangente> tangentsOf(const Numbers& numbers) {
  const esercizio::Dati dati = datiOf(numbers);
  return esercizio::tangentiDa(dati, esercizio::dellaParabola(dati).scarto)
      .tangenti;
}

TEST_P(Tangents, AreTheLinesThroughThePointWithOneCommonPoint) {
  const TangentsCase& test = GetParam();
  std::vector<std::string> found;
  for (const esercizio::Tangente& tangente : tangentsOf(test.numbers)) {
    found.push_back(text(tangente.m) + " " + text(tangente.q) + " " +
                    text(tangente.x, tangente.y));
  }
  EXPECT_EQ(found, test.tangents);
}

const std::vector<TangentsCase> kTangentsCases = {
    // y = x² from (0, −1): m² − 4 = 0.
    {"TwoFromOutside",
     {"0", "-1", "1", "0", "0"},
     {"-2 -1 (-1, 1)", "2 -1 (1, 1)"}},
    // From (1, −1): m² − 4m − 4 = 0, m = 2 ± 2√2.
    {"TwoThroughIrrationalPoints",
     {"1", "-1", "1", "0", "0"},
     {"2 + -2√2 -3 + 2√2 (1 + -1√2, 3 + -2√2)",
      "2 + 2√2 -3 + -2√2 (1 + 1√2, 3 + 2√2)"}},
    // On the parabola: the tangent at P.
    {"OneAtThePoint", {"1", "1", "1", "0", "0"}, {"2 -1 (1, 1)"}},
    // Inside: m² + 4 = 0 has no real solution.
    {"NoneFromInside", {"0", "1", "1", "0", "0"}, {}},
    // Downwards, typed with decimals: y = −x² + 0.5 from (0, 1.5).
    {"TwoToADownwardParabola",
     {"0", "1.5", "-1", "0", "0.5"},
     {"-2 3/2 (1, -1/2)", "2 3/2 (-1, -1/2)"}},
};

INSTANTIATE_TEST_SUITE_P(Esercizio, Tangents, testing::ValuesIn(kTangentsCases),
                         testing::PrintToStringParamName());

// The fascio's equation with the parabola for each tangent's m, as "B C"
// of a·x² + B·x + C = 0: a square, whose double root is the point of
// contact.
class TangentsEquation : public testing::TestWithParam<TangentsCase> {};

TEST_P(TangentsEquation, HasTheDoubleRootOfTheContact) {
  const TangentsCase& test = GetParam();
  std::vector<std::string> found;
  for (const esercizio::Tangente& tangente : tangentsOf(test.numbers)) {
    found.push_back(text(tangente.perX) + " " + text(tangente.noto));
  }
  EXPECT_EQ(found, test.tangents);
}

const std::vector<TangentsCase> kTangentsEquationCases = {
    // y = x² − x + 1 from (5, 5): (x − 1)² and (x − 9)².
    {"TwoSquares", {"5", "5", "1", "-1", "1"}, {"-2 1", "-18 81"}},
    // y = x² from (1, −1), m = 2 ± 2√2: (x − 1 ± √2)².
    {"IrrationalSquares",
     {"1", "-1", "1", "0", "0"},
     {"-2 + 2√2 3 + -2√2", "-2 + -2√2 3 + 2√2"}},
    // Downwards, −x² + 0.5 from (0, 1.5): −(x ∓ 1)².
    {"DownwardSquares", {"0", "1.5", "-1", "0", "0.5"}, {"2 -1", "-2 -1"}},
};

INSTANTIATE_TEST_SUITE_P(Esercizio, TangentsEquation,
                         testing::ValuesIn(kTangentsEquationCases),
                         testing::PrintToStringParamName());

// One case of the nearest points: each coordinate and the distance, exact
// as text() writes them, or else the double nearest to it.
struct NearestCase : NamedCase<NearestCase> {
  Numbers numbers;
  std::vector<std::string> points;  // exact, or empty
  std::vector<double> doubles;      // x₁, y₁, x₂, y₂…
  std::string distance;             // exact, or empty
  double distanceDouble;
};

class Nearest : public testing::TestWithParam<NearestCase> {};

TEST_P(Nearest, FindsThePointsOfTheParabolaNearestToThePoint) {
  const NearestCase& test = GetParam();
  const esercizio::PiuVicini vicini =
      esercizio::piuVicini(datiOf(test.numbers));
  std::vector<std::string> punti;
  std::vector<double> doppi;
  for (const esercizio::PuntoReale& punto : vicini.punti) {
    if (punto.x.esatto && punto.y.esatto) {
      punti.push_back(text(*punto.x.esatto, *punto.y.esatto));
    }
    doppi.push_back(esercizio::doppio(punto.x));
    doppi.push_back(esercizio::doppio(punto.y));
  }
  EXPECT_EQ(punti, test.points);
  EXPECT_EQ(doppi, test.doubles);
  EXPECT_EQ(vicini.distanza.esatto ? text(*vicini.distanza.esatto) : "",
            test.distance);
  EXPECT_EQ(esercizio::doppio(vicini.distanza), test.distanceDouble);
}

const std::vector<NearestCase> kNearestCases = {
    {"OnTheParabola", {"2", "3", "1", "-1", "1"}, {"(2, 3)"}, {2, 3}, "0", 0},
    {"RationalFootOfTheNormal",
     {"7", "-6", "9", "9", "-3"},
     {"(-2/9, -41/9)"},
     {-0.22222222222222221, -4.5555555555555554},
     "13/9√26",
     7.3652504085229111},
    {"VertexWhenInsideOnTheAxis",
     {"0", "0.25", "1", "0", "0"},
     {"(0, 0)"},
     {0, 0},
     "1/4",
     0.25},
    {"TwoSymmetricBeyondTheCentreOfCurvature",
     {"0", "2.5", "1", "0", "0"},
     {"(-1√2, 2)", "(1√2, 2)"},
     {-1.4142135623730951, 2, 1.4142135623730951, 2},
     "3/2",
     1.5},
    // About y = 2x² − 4x + 3, whose vertex is (1, 1) and whose centre of
    // curvature there is (1, 1.25): the vertex, up to that centre and at
    // it; two points just beyond it.
    {"VertexJustInsideTheCentreOfCurvature",
     {"1", "1.2499999999", "2", "-4", "3"},
     {"(1, 1)"},
     {1, 1},
     "2499999999/10000000000",
     0.2499999999},
    {"VertexAtTheCentreOfCurvature",
     {"1", "1.25", "2", "-4", "3"},
     {"(1, 1)"},
     {1, 1},
     "1/4",
     0.25},
    {"TwoJustBeyondTheCentreOfCurvature",
     {"1", "1.2500000001", "2", "-4", "3"},
     {"(1 + -1/200000√2, 10000000001/10000000000)",
      "(1 + 1/200000√2, 10000000001/10000000000)"},
     {0.9999929289321882, 1.0000000001, 1.000007071067812, 1.0000000001},
     "3/200000√277777778",
     0.2500000001},
    // The doubles once wrote the ordinate, 0, as −3.96·10⁻¹²³⁴.
    {"OnTheAxisWithZeroOrdinate",
     {"0", "0.5", "1", "0", "-2"},
     {"(-1√2, 0)", "(1√2, 0)"},
     {-1.4142135623730951, 0, 1.4142135623730951, 0},
     "3/2",
     1.5},
    // Off the axis by a hair: one point, on its side.
    {"OneWhenJustOffTheAxis",
     {"-5e-324", "1", "0.25", "0", "-3"},
     {},
     {-2.8284271247461903, -1},
     "",
     3.4641016151377544},
    // Steep: the doubles once gave d ≈ 2.9·10²⁸⁵.
    {"Steep",
     {"1", "0", "1e308", "0", "1"},
     {},
     {4.9999999999999995e-309, 1},
     "",
     1.4142135623730951},
    {"CloseToTheParabola",
     {"1", "1.000000001", "1", "-1", "1"},
     {},
     {1.0000000005, 1.0000000005},
     "",
     7.0710678100977078e-10},
    {"NearTheVertexOfANarrowParabola",
     {"0", "0", "-3", "1.5", "-0.0125"},
     {},
     {0.005773388985930915, -0.0039399125822522328},
     "",
     0.0069896302862639207},
    // The vertex is beyond every double: nearly the line y = 2x.
    {"AlmostALine",
     {"-9.826637496984098", "8.841508137659215", "5e-324", "2", "1e-300"},
     {},
     {1.5712757556668664, 3.1425515113337328},
     "",
     12.743254417286646},
    {"NearerThanADoubleTells",
     {"1e-300", "0.5", "4.5163700092871615", "9.963199045703213", "0.5"},
     {},
     {9.9735366940420801e-303, 0.5},
     "",
     9.950007353293554e-301},
    {"FootOfThePerpendicularWhenAIsZero",
     {"0", "2", "0", "1", "0"},
     {"(1, 1)"},
     {1, 1},
     "1√2",
     1.4142135623730951},
};

INSTANTIATE_TEST_SUITE_P(Esercizio, Nearest, testing::ValuesIn(kNearestCases),
                         testing::PrintToStringParamName());

// The double nearest to an exact value, rounded once.
struct DoubleCase : NamedCase<DoubleCase> {
  Radicale value;
  double nearest;
};

class NearestDouble : public testing::TestWithParam<DoubleCase> {};

TEST_P(NearestDouble, RoundsOnce) {
  EXPECT_EQ(esercizio::doppio(GetParam().value), GetParam().nearest);
}

const std::vector<DoubleCase> kDoubleCases = {
    {"OneTenth", esercizio::razionale(mpq_class(1, 10)), 0.1},
    {"MinusOneThird", esercizio::razionale(mpq_class(-1, 3)),
     -0.33333333333333331},
    // 2⁵³/(2⁵³ − 1) = 1 + 2⁻⁵³ + 2⁻¹⁰⁶ + …, of integers at the edge of
    // those a double holds exactly: just above the tie of 1 and its next.
    {"QuotientOfTheLargestExactIntegers",
     esercizio::razionale(
         mpq_class(mpz_class(1) << 53, (mpz_class(1) << 53) - 1)),
     1.0000000000000002},
    // (2⁵³ + 1)/2 = 2⁵² + 1/2, a tie, goes to the even 2⁵².
    {"TieBeyondTheExactIntegers",
     esercizio::razionale(mpq_class((mpz_class(1) << 53) + 1, 2)),
     4503599627370496.0},
    // 1 + 2⁻⁵³ + 2⁻²⁰⁰ lies just above the tie of 1 and its next double.
    {"JustAboveATie",
     esercizio::razionale(mpq_class(1) + mpq_class(1, mpz_class(1) << 53) +
                          mpq_class(1, mpz_class(1) << 200)),
     1.0000000000000002},
    {"Subnormal", esercizio::razionale(mpq_class(3, mpz_class(1) << 1074)),
     3 * 0x1p-1074},
    {"JustAboveHalfTheLeastSubnormal",
     esercizio::razionale(mpq_class(1, mpz_class(1) << 1075) +
                          mpq_class(1, mpz_class(1) << 1200)),
     0x1p-1074},
    {"HalfTheLeastSubnormalIsZero",
     esercizio::razionale(mpq_class(1, mpz_class(1) << 1075)), 0},
    // 1 − √2, whose terms cancel.
    {"Cancelling", esercizio::radicale(1, -1, 2), -0.41421356237309503},
    {"FarBeyondADouble",
     esercizio::radicale(0, mpq_class(mpz_class("1" + std::string(400, '0'))),
                         2),
     HUGE_VAL},
};

INSTANTIATE_TEST_SUITE_P(Radicale, NearestDouble,
                         testing::ValuesIn(kDoubleCases),
                         testing::PrintToStringParamName());

// One square root, simplified: the radicand, and √ of it as text() writes
// it, and whether its d is shown square-free.
struct RootCase : NamedCase<RootCase> {
  mpq_class radicand;
  const char* root;
  bool squareFree;
};

class SquareRoot : public testing::TestWithParam<RootCase> {};

TEST_P(SquareRoot, TakesTheSquaresOut) {
  const Radicale radice = esercizio::radicale(0, 1, GetParam().radicand);
  EXPECT_EQ(text(radice), GetParam().root);
  EXPECT_EQ(radice.libero, GetParam().squareFree);
}

const std::vector<RootCase> kRootCases = {
    {"Eight", mpq_class(8), "2√2", true},
    {"AHalf", mpq_class(1, 2), "1/2√2", true},
    {"NineTenths", mpq_class(9, 10), "3/10√10", true},
    {"ASquare", mpq_class(49, 4), "7/2", true},
    {"BeyondAMachineInteger", mpq_class(mpz_class(3) << 70), "34359738368√3",
     true},
    // 1009⁴: the square of a prime too large to be tried, taken out
    // since what is left after the small ones is checked as a whole.
    {"SquareOfALargePrime", mpq_class(mpz_class(1009) * 1009 * 1009 * 1009),
     "1018081", true},
    // Two primes beyond 1000, each once: below 1000³, so shown square-free.
    {"TwoLargePrimes", mpq_class(1009 * 1013), "1√1022117", true},
};

INSTANTIATE_TEST_SUITE_P(Radicale, SquareRoot, testing::ValuesIn(kRootCases),
                         testing::PrintToStringParamName());

}  // namespace core

}  // namespace
