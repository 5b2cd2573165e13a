// The table of --tabella, end to end: the program run with a file of
// exercises on its standard input.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "case_folder.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "named_case.h"
#include "process.h"
#include "svg_check.h"

namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

// Generous, for builds with sanitizers; a correct run takes milliseconds.
constexpr std::chrono::seconds kLimit{20};

constexpr const char* kHeader =
    "riga          x          y          a          b          c  retta  "
    "parabola\n";
constexpr const char* kTsvHeader = "n.\tx\ty\ta\tb\tc\tretta\tparabola\n";

// The rows of the point (1, 2) and of (2, 3), on the line and the parabola
// of (1, −1, 1), numbered 1 and 2.
constexpr const char* kRow1 =
    "   1          1          2          1         -1          1  sì     no\n";
constexpr const char* kRow2 =
    "   2          2          3          1         -1          1  sì     sì\n";

// The second line of every usage error.
constexpr const char* kTryHelp =
    "Usare «punto --help» per maggiori informazioni.\n";

// The longest number read, in characters.
constexpr std::size_t kLongestNumber = 1 << 20;

// Returns the table of `count` exercises, each "1 2 1 -1 1", numbered from
// 1.
std::string tableOfOnes(int count) {
  // The width of the column of the numbers, which are right-aligned.
  constexpr std::size_t kNumberWidth = 4;
  std::string table = kHeader;
  for (int number = 1; number <= count; ++number) {
    const std::string numbered = std::to_string(number);
    table += std::string(kNumberWidth - numbered.size(), ' ') + numbered +
             std::string(kRow1).substr(kNumberWidth);
  }
  return table;
}

// A file-size limit that the table of kManyLines exercises goes over.
constexpr int kFileSizeLimit = 8192;
constexpr int kManyLines = 300;

// Returns `count` lines of the exercise "1 2 1 -1 1".
std::string linesOfOnes(int count) {
  std::string lines;
  for (int line = 0; line < count; ++line) {
    lines += "1 2 1 -1 1\n";
  }
  return lines;
}

// A file the run must leave in the case's folder, or must not.
struct File {
  std::string name;
  bool written;  // a valid picture, or else no file at all
};

// "{dir}" in the arguments and in the standard error stands for the case's
// folder.
struct TableCase : NamedCase<TableCase> {
  std::vector<std::string> args;
  std::string input;
  testing::Matcher<const std::string&> out;
  std::string err;
  int status;
  std::vector<File> files = {};
  // What runs punto, with its arguments, if anything does.
  std::vector<std::string> wrapper = {};
};

class PuntoTable : public testing::TestWithParam<TableCase> {};

TEST_P(PuntoTable, WritesRowsErrorsAndStatus) {
  const TableCase& test = GetParam();
  const CaseFolder folder(Folder::kEmpty);
  std::vector<std::string> words = test.wrapper;
  words.emplace_back(PUNTO_PATH);
  const std::vector<std::string> args = folder.expand(test.args);
  words.insert(words.end(), args.begin(), args.end());
  if (::access(words.front().c_str(), X_OK) != 0) {
    GTEST_SKIP() << words.front() << " is not installed";
  }
  Process punto(words.front(), {words.begin() + 1, words.end()}, Stdin::kPipe,
                Stdout::kCaptured);
  // A usage error ends punto before it reads.
  punto.offer(test.input);
  punto.closeInput();

  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still running";
  EXPECT_THAT(outcome->out, test.out);
  EXPECT_EQ(outcome->err, folder.expand(test.err));
  EXPECT_EQ(outcome->status, test.status);
  for (const File& file : test.files) {
    if (file.written) {
      EXPECT_EQ(problemaDellaFigura(folder.read(file.name)), "") << file.name;
    } else {
      EXPECT_FALSE(folder.status(file.name, false).has_value())
          << file.name << " is there";
    }
  }
  EXPECT_FALSE(folder.hasLeftovers()) << "a temporary file is left";
}

