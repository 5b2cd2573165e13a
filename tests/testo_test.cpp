#include <gmpxx.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "named_case.h"
#include "testo/a_capo.h"
#include "testo/coordinate.h"
#include "testo/equazione.h"
#include "testo/numero.h"
#include "testo/radicale.h"
#include "testo/razionale.h"
#include "testo/reale.h"
#include "testo/tacca.h"
#include "testo/valore.h"
#include "testo/verdetto.h"

using testo::differenza;
using testo::equazioneDellaParabola;
using testo::equazioneDellaRetta;
using testo::equazioneDiSecondoGrado;
using testo::equazioneEsplicita;
using testo::Forma;
using testo::motivoSenzaRetta;
using testo::testiDelleTacche;
using testo::testoDellaTacca;
using testo::testoDelleCoordinate;
using testo::testoDelNumero;
using testo::testoDelPolinomio;
using testo::testoDelRazionale;
using testo::testoDelReale;
using testo::TestoDelValore;
using testo::vaiACapo;

namespace {

constexpr double kMax = std::numeric_limits<double>::max();
// The least positive double, about 4.94·10⁻³²⁴; a single digit is enough to read it back, hence
// the expected "5·10⁻³²⁴".
constexpr double kSubnormal = std::numeric_limits<double>::denorm_min();

// One number, the significant digits asked for (the shortest that read
// back when none), and its text.
struct NumberCase : NamedCase<NumberCase> {
  double value;
  std::optional<int> digits;
  const char* text;
};

class Numbers : public testing::TestWithParam<NumberCase> {};

TEST_P(Numbers, AreWrittenAsATextbookWritesThem) {
  const NumberCase& test = GetParam();
  EXPECT_EQ(testoDelNumero(test.value, test.digits), test.text);
}

// Plain decimals run from 0.0001 up to, but not including, a million; outside that range a power
// of ten is written, and a mantissa of 1 is left out. The notation is chosen after rounding:
// 999999.7 to 6 digits becomes 1000000, so the text is "10⁶". Digits limit the significant
// figures, not the width: 120000 already has just two and stays whole.
const std::vector<NumberCase> kNumberCases = {
    {"Integer", 3, std::nullopt, "3"},
    {"TrueMinus", -3, std::nullopt, "−3"},
    {"NegativeZeroIsZero", -0.0, std::nullopt, "0"},
    {"ShortestThatReadsBack", 0.1 + 0.2, std::nullopt, "0.30000000000000004"},
    {"JustBelowAMillion", 999999.5, std::nullopt, "999999.5"},
    {"AMillionIsAPower", 1e6, std::nullopt, "10⁶"},
    {"MantissaAndPower", 2e12, std::nullopt, "2·10¹²"},
    {"NegativeExponent", -1.5e-7, std::nullopt, "−1.5·10⁻⁷"},
    {"TenThousandthIsDecimal", 1e-4, std::nullopt, "0.0001"},
    {"BelowATenThousandth", 9.5e-5, std::nullopt, "9.5·10⁻⁵"},
    {"Tolerance", 1e-6, std::nullopt, "10⁻⁶"},
    {"Largest", -kMax, std::nullopt, "−1.7976931348623157·10³⁰⁸"},
    {"Smallest", kSubnormal, std::nullopt, "5·10⁻³²⁴"},
    {"RoundedToDigits", 0.30000000000000004, 1, "0.3"},
    {"RoundedWithoutTrailingZeros", 2.5001, 3, "2.5"},
    {"RoundedIntoAPower", 999999.7, 6, "10⁶"},
    {"IntegerWiderThanItsDigits", 120000, 2, "120000"},
    {"RoundedPower", 1000002, 7, "1.000002·10⁶"},
};

INSTANTIATE_TEST_SUITE_P(Testo, Numbers, testing::ValuesIn(kNumberCases),
                         testing::PrintToStringParamName());

struct EquationCase : NamedCase<EquationCase> {
  double a;
  double b;
  double c;
  const char* line;
  const char* parabola;
};

class Equations : public testing::TestWithParam<EquationCase> {};

TEST_P(Equations, AreWrittenAsAPersonWritesThem) {
  const EquationCase& test = GetParam();
  EXPECT_EQ(equazioneDellaRetta(test.a, test.b, test.c), test.line);
  EXPECT_EQ(equazioneDellaParabola(test.a, test.b, test.c), test.parabola);
}

// Zero terms vanish and a coefficient of 1 or −1 leaves only its sign, attached to the first term
// and spaced between the others. A decimal coefficient touches its letter, as in "0.1x", while one
// with a power of ten needs a dot, as in "10⁻⁹·y". When no term is left, a 0 stands in their
// place.
const std::vector<EquationCase> kEquationCases = {
    {"UnitCoefficients", 1, -1, 1, "x − y + 1 = 0", "y = x² − x + 1"},
    {"ZeroTermsLeftOut", 2, 0, -3.5, "2x − 3.5 = 0", "y = 2x² − 3.5"},
    {"LeadingMinus", -1, 0.5, 0, "−x + 0.5y = 0", "y = −x² + 0.5x"},
    {"AllZero", 0, 0, 0, "0 = 0", "y = 0"},
    {"NegativeZeroIsZero", -0.0, 1, -0.0, "y = 0", "y = x"},
    {"ShortestForm", 0.1, 1e-9, 123456789, "0.1x + 10⁻⁹·y + 1.23456789·10⁸ = 0",
     "y = 0.1x² + 10⁻⁹·x + 1.23456789·10⁸"},
    {"Powers", 1e300, -kMax, 2e6,
     "10³⁰⁰·x − 1.7976931348623157·10³⁰⁸·y + 2·10⁶ = 0",
     "y = 10³⁰⁰·x² − 1.7976931348623157·10³⁰⁸·x + 2·10⁶"},
};

INSTANTIATE_TEST_SUITE_P(Testo, Equations, testing::ValuesIn(kEquationCases),
                         testing::PrintToStringParamName());

// One rational, given as GMP reads it, and its text.
struct RationalCase : NamedCase<RationalCase> {
  std::string value;
  const char* text;
  bool rounded;
};

class Rationals : public testing::TestWithParam<RationalCase> {};

TEST_P(Rationals, AreExactUpToSeventeenDigitsAndRoundedBeyond) {
  const RationalCase& test = GetParam();
  mpq_class value(test.value);
  // GMP does not reduce a fraction read from a string, and its arithmetic expects lowest terms
  // with a positive denominator.
  value.canonicalize();
  const TestoDelValore text = testoDelRazionale(value);
  EXPECT_EQ(text.testo, test.text);
  EXPECT_EQ(text.arrotondato, test.rounded);
}

const std::vector<RationalCase> kRationalCases = {
    {"Zero", "0", "0", false},
    {"Integer", "-3", "−3", false},
    {"Half", "-1/2", "−0.5", false},
    {"SmallPowerOfTwo", "1/1024", "0.0009765625", false},
    {"SeventeenDigits", "12345678901234567", "1.2345678901234567·10¹⁶", false},
    {"EighteenDigitsRounded", "123456789012345678", "1.2345678901234568·10¹⁷",
     true},
    // 0.1 + 0.2 − 0.3 with the three doubles read, exactly:
    // 2.77555756156289135105907917022705078125·10⁻¹⁷.
    {"ResidualOfThreeDoubles", "1/36028797018963968",
     "2.7755575615628914·10⁻¹⁷", true},
    {"ThirdNeverEnds", "1/3", "0.33333333333333333", true},
    {"TwoThirdsRoundUp", "-2/3", "−0.66666666666666667", true},
    {"RoundedIntoTheNextPower", "999999999999999999/1000000000000000000",
     "1.000", true},
    {"BeyondEveryDouble", "1" + std::string(400, '0'), "10⁴⁰⁰", false},
};

INSTANTIATE_TEST_SUITE_P(Testo, Rationals, testing::ValuesIn(kRationalCases),
                         testing::PrintToStringParamName());

// One equation keeps one notation: beside a fraction, a decimal is a
// fraction too, unless that fraction would be too long to be exact.
struct NotationCase : NamedCase<NotationCase> {
  mpq_class a;
  mpq_class b;
  mpq_class c;
  std::string equation;
};

class OneNotation : public testing::TestWithParam<NotationCase> {};

TEST_P(OneNotation, InAnEquation) {
  const NotationCase& test = GetParam();
  const TestoDelValore written =
      equazioneDiSecondoGrado(test.a, test.b, test.c);
  EXPECT_EQ(written.testo, test.equation);
  EXPECT_FALSE(written.arrotondato);
}

const std::vector<NotationCase> kNotationCases = {
    {"DecimalBesideAFraction", mpq_class(1, 2), mpq_class(-19, 6),
     mpq_class(2, 3), "(1/2)x² − (19/6)x + 2/3 = 0"},
    {"DecimalsAlone", mpq_class(1, 4), 1, mpq_class(-1, 2),
     "0.25x² + x − 0.5 = 0"},
    {"ALongDecimalStays", mpq_class("1234567890123456789/10000000000000000000"),
     0, mpq_class(1, 3), "0.1234567890123456789x² + 1/3 = 0"},
};

INSTANTIATE_TEST_SUITE_P(Testo, OneNotation, testing::ValuesIn(kNotationCases),
                         testing::PrintToStringParamName());

// A quadratic with rational coefficients reads as the line's equation does.
TEST(QuadraticEquations, AreWrittenAsTheLinesAre) {
  EXPECT_EQ(equazioneDiSecondoGrado(-1, 2, 0).testo, "−x² + 2x = 0");
  EXPECT_FALSE(equazioneDiSecondoGrado(-1, 2, 0).arrotondato);
  EXPECT_EQ(equazioneDiSecondoGrado(0, 0, 0).testo, "0 = 0");
  // 10¹²⁰⁰ is beyond every double.
  const mpq_class huge("1" + std::string(1200, '0'));
  EXPECT_EQ(equazioneDiSecondoGrado(huge, 1, -1).testo,
            "10¹²⁰⁰·x² + x − 1 = 0");
  const TestoDelValore third = equazioneDiSecondoGrado(1, 0, mpq_class(1, 3));
  EXPECT_EQ(third.testo, "x² + 1/3 = 0");
  EXPECT_FALSE(third.arrotondato);
  EXPECT_EQ(equazioneDiSecondoGrado(mpq_class(-2, 3), 1, 0).testo,
            "−(2/3)x² + x = 0");
  const TestoDelValore long_ = equazioneDiSecondoGrado(
      1, 0, mpq_class(mpz_class(1), mpz_class("12157665459056928801")));
  EXPECT_EQ(long_.testo, "x² + 8.225·10⁻²⁰ = 0");
  EXPECT_TRUE(long_.arrotondato);
  EXPECT_EQ(testoDelPolinomio(0, -1, mpq_class(1, 3)).testo, "−x + 1/3");
  EXPECT_EQ(testoDelPolinomio(0, 0, 0).testo, "0");
  // A coefficient as typed keeps its digits where it is given as many.
  mpq_class typed("10000000000000000000001/10000000000000000000000");
  typed.canonicalize();
  EXPECT_EQ(testo::equazioneDellaRetta(1, typed, 0, 50),
            "x + 1.0000000000000000000001y = 0");
  EXPECT_EQ(testo::testoDelPolinomio(typed, 0, 0, 50).testo,
            "1.0000000000000000000001x²");
  EXPECT_TRUE(testo::testoDelPolinomio(typed, 0, 0).arrotondato);
}

// One rational, given as GMP reads it, and its text in a textbook.
struct FractionCase : NamedCase<FractionCase> {
  std::string value;
  const char* text;
  bool rounded;
};

class Fractions : public testing::TestWithParam<FractionCase> {};

// Tries three forms in turn: the exact decimal if it ends within twenty digits, the fraction in
// lowest terms if it fits in twenty characters, and else a decimal rounded to ten digits.
TEST_P(Fractions, AreDecimalsThenFractionsThenRounded) {
  const FractionCase& test = GetParam();
  mpq_class value(test.value);
  value.canonicalize();
  const TestoDelValore text = testo::testoDellaFrazione(value);
  EXPECT_EQ(text.testo, test.text);
  EXPECT_EQ(text.arrotondato, test.rounded);
}

const std::vector<FractionCase> kFractionCases = {
    {"Integer", "-12", "−12", false},
    {"DecimalThatEnds", "-1/8", "−0.125", false},
    {"TwentyDigitsThatEnd", "12345678901234567891/10",
     "1.2345678901234567891·10¹⁸", false},
    {"ThirdIsAFraction", "2/3", "2/3", false},
    {"LowestTerms", "-26/39", "−2/3", false},
    {"FractionOfTwentyCharacters", "123456789/1234567891",
     "123456789/1234567891", false},
    {"LongerFractionRounded", "1234567891/9876543211", "0.1250", true},
    {"TwentyOneDigitsRounded", "123456789012345678901/100", "1.235·10¹⁸", true},
    // Rounded, an integer of more digits than four is a power: its zeros
    // are not significant.
    {"RoundedBeyondFourIntegerDigits",
     "35390000000000000000001/100000000000000000", "3.539·10⁵", true},
    {"RoundedWithFourIntegerDigits",
     "78470000000000000000001/10000000000000000000", "7847", true},
};

INSTANTIATE_TEST_SUITE_P(Testo, Fractions, testing::ValuesIn(kFractionCases),
                         testing::PrintToStringParamName());

// The value a typed number becomes, and the number as typed.
TEST(TypedNumbers, KeepTheirDigitsAndTellWhatTheyBecome) {
  // 0.1 as a double: 0.1000000000000000055511151231257827021181583404541015625.
  const mpq_class tenth(0.1);
  EXPECT_EQ(testo::testoTroncato(tenth, 20, true), "0.10000000000000000555…");
  EXPECT_EQ(testo::testoTroncato(tenth, 20, false), "0.10000000000000000555…");
  const mpq_class large(100000000000.1);
  EXPECT_EQ(testo::testoTroncato(large, 30, true),
            "100000000000.100006103515625");
  EXPECT_EQ(testo::testoTroncato(large, 5, false), "1.0000…·10¹¹");
  // Below 10⁶ a number has no power of ten, even typed with one.
  EXPECT_EQ(testo::testoTroncato(mpq_class(1000.1), 30, false),
            "1000.10000000000002273736754432…");
  EXPECT_EQ(testo::testoTroncato(mpq_class(-1.1e5), 3, false), "−110000");
  EXPECT_EQ(testo::testoTroncato(mpq_class(1e6 + 0.5), 3, false), "1.00…·10⁶");
  EXPECT_EQ(testo::testoTroncato(mpq_class(-1e-7), 3, true), "−0.0000000999…");
  EXPECT_EQ(testo::testoTroncato(0, 3, true), "0");

  mpq_class typed("1000000000001/10");
  EXPECT_EQ(testo::testoDelDigitato("100000000000.1", typed, 50).testo,
            "100000000000.1");
  EXPECT_EQ(testo::testoDelDigitato("1.000000000001e11", typed, 50).testo,
            "1.000000000001·10¹¹");
  constexpr std::size_t kZeros = 400;
  const mpq_class tiny(mpz_class(1), mpz_class("1" + std::string(kZeros, '0')));
  EXPECT_EQ(testo::testoDelDigitato("1e-400", tiny, 50).testo, "10⁻⁴⁰⁰");
  EXPECT_EQ(testo::testoDelDigitato("-0.50", mpq_class(-1, 2), 50).testo,
            "−0.5");
}

// Surds as a textbook writes them: the root simplified, one denominator,
// no root below it.
TEST(Surds, AreWrittenOverOneDenominator) {
  const auto surd = [](const mpq_class& p, const mpq_class& q, int d) {
    const std::optional<TestoDelValore> scritto =
        testo::testoDelRadicale(p, q, d);
    return scritto ? scritto->testo : std::string("(none)");
  };
  EXPECT_EQ(surd(1, -1, 2), "1 − √2");
  EXPECT_EQ(surd(0, mpq_class(1, 2), 2), "√2/2");
  EXPECT_EQ(surd(0, mpq_class(3, 10), 10), "3√10/10");
  EXPECT_EQ(surd(0, -1, 3), "−√3");
  EXPECT_EQ(surd(mpq_class(-1, 2), mpq_class(1, 2), 5), "(−1 + √5)/2");
  EXPECT_EQ(surd(mpq_class(13, 10), mpq_class(-2, 5), 10), "(13 − 4√10)/10");
  EXPECT_EQ(surd(0, mpq_class(999999999, 2000000000), 2), "(none)");
  EXPECT_EQ(testo::testoDeiDueRadicali(1, -1, 2).value_or(""), "1 ± √2");
  EXPECT_EQ(testo::testoDeiDueRadicali(0, 1, 2).value_or(""), "±√2");
  EXPECT_EQ(testo::testoDeiDueRadicali(mpq_class(-1, 2), mpq_class(1, 2), 5)
                .value_or(""),
            "(−1 ± √5)/2");
}

TEST(NoLine, SaysWhetherTheEquationHoldsForEveryPointOrNone) {
  EXPECT_EQ(motivoSenzaRetta(0), "l'equazione 0 = 0 è un'identità");
  EXPECT_EQ(motivoSenzaRetta(-2.5), "l'equazione −2.5 = 0 è impossibile");
}

// √2 and 10⁴⁰⁰·√2 to ten digits, and a rounding that carries into a new
// digit.
TEST(Reals, AreRoundedToTheirDigits) {
  constexpr mp_bitcnt_t kBits = 256;
  const mpf_class two(2, kBits);
  const mpf_class root(sqrt(two), kBits);
  EXPECT_EQ(testoDelReale(root, 10).testo, "1.414213562");
  EXPECT_TRUE(testoDelReale(root, 10).arrotondato);
  const mpf_class far(root * mpf_class("1e400", kBits), kBits);
  EXPECT_EQ(testoDelReale(-far, 10).testo, "−1.414213562·10⁴⁰⁰");
  // Rounded, a value keeps its zeros up to four digits, and no further.
  EXPECT_EQ(testoDelReale(mpf_class("0.99999999999", kBits), 10).testo,
            "1.000");
  EXPECT_EQ(
      testoDelReale(mpf_class("0.845", kBits), testo::kCifreArrotondate).testo,
      "0.8450");
  EXPECT_EQ(testoDelReale(mpf_class("0.500000005", kBits), 10).testo,
            "0.500000005");
  EXPECT_EQ(testoDelReale(mpf_class(0, kBits), 10).testo, "0");
}

TEST(Coordinates, AreWrittenInParenthesesWithTheNumbersOfATextbook) {
  EXPECT_EQ(testoDelleCoordinate(0.5, -2), "(0.5, −2)");
  EXPECT_EQ(testoDelleCoordinate(-0.0, 2e12), "(0, 2·10¹²)");
  // Four digits of 13408.3… give 13410, whose final zero only holds the units place; being below a
  // million, it takes no power of ten.
  EXPECT_EQ(testoDelleCoordinate(0.61980067765096303, -13408.307939265522, 4),
            "(0.6198, −13410)");
}

// A value's text as one of testo's writers makes it, and what the text
// says of itself: its sign, its form, its rounding.
struct FormCase : NamedCase<FormCase> {
  std::function<TestoDelValore()> write;
  const char* text;
  int sign;
  Forma form;
  bool rounded;
};

class Forms : public testing::TestWithParam<FormCase> {};

TEST_P(Forms, TellTheSignAndTheShapeOfTheirText) {
  const FormCase& test = GetParam();
  const TestoDelValore written = test.write();
  EXPECT_EQ(written.testo, test.text);
  EXPECT_EQ(written.segno, test.sign);
  EXPECT_EQ(written.forma, test.form);
  EXPECT_EQ(written.arrotondato, test.rounded);
}

// The significant digits of a typed number, and of a rounded real.
constexpr int kTypedDigits = 50;
constexpr int kRealDigits = 10;

// Returns the writer of the number typed as `text`, of exact value `value`.
std::function<TestoDelValore()> typed(const char* text,
                                      const mpq_class& value) {
  return [text, value] {
    return testo::testoDelDigitato(text, value, kTypedDigits);
  };
}

// Returns the writer of the double `value`.
std::function<TestoDelValore()> ofDouble(double value) {
  return [value] { return testo::testoDelDoppio(value); };
}

// Returns the writer of the polynomial with these coefficients.
std::function<TestoDelValore()> polynomial(const mpq_class& a,
                                           const mpq_class& b,
                                           const mpq_class& c) {
  return [a, b, c] { return testoDelPolinomio(a, b, c); };
}

// Returns the writer of the rational that GMP reads from `value`.
std::function<TestoDelValore()> fraction(const char* value) {
  return [value] {
    mpq_class rational(value);
    rational.canonicalize();
    return testo::testoDellaFrazione(rational);
  };
}

// Returns the writer of the surd p + q·√d.
std::function<TestoDelValore()> surd(const mpq_class& p, const mpq_class& q,
                                     int d) {
  return [p, q, d] {
    return testo::testoDelRadicale(p, q, d).value_or(TestoDelValore{"(none)"});
  };
}

constexpr mp_bitcnt_t kRealBits = 256;

const std::vector<FormCase> kFormCases = {
    {"Zero", fraction("0"), "0", 0, Forma::kIntero, false},
    {"NegativeInteger", fraction("-12"), "−12", -1, Forma::kIntero, false},
    {"NegativeDecimal", fraction("-1/8"), "−0.125", -1, Forma::kDecimale,
     false},
    {"PowerOfTen", fraction("1000000"), "10⁶", 1, Forma::kPotenza, false},
    {"NegativeProduct", fraction("-2500000"), "−2.5·10⁶", -1, Forma::kProdotto,
     false},
    {"NegativeFraction", fraction("-2/3"), "−2/3", -1, Forma::kFrazione, false},
    {"RoundedDecimal", fraction("1234567891/9876543211"), "0.1250", 1,
     Forma::kDecimale, true},
    {"RoundedProduct", fraction("123456789012345678901/100"), "1.235·10¹⁸", 1,
     Forma::kProdotto, true},
    {"RationalOfSeventeenDigits",
     [] { return testoDelRazionale(mpq_class(-1, 3)); }, "−0.33333333333333333",
     -1, Forma::kDecimale, true},
    {"DoubleProduct", ofDouble(-2.5e6), "−2.5·10⁶", -1, Forma::kProdotto,
     false},
    {"DoubleZero", ofDouble(-0.0), "0", 0, Forma::kIntero, false},
    {"TypedInteger", typed("-7", -7), "−7", -1, Forma::kIntero, false},
    {"TypedDecimal", typed("-0.50", mpq_class(-1, 2)), "−0.5", -1,
     Forma::kDecimale, false},
    {"TypedWithAPower", typed("1e6", 1000000), "10⁶", 1, Forma::kPotenza,
     false},
    {"SumStartingWithAPositiveTerm", surd(1, -1, 2), "1 − √2", 1, Forma::kSomma,
     false},
    {"SumStartingWithANegativeTerm", surd(-1, 1, 2), "−1 + √2", -1,
     Forma::kSomma, false},
    {"NegativeRoot", surd(0, -3, 2), "−3√2", -1, Forma::kRadice, false},
    {"RootOverAnInteger", surd(0, mpq_class(-1, 2), 3), "−√3/2", -1,
     Forma::kFrazione, false},
    // The parenthesis comes first, and the text has no sign of its own.
    {"SumOverAnInteger", surd(mpq_class(-1, 2), mpq_class(-1, 2), 5),
     "(−1 − √5)/2", 1, Forma::kFrazione, false},
    {"RoundedReal",
     [] {
       const mpf_class root(sqrt(mpf_class(2, kRealBits)), kRealBits);
       return testoDelReale(-root * mpf_class("1e400", kRealBits), kRealDigits);
     },
     "−1.414213562·10⁴⁰⁰", -1, Forma::kProdotto, true},
    {"RoundedRealZero", [] { return testoDelReale(mpf_class(0), kRealDigits); },
     "0", 0, Forma::kIntero, true},
    {"Polynomial", polynomial(0, -1, mpq_class(1, 3)), "−x + 1/3", -1,
     Forma::kSomma, false},
    {"PolynomialOfANumber", polynomial(0, 0, -5), "−5", -1, Forma::kIntero,
     false},
    {"ZeroPolynomial", polynomial(0, 0, 0), "0", 0, Forma::kIntero, false},
    {"QuadraticEquation", [] { return equazioneDiSecondoGrado(1, 0, -4, "m"); },
     "m² − 4 = 0", 1, Forma::kSomma, false},
};

INSTANTIATE_TEST_SUITE_P(Testo, Forms, testing::ValuesIn(kFormCases),
                         testing::PrintToStringParamName());

// A letter minus a value, and the line y = mx + q, written from their
// values' texts, whatever their kind.
TEST(FormulasOfTexts, TakeTheSignOfTheirValues) {
  const auto number = [](const char* text, const mpq_class& value) {
    return typed(text, value)();
  };
  EXPECT_EQ(differenza("y", number("-2", -2)), "y + 2");
  EXPECT_EQ(differenza("x", number("1", 1)), "x − 1");
  EXPECT_EQ(differenza("y", number("0", 0)), "y");
  EXPECT_EQ(differenza("x", testo::testoDellaFrazione(mpq_class(-2, 3))),
            "x + 2/3");
  EXPECT_EQ(differenza("x", testo::testoDelRadicale(1, -1, 2).value()),
            "x − (1 − √2)");

  const auto root = [](const mpq_class& p, const mpq_class& q, int d) {
    return testo::testoDelRadicale(p, q, d).value();
  };
  EXPECT_EQ(equazioneEsplicita(root(2, -2, 2), root(-3, 2, 2)),
            "y = (2 − 2√2)x − 3 + 2√2");
  EXPECT_EQ(equazioneEsplicita(root(0, -2, 2), number("-2", -2)),
            "y = −2√2·x − 2");
  EXPECT_EQ(equazioneEsplicita(root(0, mpq_class(1, 2), 2), number("0", 0)),
            "y = (√2/2)x");
  constexpr int kFive = 5;
  EXPECT_EQ(equazioneEsplicita(root(0, 1, 2),
                               root(mpq_class(-1, 2), mpq_class(1, 2), kFive)),
            "y = √2·x + (−1 + √5)/2");
  const auto rounded = [](const char* value) {
    return testoDelReale(mpf_class(value, kRealBits), kRealDigits);
  };
  EXPECT_EQ(equazioneEsplicita(rounded("0.99999999999"), rounded("-2.5")),
            "y ≈ 1.000x − 2.500");
  EXPECT_EQ(equazioneEsplicita(rounded("-0.99999999999"), rounded("2.5")),
            "y ≈ −1.000x + 2.500");
  EXPECT_EQ(equazioneEsplicita(rounded("2.6e306"), rounded("-1e300")),
            "y ≈ 2.600·10³⁰⁶·x − 1.000·10³⁰⁰");
  EXPECT_EQ(equazioneEsplicita(rounded("1e13"), rounded("-2.5e19")),
            "y ≈ 1.000·10¹³·x − 2.500·10¹⁹");
  EXPECT_EQ(equazioneEsplicita(rounded("1.5"), rounded("0")), "y ≈ 1.500x");
}

TEST(Verdicts, AreTheWordsOfTheTable) {
  EXPECT_EQ(testo::verdetto(true), "appartiene");
  EXPECT_EQ(testo::verdetto(false), "non appartiene");
}

// A text, the width of its lines, and the text with its lines broken.
struct WrapCase : NamedCase<WrapCase> {
  const char* text;
  // Counted in characters, not bytes.
  std::size_t columns;
  const char* wrapped;
};

class Wrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksLongLinesAtTheLastSpaceThatFits) {
  const WrapCase& test = GetParam();
  EXPECT_EQ(vaiACapo(test.text, test.columns), test.wrapped);
}

