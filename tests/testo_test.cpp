#include <limits>
#include <optional>
#include <ostream>
#include <vector>

#include "gtest/gtest.h"
#include "testo/coordinate.h"
#include "testo/equazione.h"
#include "testo/numero.h"

namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kSubnormal = std::numeric_limits<double>::denorm_min();

// One number, the significant digits asked for (the shortest that read
// back when none), and its text.
struct NumberCase {
  const char* name;
  double value;
  std::optional<int> digits;
  const char* text;
};

void PrintTo(const NumberCase& test, std::ostream* os) { *os << test.name; }

class Numbers : public testing::TestWithParam<NumberCase> {};

TEST_P(Numbers, AreWrittenAsATextbookWritesThem) {
  const NumberCase& test = GetParam();
  EXPECT_EQ(testoDelNumero(test.value, test.digits), test.text);
}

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

struct EquationCase {
  const char* name;
  double a;
  double b;
  double c;
  const char* line;
  const char* parabola;
};

void PrintTo(const EquationCase& test, std::ostream* os) { *os << test.name; }

class Equations : public testing::TestWithParam<EquationCase> {};

TEST_P(Equations, AreWrittenAsAPersonWritesThem) {
  const EquationCase& test = GetParam();
  EXPECT_EQ(equazioneDellaRetta(test.a, test.b, test.c), test.line);
  EXPECT_EQ(equazioneDellaParabola(test.a, test.b, test.c), test.parabola);
}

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

TEST(Coordinates, AreWrittenInParenthesesWithTheNumbersOfATextbook) {
  EXPECT_EQ(testoDelleCoordinate(0.5, -2), "(0.5, −2)");
  EXPECT_EQ(testoDelleCoordinate(-0.0, 2e12), "(0, 2·10¹²)");
  EXPECT_EQ(testoDelleCoordinate(0.61980067765096303, -13408.307939265522, 4),
            "(0.6198, −13410)");
}

}  // namespace