const std::vector<TableCase> kTableCases = {
    {"OneExercise",
     {"--tabella"},
     "1 2 1 -1 1\n",
     std::string(kHeader) + kRow1,
     "",
     0},
    {"NoExercises", {"--tabella"}, "", kHeader, "", 0},
    // Each line is one exercise, however its blanks fall; the numbers keep
    // the form they were typed in.
    {"NumbersAsTyped",
     {"--tabella"},
     "+2.0\t3e0    1. -1E+0 .1e1\n",
     std::string(kHeader) +
         "   1       +2.0        3e0         1.      -1E+0       .1e1  sì     "
         "sì\n",
     "",
     0},
    // Numbers of up to ten characters keep to their columns, and the row
    // to 76 of them; a longer number widens its own row only, as far as it
    // must, and what follows it goes back to its column as soon as it can.
    {"TenCharacters",
     {"--tabella"},
     "-123456.75 1234567890 -1.5e+300 -0.0000001 +999999999\n",
     std::string(kHeader) +
         "   1 -123456.75 1234567890  -1.5e+300 -0.0000001 +999999999  no     "
         "no\n",
     "",
     0},
    {"LongerNumbers",
     {"--tabella"},
     "1 2 1 -1 1\n1 12345678901234.5 1 -1 1\n123456789012 1 1 -1 1\n"
     "1 2 1 -1 12345678901\n1 2 1 -1 1\n",
     std::string(kHeader) + kRow1 +
         "   2          1 12345678901234.5    1         -1          1  no     "
         "no\n"
         "   3 123456789012        1          1         -1          1  no     "
         "no\n"
         "   4          1          2          1         -1 12345678901  no    "
         "no\n"
         "   5          1          2          1         -1          1  sì     "
         "no\n",
     "",
     0},
    {"LongerLineNumber",
     {"--tabella"},
     std::string(12344, '\n') + "1 2 1 -1 1\n",
     std::string(kHeader) +
         "12345         1          2          1         -1          1  sì     "
         "no\n",
     "",
     0},
    // A comment runs from its '#' to the end of the line, even glued to a
    // number; blank lines and comments count in the numbering.
    {"CommentsAndBlankLines",
     {"--tabella"},
     "# esercizi\n\n   \t\n1 2 1 -1 1 # primo\n#\n2 3 1 -1 1#secondo\n",
     std::string(kHeader) + "   4          1          2          1         -1  "
                            "        1  sì     no\n"
                            "   6          2          3          1         -1  "
                            "        1  sì     sì\n",
     "",
     0},
    {"CrLfLineEnds",
     {"--tabella"},
     "# esercizi\r\n\r\n1 2 1 -1 1\r\n2 3 1 -1 1 # ok\r\n",
     std::string(kHeader) + "   3          1          2          1         -1  "
                            "        1  sì     no\n"
                            "   4          2          3          1         -1  "
                            "        1  sì     sì\n",
     "",
     0},
    // A file saved by some editors on Windows starts with a byte order
    // mark, which is no part of its first line.
    {"ByteOrderMark",
     {"--tabella"},
     "\xEF\xBB\xBF# esercizi\r\n1 2 1 -1 1\r\n",
     std::string(kHeader) + "   2          1          2          1         -1  "
                            "        1  sì     no\n",
     "",
     0},
    {"ByteOrderMarkBeforeANumber",
     {"--tabella"},
     "\xEF\xBB\xBF"
     "1 2 1 -1 1\n",
     std::string(kHeader) + kRow1,
     "",
     0},
    {"LastLineWithoutItsEnd",
     {"--tabella"},
     "1 2 1 -1 1\n2 3 1 -1 1",
     std::string(kHeader) + kRow1 + kRow2,
     "",
     0},
    {"Tsv",
     {"--tabella=tsv"},
     "# esercizi\n1 2 1 -1 1\n-3 9 1 0 0\n1,5 2 1 -1 1\n",
     std::string(kTsvHeader) + "2\t1\t2\t1\t-1\t1\tappartiene\tnon appartiene\n"
                               "3\t-3\t9\t1\t0\t0\tnon appartiene\tappartiene\n"
                               "4\terrore\n",
     "riga 4: impossibile leggere x: non è un numero\n(il separatore decimale "
     "è il punto)\n",
     1},
    {"TsvAbbreviated",
     {"--tab=tsv"},
     "1 2 1 -1 1\n",
     std::string(kTsvHeader) +
         "1\t1\t2\t1\t-1\t1\tappartiene\tnon appartiene\n",
     "",
     0},

    // A line that cannot be read is told, and the others are still checked.
    {"UnreadableLinesAmongOthers",
     {"--tabella"},
     "1 2 1 -1 1\n1 2 1 x 1\n2 3 1 -1 1\n",
     std::string(kHeader) + kRow1 + "   2 errore\n" +
         "   3          2          3          1         -1          1  sì     "
         "sì\n",
     "riga 2: impossibile leggere b: non è un numero\n",
     1},
    {"EveryKindOfUnreadableLine",
     {"--tabella"},
     "1 2 1 -1 1 6\n"
     "1 2 1 -1\n"
     "1 2 1 # -1 1\n"
     "1xyz 2 1 -1 1\n"
     "1e400 2 1 -1 1\n"
     "1 2 1 -1 1 ciao\n"
     "1 2 1 -1 1\n"
     "1 2",
     std::string(kHeader) +
         "   1 errore\n   2 errore\n   3 errore\n   4 errore\n"
         "   5 errore\n   6 errore\n" +
         "   7          1          2          1         -1          1  sì     "
         "no\n"
         "   8 errore\n",
     "riga 1: dopo i cinque numeri c'è dell'altro\n"
     "riga 2: impossibile leggere c: la riga ha meno di cinque numeri\n"
     "riga 3: impossibile leggere b: la riga ha meno di cinque numeri\n"
     "riga 4: impossibile leggere x: non è un numero\n"
     "riga 5: impossibile leggere x: numero troppo grande\n"
     "riga 6: dopo i cinque numeri c'è dell'altro\n"
     "riga 8: impossibile leggere a: input terminato\n",
     1},
    // The limit of a number holds, and reading goes on at the next line.
    {"NumberTooLong",
     {"--tabella"},
     std::string(kLongestNumber + 1, '1') + " 2 1 -1 1\n1 2 1 -1 1\n",
     std::string(kHeader) + "   1 errore\n" +
         "   2          1          2          1         -1          1  sì     "
         "no\n",
     "riga 1: impossibile leggere x: numero troppo lungo\n",
     1},
    {"LongestNumber",
     {"--tabella=tsv"},
     std::string(kLongestNumber - 1, '0') + "1 2 1 -1 1\n",
     std::string(kTsvHeader) + "1\t" + std::string(kLongestNumber - 1, '0') +
         "1\t2\t1\t-1\t1\tappartiene\tnon appartiene\n",
     "",
     0},
    // A comment of any length takes no memory.
    {"LongComment",
     {"--tabella"},
     "1 2 1 -1 1 #" + std::string(std::size_t{8} << 20, 'x') + "\n",
     std::string(kHeader) + kRow1,
     "",
     0},

    // The curves of the table end without a word.
    {"NoEndOfTheCurves",
     {"--tabella"},
     "1 2 1 -1 1\n2 3 1 -1 1\n",
     Not(HasSubstr("oggetto eliminato")),
     "",
     0},

    // The working of each exercise follows its row; none for a line that
    // cannot be read.
    {"Spiega",
     {"--tabella", "--spiega"},
     "1 2 1 -1 1\n1 2 1 x 1\n2 3 1 -1 1\n",
     testing::AllOf(
         testing::StartsWith(std::string(kHeader) + kRow1 +
                             "\nEsercizio 1\n\nLa retta x − y + 1 = 0\n"),
         HasSubstr("tangenti alla parabola.\n\n   2 errore\n"
                   "   3          2          3          1         -1          1"
                   "  sì     sì\n"
                   "\nEsercizio 3\n\nLa retta x − y + 1 = 0\n"
                   "Il punto P(2, 3) appartiene"),
         Not(HasSubstr("Esercizio 2")),
         testing::EndsWith("tangente in P è y = 3x − 3.\n\n")),
     "riga 2: impossibile leggere b: non è un numero\n",
     1},

    // One picture for each exercise, numbered before the extension.
    {"SvgNumbering",
     {"--tabella", "--svg", "{dir}/figura.svg"},
     "# due esercizi\n1 2 1 -1 1\n1 2 1 x 1\n\n2 3 1 -1 1\n",
     std::string(kHeader) + "   2          1          2          1         -1  "
                            "        1  sì     no\n"
                            "   3 errore\n"
                            "   5          2          3          1         -1  "
                            "        1  sì     sì\n",
     "riga 3: impossibile leggere b: non è un numero\n",
     1,
     {{"figura-2.svg", true},
      {"figura-3.svg", false},
      {"figura-5.svg", true},
      {"figura.svg", false}}},
    {"SvgNumberingWithoutAnExtension",
     {"--tabella", "--svg={dir}/figura"},
     "1 2 1 -1 1\n",
     std::string(kHeader) + kRow1,
     "",
     0,
     {{"figura-1", true}}},
    // A leading dot starts no extension.
    {"SvgNumberingOfAHiddenName",
     {"--tabella", "--svg", "{dir}/.svg"},
     "1 2 1 -1 1\n",
     std::string(kHeader) + kRow1,
     "",
     0,
     {{".svg-1", true}}},
    {"SvgNumberingOfADoubleExtension",
     {"--tabella", "--svg", "{dir}/figura.v2.svg"},
     "1 2 1 -1 1\n",
     std::string(kHeader) + kRow1,
     "",
     0,
     {{"figura.v2-1.svg", true}}},
    // A failed picture is told, and the table goes on.
    {"SvgInAMissingFolder",
     {"--tabella", "--svg", "{dir}/nessuna/g.svg"},
     "1 2 1 -1 1\n2 3 1 -1 1\n",
     std::string(kHeader) + kRow1 + kRow2,
     "Errore: impossibile scrivere {dir}/nessuna/g-1.svg: "
     "file o cartella inesistente\n"
     "Errore: impossibile scrivere {dir}/nessuna/g-2.svg: "
     "file o cartella inesistente\n",
     1},
    // A name that can only be a folder's is not numbered.
    {"SvgOntoAFolderName",
     {"--tabella", "--svg", "{dir}/nessuna/"},
     "1 2 1 -1 1\n",
     std::string(kHeader) + kRow1,
     "Errore: impossibile scrivere {dir}/nessuna/: è una cartella\n",
     1},
    // FILE names a family of files beside it: what is there and is no
    // regular file has none.
    {"SvgOntoAFolder",
     {"--tabella", "--svg", "/"},
     "1 2 1 -1 1\n",
     "",
     std::string("punto: con '--tabella', l'opzione '--svg' non accetta '/', "
                 "che è una cartella\n(il disegno dell'esercizio della riga 2 "
                 "va in figura-2.svg)\n") +
         kTryHelp,
     2},
    {"SvgOntoADevice",
     {"--tabella", "--svg", "/dev/null"},
     "1 2 1 -1 1\n",
     "",
     std::string("punto: con '--tabella', l'opzione '--svg' non accetta "
                 "'/dev/null', che non è un\nfile regolare (il disegno "
                 "dell'esercizio della riga 2 va in figura-2.svg)\n") +
         kTryHelp,
     2},
    // Here standard output is a regular file.
    {"SvgOntoStandardOutput",
     {"--tabella", "--svg", "/dev/stdout"},
     "1 2 1 -1 1\n",
     "",
     std::string("punto: con '--tabella', l'opzione '--svg' non accetta "
                 "'/dev/stdout', che è lo\nstandard output (il disegno "
                 "dell'esercizio della riga 2 va in figura-2.svg)\n") +
         kTryHelp,
     2},

    // Past a file-size limit, standard output fails as a full disk does:
    // the table is cut there, and nothing kills punto.
    {"StdoutOverAFileSizeLimit",
     {"--tabella"},
     linesOfOnes(kManyLines),
     tableOfOnes(kManyLines).substr(0, kFileSizeLimit),
     "Errore: impossibile scrivere sullo standard output: file troppo "
     "grande\n",
     1,
     {},
     {"/usr/bin/prlimit", "--fsize=" + std::to_string(kFileSizeLimit), "--"}},

    // The command line.
    {"TabellaWithAnotherValue",
     {"--tabella=csv"},
     "1 2 1 -1 1\n",
     "",
     std::string("punto: l'opzione '--tabella' accetta come valore soltanto "
                 "'tsv', non 'csv'\n") +
         kTryHelp,
     2},
    {"TabellaWithAnEmptyValue",
     {"--tabella="},
     "1 2 1 -1 1\n",
     "",
     std::string("punto: l'opzione '--tabella' accetta come valore soltanto "
                 "'tsv', non ''\n") +
         kTryHelp,
     2},
    // Its value goes after '=': a separate word is an operand.
    {"TabellaValueAsAnOperand",
     {"--tabella", "tsv"},
     "1 2 1 -1 1\n",
     "",
     std::string("punto: argomento non previsto: 'tsv'\n"
                 "(il formato si scrive attaccato: --tabella=tsv)\n") +
         kTryHelp,
     2},
};