const std::vector<WrapCase> kWrapCases = {
    {"ShortLinesStay", "uno due\n\ntre\n", 7, "uno due\n\ntre\n"},
    {"BrokenAtTheLastSpaceThatFits", "uno due tre quattro\n", 9,
     "uno due\ntre\nquattro\n"},
    {"EveryLineOnItsOwn", "uno due tre\nquattro cinque", 8,
     "uno due\ntre\nquattro\ncinque"},
    // "−" and "≈" are one character each, though three bytes.
    {"CharactersNotBytes", "x ≈ −1 e y ≈ −2\n", 15, "x ≈ −1 e y ≈ −2\n"},
    {"CoordinatesStayTogether", "il punto Q(1, 2) e basta\n", 12,
     "il punto\nQ(1, 2) e\nbasta\n"},
    {"NameAndValueStayTogether", "dove x₁ ≈ −1.6 e x₂ = 3\n", 10,
     "dove\nx₁ ≈ −1.6\ne x₂ = 3\n"},
    {"FormulaSetApartThatFitsStaysWhole", "  1·1 + (−1)·2 + 1 = 0\n", 23,
     "  1·1 + (−1)·2 + 1 = 0\n"},
    // Before a sign outside parentheses, the next line indented.
    {"WideFormulaSetApartBreaksBeforeASign",
     "  d = |ax₀ + by₀ + c|/√(a² + b²) = 4/√13\n", 36,
     "  d = |ax₀ + by₀ + c|/√(a² + b²)\n    = 4/√13\n"},
    {"FormulaInProseStaysTogether", "il valore di ax² + bx + c in x = 1\n", 14,
     "il valore di\nax² + bx + c\nin x = 1\n"},
    {"FormulaInProseWiderThanTheLine", "la retta x − y + 1 = 0 e basta\n", 12,
     "la retta\nx − y + 1\n= 0 e basta\n"},
    {"QuotationStaysTogether", "il programma risponde «non appartiene».\n", 25,
     "il programma risponde\n«non appartiene».\n"},
    {"ANumberNeverBreaks", "  x = 1.234567890123·10⁻⁴⁰⁰\n", 10,
     "  x\n    = 1.234567890123·10⁻⁴⁰⁰\n"},
    {"AWordWiderThanTheLine", "precipitevolissimevolmente sì\n", 10,
     "precipitevolissimevolmente\nsì\n"},
    // ≤ holds its terms as = does; "è", whose last byte is not a sign's,
    // is a word.
    {"SignsOfSeveralBytesHoldTheirTerms",
     "se d ≤ 10⁻⁶ il punto è sulla retta\n", 9,
     "se\nd ≤ 10⁻⁶\nil punto\nè sulla\nretta\n"},
    {"WideFormulaBreaksBeforeEachSign", "  x² − 2x + 1 ≠ 0\n", 10,
     "  x² − 2x\n    + 1\n    ≠ 0\n"},
};

