#include <gmpxx.h>

#include <ostream>
#include <string>
#include <vector>

#include "esercizio/numero.h"
#include "gtest/gtest.h"

namespace {

// A typed number, the double read from it, and its value.
struct TypedCase {
  const char* name;
  std::string text;
  double read;
  std::string value;  // as GMP writes a rational, "-3/2000"
  bool fromDouble;
};

// Names the case, in test names and failures.
void PrintTo(const TypedCase& test, std::ostream* os) { *os << test.name; }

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

}  // namespace
