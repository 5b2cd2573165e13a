#include "app/nome_sicuro.h"

#include <ostream>
#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace {

using namespace std::string_literals;

// A name from the command line, as an error line shows it, and as a usage
// error quotes it.
struct NameCase {
  const char* name;
  std::string given;
  std::string shown;
  std::string quoted;
};

// Names the case, in test names and failures.
void PrintTo(const NameCase& test, std::ostream* os) { *os << test.name; }

class SafeName : public testing::TestWithParam<NameCase> {};

TEST_P(SafeName, ShowsOnlyPrintableText) {
  const NameCase& test = GetParam();
  EXPECT_EQ(nomeSicuro(test.given), test.shown);
  EXPECT_EQ(nomeSicuroTraApici(test.given), test.quoted);
}

const std::vector<NameCase> kNameCases = {
    // Printable names are shown as they are, whatever a shell makes of them.
    {"Plain", "figure/g.svg", "figure/g.svg", "'figure/g.svg'"},
    {"BlanksAndQuotes", "it's a \"g\".svg", "it's a \"g\".svg",
     "'it's a \"g\".svg'"},
    {"Utf8", "città/€/😀.svg", "città/€/😀.svg", "'città/€/😀.svg'"},
    // Anything else is quoted whole, in the shell-escape style.
    {"Newline", "a\nb", "'a'$'\\n''b'", "'a'$'\\n''b'"},
    {"EscapeInOctal", "x\033[2J", "'x'$'\\033''[2J'", "'x'$'\\033''[2J'"},
    {"LettersOfTheUsualControls", "\a\b\t\v\f\r", "''$'\\a\\b\\t\\v\\f\\r'",
     "''$'\\a\\b\\t\\v\\f\\r'"},
    {"ControlAtTheStart", "\tb", "''$'\\t''b'", "''$'\\t''b'"},
    {"ControlAtTheEnd", "a\001", "'a'$'\\001'", "'a'$'\\001'"},
    {"Delete", "a\177b", "'a'$'\\177''b'", "'a'$'\\177''b'"},
    {"QuoteBesideAControl", "it's\n", "'it'\\''s'$'\\n'", "'it'\\''s'$'\\n'"},
    {"C1Control", "a\302\233b", "'a'$'\\302\\233''b'", "'a'$'\\302\\233''b'"},
    {"InvalidByte", "\377", "''$'\\377'", "''$'\\377'"},
    {"CutSequence", "a\303", "'a'$'\\303'", "'a'$'\\303'"},
    {"OverlongSlash", "\300\257", "''$'\\300\\257'", "''$'\\300\\257'"},
    {"Surrogate", "\355\240\200", "''$'\\355\\240\\200'",
     "''$'\\355\\240\\200'"},
    {"BeyondUnicode", "\364\220\200\200", "''$'\\364\\220\\200\\200'",
     "''$'\\364\\220\\200\\200'"},
};

INSTANTIATE_TEST_SUITE_P(NomeSicuro, SafeName, testing::ValuesIn(kNameCases),
                         testing::PrintToStringParamName());

}  // namespace