INSTANTIATE_TEST_SUITE_P(Punto, PuntoTable, testing::ValuesIn(kTableCases),
                         testing::PrintToStringParamName());

// Each row comes as soon as its line is read, before the input ends.
TEST(PuntoTableRows, ComeAsEachLineIsRead) {
  Process punto(PUNTO_PATH, {"--tabella"}, Stdin::kPipe, Stdout::kCaptured);
  ASSERT_EQ(punto.waitForOutput(kHeader, kLimit), kHeader);
  punto.write("1 2 1 -1 1\n");
  const std::string first = std::string(kHeader) + kRow1;
  ASSERT_EQ(punto.waitForOutput(first, kLimit), first);
  punto.write("2 3 1 -1 1\n");
  const std::string second = first + kRow2;
  ASSERT_EQ(punto.waitForOutput(second, kLimit), second);
  punto.closeInput();
  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still running";
  EXPECT_EQ(outcome->out, second);
  EXPECT_EQ(outcome->status, 0);
}

// At a terminal too, each row comes once its line is typed, and a line that
// cannot be read is told at once; Ctrl-D ends the input.
TEST(PuntoTableRows, ComeAsEachLineIsTypedAtATerminal) {
  Process punto(PUNTO_PATH, {"--tabella"}, Stdin::kTerminal, Stdout::kCaptured);
  ASSERT_EQ(punto.waitForOutput(kHeader, kLimit), kHeader);
  punto.write("1 2 1 -1 1\n");
  const std::string first = std::string(kHeader) + kRow1;
  ASSERT_EQ(punto.waitForOutput(first, kLimit), first);
  punto.write("1 2 1 x 1\n");
  const std::string second = first + "   2 errore\n";
  ASSERT_EQ(punto.waitForOutput(second, kLimit), second);
  EXPECT_EQ(punto.errorSoFar(),
            "riga 2: impossibile leggere b: non è un numero\n");
  punto.write("\x04");
  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still running";
  EXPECT_EQ(outcome->out, second);
  EXPECT_EQ(outcome->status, 1);
}

