#include "app/nome_sicuro.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "named_case.h"

using app::nomeSicuro;
using app::nomeSicuroTraApici;

namespace {

// A name from the command line, as an error line shows it, and as a usage
// error quotes it.
struct NameCase : NamedCase<NameCase> {
  std::string given;
  std::string shown;
  std::string quoted;
};

class SafeName : public testing::TestWithParam<NameCase> {};

TEST_P(SafeName, ShowsOnlyPrintableText) {
  const NameCase& test = GetParam();
  EXPECT_EQ(nomeSicuro(test.given), test.shown);
  EXPECT_EQ(nomeSicuroTraApici(test.given), test.quoted);
}

// The expected texts are raw: what the terminal shows, byte for byte.
const std::vector<NameCase> kNameCases = {
    // Printable names are shown as they are, whatever a shell makes of them.
    {"Plain", "figure/g.svg", "figure/g.svg", "'figure/g.svg'"},
    {"BlanksAndQuotes", R"(it's a "g".svg)", R"(it's a "g".svg)",
     R"('it's a "g".svg')"},
    {"Utf8", "città/€/😀.svg", "città/€/😀.svg", "'città/€/😀.svg'"},
    {"NoBreakSpaceIsPrintable", "a\u00a0b", "a\u00a0b", "'a\u00a0b'"},
    // Anything else is quoted whole, in the shell-escape style.
    {"Newline", "a\nb", R"('a'$'\n''b')", R"('a'$'\n''b')"},
    {"EscapeInOctal", "x\033[2J", R"('x'$'\033''[2J')", R"('x'$'\033''[2J')"},
    {"LettersOfTheUsualControls", "\a\b\t\v\f\r", R"(''$'\a\b\t\v\f\r')",
     R"(''$'\a\b\t\v\f\r')"},
    {"ControlAtTheStart", "\tb", R"(''$'\t''b')", R"(''$'\t''b')"},
    {"ControlAtTheEnd", "a\001", R"('a'$'\001')", R"('a'$'\001')"},
    {"Delete", "a\177b", R"('a'$'\177''b')", R"('a'$'\177''b')"},
    {"QuoteBesideAControl", "it's\n", R"('it'\''s'$'\n')", R"('it'\''s'$'\n')"},
    {"C1Control", "a\302\233b", R"('a'$'\302\233''b')", R"('a'$'\302\233''b')"},
    {"InvalidByte", "\377", R"(''$'\377')", R"(''$'\377')"},
    {"CutSequence", "a\303", R"('a'$'\303')", R"('a'$'\303')"},
    {"OverlongSlash", "\300\257", R"(''$'\300\257')", R"(''$'\300\257')"},
    {"Surrogate", "\355\240\200", R"(''$'\355\240\200')",
     R"(''$'\355\240\200')"},
    {"BeyondUnicode", "\364\220\200\200", R"(''$'\364\220\200\200')",
     R"(''$'\364\220\200\200')"},
};

INSTANTIATE_TEST_SUITE_P(NomeSicuro, SafeName, testing::ValuesIn(kNameCases),
                         testing::PrintToStringParamName());

}  // namespace