INSTANTIATE_TEST_SUITE_P(Testo, Wrapping, testing::ValuesIn(kWrapCases),
                         testing::PrintToStringParamName());

// The second argument is the step between ticks, which fixes how many digits are kept: 3 * 0.1 is
// slightly more than 0.3 as a double, but a step of 0.1 keeps one decimal. With a step of 1,
// 1000002 needs all seven digits to differ from its neighbours.
TEST(TickLabels, HaveJustTheDigitsThatTellThemApart) {
  EXPECT_EQ(testoDellaTacca(-2, 1), "−2");
  EXPECT_EQ(testoDellaTacca(20, 20), "20");
  EXPECT_EQ(testoDellaTacca(-500000, 500000), "−500000");
  EXPECT_EQ(testoDellaTacca(2e-5, 1e-5), "2·10⁻⁵");
  EXPECT_EQ(testoDellaTacca(0.5, 0.5), "0.5");
  EXPECT_EQ(testoDellaTacca(3 * 0.1, 0.1), "0.3");
  EXPECT_EQ(testoDellaTacca(1e6, 1e6), "10⁶");
  EXPECT_EQ(testoDellaTacca(1.2e6, 2e5), "1.2·10⁶");
  EXPECT_EQ(testoDellaTacca(999998, 1), "999998");
  EXPECT_EQ(testoDellaTacca(1000002, 1), "1.000002·10⁶");
  EXPECT_EQ(testoDellaTacca(0, 5), "0");
}