// A standard input that cannot be read is told as the failure of its line.
TEST(PuntoTableRows, TellAReadError) {
  Process punto(PUNTO_PATH, {"--tabella"}, Stdin::kDirectory,
                Stdout::kCaptured);
  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still running";
  EXPECT_EQ(outcome->out, std::string(kHeader) + "   1 errore\n");
  EXPECT_EQ(outcome->err,
            "riga 1: impossibile leggere x: errore di lettura: è una "
            "cartella\n");
  EXPECT_EQ(outcome->status, 1);
}

// Five exercises, each on the line or the parabola or both, and the rows
// of their table after the header, numbered from 1.
constexpr const char* kFiveExercises =
    "1 2 1 -1 1\n2 3 1 -1 1\n-3 9 1 0 0\n1 1 2 -1 -1\n-1 4 -2 0 6\n";
const std::vector<std::string> kFiveRows = {
    kRow1,
    kRow2,
    "   3         -3          9          1          0          0  no     sì\n",
    "   4          1          1          2         -1         -1  sì     no\n",
    "   5         -1          4         -2          0          6  no     sì\n",
};

// Returns the table of kFiveExercises whose line `failed` could not be
// read, or all five rows and then line `failed`, after them, that could not
// be read.
std::string tableFailingAt(std::size_t failed) {
  std::string table = kHeader;
  for (std::size_t line = 1; line <= kFiveRows.size(); ++line) {
    table += line == failed ? "   " + std::to_string(line) + " errore\n"
                            : kFiveRows[line - 1];
  }
  if (failed > kFiveRows.size()) {
    table += "   " + std::to_string(failed) + " errore\n";
  }
  return table;
}

