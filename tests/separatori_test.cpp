// The separators of the numbers written: the decimal point and a comma
// between coordinates, or the decimal comma and a semicolon, as the
// LC_NUMERIC locale has it.

#include "testo/separatori.h"

#include <gmpxx.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gtest/gtest.h"
#include "named_case.h"
#include "testo/coordinate.h"
#include "testo/equazione.h"
#include "testo/numero.h"
#include "testo/razionale.h"
#include "testo/reale.h"
#include "testo/tacca.h"

namespace {

using testo::Separatori;

// One writer of numbers, and what it writes with the point and with the
// comma.
struct WriterCase : NamedCase<WriterCase> {
  std::function<std::string()> write;
  std::string withThePoint;
  std::string withTheComma;
};

class EveryWriter : public testing::TestWithParam<WriterCase> {
 protected:
  // The separators are the run's: the next test asks for its own.
  void TearDown() override { testo::impostaSeparatori(Separatori::kPunto); }
};

TEST_P(EveryWriter, WritesTheSeparatorsAsked) {
  const WriterCase& test = GetParam();
  testo::impostaSeparatori(Separatori::kPunto);
  EXPECT_EQ(test.write(), test.withThePoint);
  testo::impostaSeparatori(Separatori::kVirgola);
  EXPECT_EQ(test.write(), test.withTheComma);
}

// Returns the rational of the fraction `text`, "1/4".
mpq_class fraction(const char* text) {
  mpq_class value(text);
  value.canonicalize();
  return value;
}

const std::vector<WriterCase> kWriterCases = {
    // The doubles: positional, small, and with a power of ten.
    {"Decimal", [] { return testo::testoDelNumero(-12.25); }, "−12.25",
     "−12,25"},
    {"BelowOne", [] { return testo::testoDelNumero(0.0005); }, "0.0005",
     "0,0005"},
    {"TimesAPowerOfTen", [] { return testo::testoDelNumero(-1.5e-7); },
     "−1.5·10⁻⁷", "−1,5·10⁻⁷"},
    {"ForcedPowerOfTen", [] { return testo::testoConPotenza(-850000, 2); },
     "−8.5·10⁵", "−8,5·10⁵"},
    {"Rounded", [] { return testo::testoDelNumero(2.0 / 3.0, 4); }, "0.6667",
     "0,6667"},
    // No separator where there are no decimals.
    {"Integer", [] { return testo::testoDelNumero(-3); }, "−3", "−3"},
    {"PowerOfTen", [] { return testo::testoDelNumero(1e6); }, "10⁶", "10⁶"},
    // A point's coordinates, of doubles and already written.
    {"Coordinates", [] { return testo::testoDelleCoordinate(0.5, 0.75); },
     "(0.5, 0.75)", "(0,5; 0,75)"},
    {"IntegerCoordinates", [] { return testo::testoDelleCoordinate(0, -2); },
     "(0, −2)", "(0; −2)"},
    {"Pair", [] { return testo::testoDellaCoppia("1/4", "−9/8"); },
     "(1/4, −9/8)", "(1/4; −9/8)"},
    // The rationals: exact, rounded, truncated and as typed.
    {"Rational",
     [] { return testo::testoDelRazionale(fraction("-1/8")).testo; }, "−0.125",
     "−0,125"},
    {"RationalRounded",
     [] { return testo::testoDelRazionale(fraction("1/3")).testo; },
     "0.33333333333333333", "0,33333333333333333"},
    {"Fraction",
     [] { return testo::testoDellaFrazione(fraction("1/4")).testo; }, "0.25",
     "0,25"},
    {"FractionRounded",
     [] {
       return testo::testoDellaFrazione(fraction("1/123456789012345678901"))
           .testo;
     },
     "8.100000073·10⁻²¹", "8,100000073·10⁻²¹"},
    {"Truncated",
     [] { return testo::testoTroncato(mpq_class(0.1), 20, false); },
     "0.10000000000000000555…", "0,10000000000000000555…"},
    {"TruncatedInPlace",
     [] { return testo::testoTroncato(mpq_class(1000.1), 8, true); },
     "1000.1000…", "1000,1000…"},
    {"TruncatedWithAPowerOfTen",
     [] { return testo::testoTroncato(mpq_class(1e6 + 0.5), 3, false); },
     "1.00…·10⁶", "1,00…·10⁶"},
    {"Typed",
     [] {
       return testo::testoDelDigitato("100000000000.1",
                                      fraction("1000000000001/10"), 20)
           .testo;
     },
     "100000000000.1", "100000000000,1"},
    {"TypedBelowOne",
     [] { return testo::testoDelDigitato("-.5", fraction("-1/2"), 20).testo; },
     "−0.5", "−0,5"},
    // A real, rounded.
    {"Real",
     [] {
       constexpr int kBits = 128;
       return testo::testoDelReale(sqrt(mpf_class(2, kBits)), 4).testo;
     },
     "1.414", "1,414"},
    // The numbers of the axes.
    {"Tick", [] { return testo::testoDellaTacca(-0.5, 0.5); }, "−0.5", "−0,5"},
    {"TicksOfOneAxis",
     [] {
       const std::vector<std::string> ticks =
           testo::testiDelleTacche({-1e6, 1.2e6}, 2e5);
       return ticks.at(0) + " " + ticks.at(1);
     },
     "−10⁶ 1.2·10⁶", "−10⁶ 1,2·10⁶"},
    // The equations, of doubles and of rationals.
    {"Line", [] { return testo::equazioneDellaRetta(0.5, -1, 2.5); },
     "0.5x − y + 2.5 = 0", "0,5x − y + 2,5 = 0"},
    {"Parabola", [] { return testo::equazioneDellaParabola(1, -1.5, 0.25); },
     "y = x² − 1.5x + 0.25", "y = x² − 1,5x + 0,25"},
    {"SecondDegree",
     [] {
       return testo::equazioneDiSecondoGrado(fraction("5"), fraction("1/2"),
                                             fraction("-3/5"))
           .testo;
     },
     "5x² + 0.5x − 0.6 = 0", "5x² + 0,5x − 0,6 = 0"},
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
  void SetUp() override {
    for (const char* name : kVariables) {
      // NOLINTNEXTLINE(concurrency-mt-unsafe): one thread.
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value == nullptr
                                    ? std::nullopt
                                    : std::optional<std::string>(value));
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name, value->c_str(), 1);
      } else {
        ::unsetenv(name);
      }
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_P(FromTheLocale, AreThoseOfLcNumeric) {
  if (!installed(kItalian)) {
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