// One axis, one notation: all as m·10ⁿ when one needs it, 0 aside.
TEST(TickLabels, ShareTheirAxissNotation) {
  using Testi = std::vector<std::string>;
  // −8·10⁵ alone would be written −800000, but 1.2·10⁶ on the same axis needs a power, so it takes
  // one too.
  EXPECT_EQ(testiDelleTacche({-1e6, -8e5, 0, 1.2e6}, 2e5),
            (Testi{"−10⁶", "−8·10⁵", "0", "1.2·10⁶"}));
  // The same from below: 10⁻⁴ alone would be 0.0001, but 2·10⁻⁵ imposes its notation.
  EXPECT_EQ(testiDelleTacche({2e-5, 1e-4}, 1e-5), (Testi{"2·10⁻⁵", "10⁻⁴"}));
  // Rounded to its digits, 999999.6 needs a power of ten.
  EXPECT_EQ(testiDelleTacche({-5e5, 999999.6}, 5e5), (Testi{"−5·10⁵", "10⁶"}));
  EXPECT_EQ(testiDelleTacche({-0.5, 0, 0.5}, 0.5), (Testi{"−0.5", "0", "0.5"}));
  // An axis without ticks gives an empty list.
  EXPECT_EQ(testiDelleTacche({}, 1), Testi{});
}

}  // namespace