// Which reads of the file of exercises fail, with EIO, as strace's `when`
// picks them; the line that fails with the first; and, when every read
// after it fails too, the line from which reading gives up.
struct ReadErrorCase : NamedCase<ReadErrorCase> {
  std::string reads;
  std::size_t line;
  std::optional<std::size_t> givenUpAt;
};

class PuntoTableReadError : public testing::TestWithParam<ReadErrorCase> {};

// The runner that injects the read error, at its Debian path.
constexpr const char* kStrace = "/usr/bin/strace";

// A read error is told with its reason, as the failure of the line it
// falls in, and the lines after it are read still: nothing is lost without
// a word.
TEST_P(PuntoTableReadError, IsToldAndTheLinesAfterItAreRead) {
  const ReadErrorCase& test = GetParam();
  const CaseFolder folder(Folder::kEmpty);
  const std::string exercises = folder.expand("{dir}/esercizi.txt");
  std::ofstream(exercises) << kFiveExercises;
  // The file on standard input, so that strace may pick its reads by its
  // name; LeakSanitizer cannot work under a tracer.
  const std::vector<std::string> words = {
      "-c",       R"(exec "$@" < "$0")",
      exercises,  kStrace,
      "-o",       "/dev/null",
      "-E",       "LSAN_OPTIONS=detect_leaks=0",
      "-P",       exercises,
      "-e",       "inject=read:error=EIO:when=" + test.reads,
      "--",       PUNTO_PATH,
      "--tabella"};
  Process tracer(kStrace, {"-o", "/dev/null", "--", "/bin/true"}, Stdin::kPipe,
                 Stdout::kCaptured);
  const std::optional<Outcome> traced = tracer.wait(kLimit);
  if (!traced.has_value() || traced->status != 0) {
    GTEST_SKIP() << "strace cannot run here";
  }
  Process punto("/bin/sh", words, Stdin::kPipe, Stdout::kCaptured);
  punto.closeInput();
  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still running";
  std::string err = "riga " + std::to_string(test.line) +
                    ": impossibile leggere x: errore di lettura: errore di "
                    "ingresso/uscita\n";
  std::string out = tableFailingAt(test.line);
  if (test.givenUpAt) {
    const std::string line = std::to_string(*test.givenUpAt);
    out += "   " + line + " errore\n";
    err += "riga " + line +
           ": impossibile leggere da questa riga in poi: errore di "
           "ingresso/uscita\n";
  }
  EXPECT_EQ(outcome->out, out);
  EXPECT_EQ(outcome->err, err);
  EXPECT_EQ(outcome->status, 1);
}

