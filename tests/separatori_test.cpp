// The separators of the numbers written: the decimal point and a comma
// between coordinates, or the decimal comma and a semicolon, as the
// LC_NUMERIC locale has it.

#include "testo/separatori.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gtest/gtest.h"
#include "locale_tolto.h"
#include "named_case.h"
#include "testo/coordinate.h"
#include "testo/equazione.h"
#include "testo/numero.h"
#include "testo/razionale.h"
#include "testo/reale.h"
#include "testo/tacca.h"

namespace {

using testo::Separatori;

// The writers of numbers, each of the values of a case.
enum class Writer {
  kNumber,            // testoDelNumero(doubles[0]), with `digits` if not 0
  kWithAPower,        // testoConPotenza(doubles[0], digits)
  kCoordinates,       // testoDelleCoordinate(doubles[0], doubles[1])
  kPair,              // testoDellaCoppia(texts[0], texts[1])
  kTick,              // testoDellaTacca(doubles[0], doubles[1])
  kTicks,             // testiDelleTacche({doubles[0], doubles[1]},
                      // doubles[2]), joined by a blank
  kLine,              // equazioneDellaRetta of three doubles
  kParabola,          // equazioneDellaParabola of three doubles
  kSecondDegree,      // equazioneDiSecondoGrado of three fractions
  kRational,          // testoDelRazionale(texts[0])
  kFraction,          // testoDellaFrazione(texts[0])
  kTruncated,         // testoTroncato(texts[0], digits, false)
  kTruncatedInPlace,  // testoTroncato(texts[0], digits, true)
  kTyped,             // testoDelDigitato(texts[0], texts[1], digits)
  kSquareRoot,        // testoDelReale(√doubles[0], digits)
};

// One writer of numbers, what it is given, and what it writes with the
// point and with the comma. Rationals are given as fractions, "1/4".
struct WriterCase : NamedCase<WriterCase> {
  Writer writer;
  std::vector<double> doubles;
  std::vector<const char*> texts;
  int digits;
  const char* withThePoint;
  const char* withTheComma;
};

// Returns the rational of the fraction `text`, "1/4".
mpq_class fraction(const char* text) {
  mpq_class value(text);
  value.canonicalize();
  return value;
}

// Returns what the writer of `test` writes of its values.
std::string written(const WriterCase& test) {
  const std::vector<double>& d = test.doubles;
  const std::vector<const char*>& t = test.texts;
  switch (test.writer) {
    case Writer::kNumber:
      return testo::testoDelNumero(
          d.at(0),
          test.digits == 0 ? std::nullopt : std::optional<int>(test.digits));
    case Writer::kWithAPower:
      return testo::testoConPotenza(d.at(0), test.digits);
    case Writer::kCoordinates:
      return testo::testoDelleCoordinate(d.at(0), d.at(1));
    case Writer::kPair:
      return testo::testoDellaCoppia(t.at(0), t.at(1));
    case Writer::kTick:
      return testo::testoDellaTacca(d.at(0), d.at(1));
    case Writer::kTicks: {
      const std::vector<std::string> ticks =
          testo::testiDelleTacche({d.at(0), d.at(1)}, d.at(2));
      return ticks.at(0) + " " + ticks.at(1);
    }
    case Writer::kLine:
      return testo::equazioneDellaRetta(d.at(0), d.at(1), d.at(2));
    case Writer::kParabola:
      return testo::equazioneDellaParabola(d.at(0), d.at(1), d.at(2));
    case Writer::kSecondDegree:
      return testo::equazioneDiSecondoGrado(
                 fraction(t.at(0)), fraction(t.at(1)), fraction(t.at(2)))
          .testo;
    case Writer::kRational:
      return testo::testoDelRazionale(fraction(t.at(0))).testo;
    case Writer::kFraction:
      return testo::testoDellaFrazione(fraction(t.at(0))).testo;
    case Writer::kTruncated:
      return testo::testoTroncato(fraction(t.at(0)), test.digits, false);
    case Writer::kTruncatedInPlace:
      return testo::testoTroncato(fraction(t.at(0)), test.digits, true);
    case Writer::kTyped:
      return testo::testoDelDigitato(t.at(0), fraction(t.at(1)), test.digits)
          .testo;
    case Writer::kSquareRoot: {
      constexpr int kBits = 128;
      return testo::testoDelReale(sqrt(mpf_class(d.at(0), kBits)), test.digits)
          .testo;
    }
  }
  return "";
}

class EveryWriter : public testing::TestWithParam<WriterCase> {
 protected:
  // The separators are the run's: the next test asks for its own.
  void TearDown() override { testo::impostaSeparatori(Separatori::kPunto); }
};

TEST_P(EveryWriter, WritesTheSeparatorsAsked) {
  const WriterCase& test = GetParam();
  testo::impostaSeparatori(Separatori::kPunto);
  EXPECT_EQ(written(test), test.withThePoint);
  testo::impostaSeparatori(Separatori::kVirgola);
  EXPECT_EQ(written(test), test.withTheComma);
}

// The double nearest to 0.1, exactly.
constexpr const char* kTenth = "3602879701896397/36028797018963968";

const std::vector<WriterCase> kWriterCases = {
    // The doubles: positional, small, with a power of ten, rounded.
    {"Decimal", Writer::kNumber, {-12.25}, {}, 0, "−12.25", "−12,25"},
    {"BelowOne", Writer::kNumber, {0.0005}, {}, 0, "0.0005", "0,0005"},
    {"TimesAPowerOfTen",
     Writer::kNumber,
     {-1.5e-7},
     {},
     0,
     "−1.5·10⁻⁷",
     "−1,5·10⁻⁷"},
    {"Rounded", Writer::kNumber, {0.666666}, {}, 4, "0.6667", "0,6667"},
    {"WithAPower",
     Writer::kWithAPower,
     {-850000},
     {},
     2,
     "−8.5·10⁵",
     "−8,5·10⁵"},
    // No separator where there are no decimals.
    {"Integer", Writer::kNumber, {-3}, {}, 0, "−3", "−3"},
    {"PowerOfTen", Writer::kNumber, {1e6}, {}, 0, "10⁶", "10⁶"},
    // A point's coordinates, of doubles and already written.
    {"Coordinates",
     Writer::kCoordinates,
     {0.5, 0.75},
     {},
     0,
     "(0.5, 0.75)",
     "(0,5; 0,75)"},
    {"IntegerCoordinates",
     Writer::kCoordinates,
     {0, -2},
     {},
     0,
     "(0, −2)",
     "(0; −2)"},
    {"Pair",
     Writer::kPair,
     {},
     {"1/4", "−9/8"},
     0,
     "(1/4, −9/8)",
     "(1/4; −9/8)"},
    // The numbers of the axes.
    {"Tick", Writer::kTick, {-0.5, 0.5}, {}, 0, "−0.5", "−0,5"},
    {"TicksOfOneAxis",
     Writer::kTicks,
     {-1e6, 1.2e6, 2e5},
     {},
     0,
     "−10⁶ 1.2·10⁶",
     "−10⁶ 1,2·10⁶"},
    // The equations, of doubles and of rationals.
    {"Line",
     Writer::kLine,
     {0.5, -1, 2.5},
     {},
     0,
     "0.5x − y + 2.5 = 0",
     "0,5x − y + 2,5 = 0"},
    {"Parabola",
     Writer::kParabola,
     {1, -1.5, 0.25},
     {},
     0,
     "y = x² − 1.5x + 0.25",
     "y = x² − 1,5x + 0,25"},
    {"SecondDegree",
     Writer::kSecondDegree,
     {},
     {"5", "1/2", "-3/5"},
     0,
     "5x² + 0.5x − 0.6 = 0",
     "5x² + 0,5x − 0,6 = 0"},
    // The rationals: exact, rounded, truncated and as typed.
    {"Rational", Writer::kRational, {}, {"-1/8"}, 0, "−0.125", "−0,125"},
    {"RationalRounded",
     Writer::kRational,
     {},
     {"1/3"},
     0,
     "0.33333333333333333",
     "0,33333333333333333"},
    {"Fraction", Writer::kFraction, {}, {"1/4"}, 0, "0.25", "0,25"},
    {"FractionRounded",
     Writer::kFraction,
     {},
     {"1/123456789012345678901"},
     0,
     "8.100·10⁻²¹",
     "8,100·10⁻²¹"},
    {"Truncated",
     Writer::kTruncated,
     {},
     {kTenth},
     20,
     "0.10000000000000000555…",
     "0,10000000000000000555…"},
    {"TruncatedInPlace",
     Writer::kTruncatedInPlace,
     {},
     {"10001/16"},
     5,
     "625.06…",
     "625,06…"},
    {"TruncatedWithAPowerOfTen",
     Writer::kTruncated,
     {},
     {"2000001/2"},
     3,
     "1.00…·10⁶",
     "1,00…·10⁶"},
    {"Typed",
     Writer::kTyped,
     {},
     {"100000000000.1", "1000000000001/10"},
     20,
     "100000000000.1",
     "100000000000,1"},
    {"TypedBelowOne", Writer::kTyped, {}, {"-.5", "-1/2"}, 20, "−0.5", "−0,5"},
    // A real, rounded.
    {"Real", Writer::kSquareRoot, {2}, {}, 4, "1.414", "1,414"},
};

INSTANTIATE_TEST_SUITE_P(Separatori, EveryWriter,
                         testing::ValuesIn(kWriterCases),
                         testing::PrintToStringParamName());

// The Italian locale, which the tests and CI generate.
constexpr const char* kItalian = "it_IT.UTF-8";

// Returns true if and only if the locale `name` is installed.
bool installed(const char* name) {
  const locale_t locale = ::newlocale(LC_NUMERIC_MASK, name, nullptr);
  if (locale == nullptr) {
    return false;
  }
  ::freelocale(locale);
  return true;
}

// The variables that name the LC_NUMERIC locale, as they are for one case:
// the others unset.
struct LocaleCase : NamedCase<LocaleCase> {
  std::vector<std::pair<const char*, const char*>> environment;
  Separatori expected;
};

// The variables that name the locale of LC_NUMERIC, and one that does not.
constexpr std::array<const char*, 4> kVariables = {"LC_ALL", "LC_NUMERIC",
                                                   "LANG", "LC_MESSAGES"};

class FromTheLocale : public testing::TestWithParam<LocaleCase> {
 protected:
  // The locale variables of the tests' own run, away while it runs.
  const LocaleTolto tolto_{kVariables};
};

TEST_P(FromTheLocale, AreThoseOfLcNumeric) {
  // Only a case that names the Italian locale needs it installed.
  const auto& environment = GetParam().environment;
  const bool italiano = std::any_of(
      environment.begin(), environment.end(), [](const auto& variabile) {
        return variabile.second != nullptr &&
               std::string_view(variabile.second).rfind("it_IT", 0) == 0;
      });
  if (italiano && !installed(kItalian)) {
    GTEST_SKIP() << "the locale it_IT.UTF-8 is not installed";
  }
  for (const auto& [name, value] : GetParam().environment) {
    ::setenv(name, value, 1);
  }
  EXPECT_EQ(testo::separatoriDelLocale(), GetParam().expected);
  // Asking changes nothing of the program's own locale, in which numbers
  // are read.
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  EXPECT_EQ(std::strtod("0.5", nullptr), 0.5);
}

const std::vector<LocaleCase> kLocaleCases = {
    {"NoVariable", {}, Separatori::kPunto},
    {"LcAll", {{"LC_ALL", kItalian}}, Separatori::kVirgola},
    {"LcNumeric", {{"LC_NUMERIC", kItalian}}, Separatori::kVirgola},
    {"Lang", {{"LANG", kItalian}}, Separatori::kVirgola},
    {"LcAllC", {{"LC_ALL", "C"}}, Separatori::kPunto},
    {"LcAllBeforeLcNumeric",
     {{"LC_ALL", "C"}, {"LC_NUMERIC", kItalian}},
     Separatori::kPunto},
    {"LcAllItalianBeforeLcNumeric",
     {{"LC_ALL", kItalian}, {"LC_NUMERIC", "C"}},
     Separatori::kVirgola},
    {"LcNumericBeforeLang",
     {{"LC_NUMERIC", "C.UTF-8"}, {"LANG", kItalian}},
     Separatori::kPunto},
    // An empty variable counts as one that is not there.
    {"EmptyLcAll", {{"LC_ALL", ""}, {"LANG", kItalian}}, Separatori::kVirgola},
    {"CUtf8", {{"LANG", "C.UTF-8"}}, Separatori::kPunto},
    // The messages' locale is another category.
    {"LcMessagesOnly", {{"LC_MESSAGES", kItalian}}, Separatori::kPunto},
    {"NotInstalled", {{"LC_ALL", "xx_YY.UTF-8"}}, Separatori::kPunto},
    {"Posix", {{"LANG", "POSIX"}}, Separatori::kPunto},
};

INSTANTIATE_TEST_SUITE_P(Separatori, FromTheLocale,
                         testing::ValuesIn(kLocaleCases),
                         testing::PrintToStringParamName());

}  // namespace