// The first read takes the whole file, the second finds its end.
INSTANTIATE_TEST_SUITE_P(Punto, PuntoTableReadError,
                         testing::ValuesIn(std::vector<ReadErrorCase>{
                             {"AtTheFirstLine", "1", 1, std::nullopt},
                             {"AfterTheLastLine", "2", 6, std::nullopt},
                             // Once the file is read, reading gives up at
                             // its end, and says from where.
                             {"AtEveryReadAfterTheFirst", "2+", 6, 7},
                         }),
                         testing::PrintToStringParamName());

// Returns the whole content of the file `path`.
std::string contentOf(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file),
          std::istreambuf_iterator<char>()};
}

// Returns `text` as the manual page writes it in an example: each minus
// as roff's, a backslash and a minus, and each backslash as roff's escape
// of one.
std::string inRoff(const std::string& text) {
  std::string roff;
  for (const char character : text) {
    if (character == '-') {
      roff += "\\-";
    } else if (character == '\\') {
      roff += "\\e";
    } else {
      roff += character;
    }
  }
  return roff;
}

// The README and the manual page show the example file and its table as
// the program writes it today.
TEST(PuntoTableExample, IsWhatTheProgramWrites) {
  const std::string example = contentOf(EXAMPLE_EXERCISES);
  Process punto(PUNTO_PATH, {"--tabella"}, Stdin::kPipe, Stdout::kCaptured);
  punto.write(example);
  punto.closeInput();
  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still running";
  ASSERT_EQ(outcome->status, 0);
  EXPECT_THAT(contentOf(README),
              HasSubstr("```text\n" + example +
                        "```\n\n```text\n$ ./build/release/app/punto "
                        "--tabella < docs/esercizi.txt\n" +
                        outcome->out + "```\n"))
      << "run: punto --tabella < docs/esercizi.txt";
  const std::string manual = contentOf(MANUAL_PAGE);
  EXPECT_THAT(manual, HasSubstr(".EX\n" + inRoff(example) + ".EE\n"));
  EXPECT_THAT(manual,
              HasSubstr(".EX\n$ \\fBpunto \\-\\-tabella < esercizi.txt\\fP\n" +
                        inRoff(outcome->out) + ".EE\n"))
      << "run: punto --tabella < docs/esercizi.txt";
}

// Numbers of up to ten characters make a table that a terminal of 80
// columns shows whole, with no line wrapped.
TEST(PuntoTableWidth, FitsEightyColumns) {
  Process punto(PUNTO_PATH, {"--tabella"}, Stdin::kPipe, Stdout::kCaptured);
  punto.write(
      "-123456.75 -1.23e-300 -999999999 1234567890 0.00000001\n"
      "1 2 1 -1 1\n2 3 1 -1 1\n1 2 x\n");
  punto.closeInput();
  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still running";
  std::size_t widest = 0;
  std::size_t width = 0;
  for (const char byte : outcome->out) {
    constexpr unsigned kTopBits = 0xC0;
    constexpr unsigned kContinuation = 0x80;
    if (byte == '\n') {
      widest = std::max(widest, width);
      width = 0;
    } else if ((static_cast<unsigned char>(byte) & kTopBits) != kContinuation) {
      ++width;
    }
  }
  constexpr std::size_t kWidest = 76;
  EXPECT_EQ(widest, kWidest) << outcome->out;
}

}  // namespace
