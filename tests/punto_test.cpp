#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "case_folder.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "locale_tolto.h"
#include "named_case.h"
#include "process.h"
#include "svg_check.h"

namespace {

using namespace std::string_literals;

// Generous, for builds with sanitizers; a correct run takes milliseconds.
constexpr std::chrono::seconds kLimit{20};

constexpr bool kIn = true;
constexpr bool kOut = false;

// The two prompts.
constexpr const char* kPointPrompt = "Coordinate del punto: ";
constexpr const char* kCoefficientsPrompt = "Tre coefficienti dell'equazione: ";

// The end of both curves, which closes every dialogue.
constexpr const char* kCurvesEnd =
    "oggetto eliminato\n"
    "oggetto eliminato\n";

// Returns the standard output of one dialogue after its prompts: these
// verdicts and the end of both curves.
std::string verdicts(bool onLine, bool onParabola) {
  const auto verdict = [](bool in) {
    return in ? "Il punto appartiene \n" : "Il punto non appartiene \n";
  };
  return std::string("Retta: ") + verdict(onLine) +
         "Parabola: " + verdict(onParabola) + kCurvesEnd;
}

// The whole text of --version.
constexpr const char* kVersion =
    "punto " PUNTO_VERSION
    "\n"
    "Copyright (C) 2026 gli autori di punto.\n"
    "Licenza MIT: <https://opensource.org/licenses/MIT>.\n"
    "Questo è software libero: si è liberi di modificarlo e ridistribuirlo.\n"
    "Non c'è ALCUNA GARANZIA, nei limiti permessi dalla legge.\n";

// Returns the whole standard output of one dialogue with these verdicts.
std::string dialogue(bool onLine, bool onParabola) {
  return std::string(kPointPrompt) + kCoefficientsPrompt +
         verdicts(onLine, onParabola);
}

// The longest number read, in characters.
constexpr std::size_t kLongestNumber = 1 << 20;

// Returns the number 1 written with `length` characters.
std::string oneOfLength(std::size_t length) {
  return std::string(length - 1, '0') + "1";
}

// Returns a number a little more than 1 written with `length` characters,
// every one of which the reading keeps: unlike leading zeros, the digits
// after the point are not dropped as they are read.
std::string decimalOfLength(std::size_t length) {
  return "1." + std::string(length - 2, '1');
}

// The virtual memory of a run that can start, but not keep a number of
// kLongestNumber digits, as `ulimit -v 8192`.
constexpr rlim_t kScantMemory = rlim_t{8} << 20;

// Matches the whole dialogue with these verdicts, and a valid picture after
// it.
testing::Matcher<const std::string&> dialogueThenPicture(bool onLine,
                                                         bool onParabola) {
  const std::string first = dialogue(onLine, onParabola);
  return testing::AllOf(testing::StartsWith(first),
                        testing::ResultOf(
                            [first](const std::string& out) {
                              return problemaDellaFigura(out.substr(
                                  std::min(first.size(), out.size())));
                            },
                            ""));
}

// Matches the whole dialogue with these verdicts, then the working, which
// holds these fragments.
testing::Matcher<const std::string&> dialogueThenWorking(
    bool onLine, bool onParabola, const std::vector<std::string>& fragments) {
  std::vector<testing::Matcher<const std::string&>> matchers = {
      testing::StartsWith(dialogue(onLine, onParabola) + "\nLa retta ")};
  for (const std::string& fragment : fragments) {
    matchers.push_back(testing::HasSubstr(fragment));
  }
  return testing::AllOfArray(matchers);
}

// The second line of every usage error.
constexpr const char* kTryHelp =
    "Usare «punto --help» per maggiori informazioni.\n";

// Matches the text of --help, which quotes as Italian prose does, in «».
testing::Matcher<const std::string&> helpText() {
  return testing::AllOf(
      testing::StartsWith("Uso: punto [OPZIONE]...\n"),
      testing::HasSubstr("\n  --svg=FILE "),
      testing::HasSubstr("\n  --spiega "), testing::HasSubstr("\n  --help "),
      testing::HasSubstr("\n  --version "), testing::HasSubstr("«errore»"),
      testing::Not(testing::HasSubstr("\"")));
}

// Whether the input ends after the given text, or stays open like a
// terminal at which nobody types any more; or is no pipe at all.
// kPartlyRead is kEnds where the program may stop reading before the end.
enum class Input { kEnds, kPartlyRead, kStaysOpen, kDirectory, kClosed };

// What the run must leave in the case's folder as g.svg.
enum class Picture {
  kAny,                 // whatever it is
  kWritten,             // a valid picture, with the mode of a newly created
                        // file
  kKept,                // the old picture, untouched
  kWrittenAsItWas,      // a valid picture, with the permission bits, owner
                        // and group that g.svg had
  kWrittenThroughLink,  // still a link, and vera/g.svg a valid picture with
                        // the mode of a newly created file
  kIntoFifo,            // still the FIFO, which holds a valid picture
  kIntoDevice,          // still the device
};

// Who runs punto.
enum class User {
  kSelf,      // the test's user
  kStranger,  // kStranger, by setpriv: only where the test runs as root
};

// The umask of every run: the mode of a new picture must follow it.
constexpr mode_t kUmask = 027;
constexpr int kNewFileMode = 0666 & ~kUmask;

// "{dir}" in the arguments and in the standard error stands for the case's
// folder.
struct RunCase : NamedCase<RunCase> {
  std::vector<std::string> args;
  std::string input;
  Input inputEnd;
  Stdout stdoutMode;
  testing::Matcher<const std::string&> out;
  std::string err;
  int status;
  Folder folder = Folder::kNone;
  Picture picture = Picture::kAny;
  User user = User::kSelf;
  rlim_t memoryLimit = RLIM_INFINITY;
};

// The arguments of a case that has none.
const std::vector<std::string> kNoArgs;

class PuntoRun : public testing::TestWithParam<RunCase> {
 protected:
  void SetUp() override { savedUmask_ = ::umask(kUmask); }
  void TearDown() override { ::umask(savedUmask_); }

 private:
  mode_t savedUmask_ = 0;
};

// Returns where the child's standard input comes from.
Stdin stdinOf(Input input) {
  switch (input) {
    case Input::kDirectory:
      return Stdin::kDirectory;
    case Input::kClosed:
      return Stdin::kClosed;
    case Input::kEnds:
    case Input::kPartlyRead:
    case Input::kStaysOpen:
      break;
  }
  return Stdin::kPipe;
}

// Runs a program as kStranger.
constexpr const char* kSetpriv = "/usr/bin/setpriv";

// Returns the arguments of kSetpriv that run punto with `args` as
// kStranger, with no group of the test's.
std::vector<std::string> asStranger(const std::vector<std::string>& args) {
  const std::string stranger = std::to_string(kStranger);
  std::vector<std::string> words{"--reuid=" + stranger, "--regid=" + stranger,
                                 "--clear-groups", PUNTO_PATH};
  words.insert(words.end(), args.begin(), args.end());
  return words;
}

// Returns true if and only if kStranger may run punto where it was built:
// a folder on the way may be closed to other users.
bool strangerCanRunPunto() {
  Process punto(kSetpriv, asStranger({"--version"}), Stdin::kPipe,
                Stdout::kCaptured);
  const std::optional<Outcome> outcome = punto.wait(kLimit);
  return outcome.has_value() && outcome->status == 0;
}

// Checks what the run left in the case's folder: no temporary file, and
// g.svg as the case says, given what it was before the run.
void expectFolder(const CaseFolder& folder, const RunCase& test,
                  const std::optional<struct stat>& before) {
  if (test.folder != Folder::kNone) {
    EXPECT_FALSE(folder.hasLeftovers()) << "a temporary file is left";
  }
  switch (test.picture) {
    case Picture::kAny:
      break;
    case Picture::kWritten:
      EXPECT_EQ(problemaDellaFigura(folder.read("g.svg")), "");
      EXPECT_EQ(folder.mode("g.svg"), kNewFileMode);
      break;
    case Picture::kKept:
      EXPECT_EQ(folder.read("g.svg"), kOldPicture);
      break;
    case Picture::kWrittenAsItWas: {
      EXPECT_EQ(problemaDellaFigura(folder.read("g.svg")), "");
      const std::optional<struct stat> after = folder.status("g.svg", true);
      ASSERT_TRUE(before.has_value() && after.has_value());
      EXPECT_EQ(permissions(*after), permissions(*before));
      EXPECT_EQ(after->st_uid, before->st_uid);
      EXPECT_EQ(after->st_gid, before->st_gid);
      break;
    }
    case Picture::kWrittenThroughLink: {
      const std::optional<struct stat> link = folder.status("g.svg", false);
      EXPECT_TRUE(link.has_value() && S_ISLNK(link->st_mode))
          << "the link is gone";
      EXPECT_EQ(problemaDellaFigura(folder.read("vera/g.svg")), "");
      EXPECT_EQ(folder.mode("vera/g.svg"), kNewFileMode);
      break;
    }
    case Picture::kIntoFifo: {
      const std::optional<struct stat> fifo = folder.status("g.svg", false);
      EXPECT_TRUE(fifo.has_value() && S_ISFIFO(fifo->st_mode))
          << "the FIFO is gone";
      EXPECT_EQ(problemaDellaFigura(folder.fifoContent()), "");
      break;
    }
    case Picture::kIntoDevice: {
      const std::optional<struct stat> device = folder.status("g.svg", false);
      EXPECT_TRUE(device.has_value() && S_ISCHR(device->st_mode))
          << "the device is gone";
      break;
    }
  }
}

// The widest line the program writes of its own, so that a terminal of 80
// columns shows each whole.
constexpr std::size_t kColumns = 79;

// Returns the lines of `text` wider than kColumns characters, but for those
// that show a name in the case's `folder`: a name is shown whole.
std::vector<std::string> linesTooWide(const std::string& text,
                                      const CaseFolder& folder) {
  const std::string path = folder.expand("{dir}");
  std::vector<std::string> tooWide;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    // Each character of UTF-8 has one byte that is no continuation byte.
    const auto width = std::count_if(line.begin(), line.end(), [](char byte) {
      constexpr unsigned kTopBits = 0xC0;
      constexpr unsigned kContinuation = 0x80;
      return (static_cast<unsigned char>(byte) & kTopBits) != kContinuation;
    });
    const bool showsAName =
        !path.empty() && line.find(path) != std::string::npos;
    if (static_cast<std::size_t>(width) > kColumns && !showsAName) {
      tooWide.push_back(line);
    }
    start = end + 1;
  }
  return tooWide;
}

TEST_P(PuntoRun, WritesDialogueErrorsAndStatus) {
  const RunCase& test = GetParam();
  const CaseFolder folder(test.folder);
  if (!folder.ready()) {
    GTEST_SKIP() << "this case's folder needs root";
  }
  const bool stranger = test.user == User::kStranger;
  if (stranger && !strangerCanRunPunto()) {
    GTEST_SKIP() << "another user may not run " PUNTO_PATH;
  }
#if defined(__SANITIZE_ADDRESS__)
  if (test.memoryLimit != RLIM_INFINITY) {
    GTEST_SKIP() << "AddressSanitizer reserves more memory than the limit";
  }
#endif
  const std::optional<struct stat> before = folder.status("g.svg", true);
  const std::vector<std::string> args = folder.expand(test.args);
  const Stdin stdinMode = stdinOf(test.inputEnd);
  Process punto(stranger ? kSetpriv : PUNTO_PATH,
                stranger ? asStranger(args) : args, stdinMode, test.stdoutMode,
                test.memoryLimit);
  if (test.inputEnd == Input::kPartlyRead) {
    punto.offer(test.input);
  } else if (stdinMode == Stdin::kPipe) {
    punto.write(test.input);
  }
  if (test.inputEnd == Input::kEnds || test.inputEnd == Input::kPartlyRead) {
    punto.closeInput();
  }

  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still waiting for input";
  EXPECT_THAT(outcome->out, test.out);
  EXPECT_EQ(outcome->err, folder.expand(test.err));
  // From a pipe, the prompts and a verdict share a line that is wider.
  if (test.stdoutMode != Stdout::kIntoStderr) {
    EXPECT_THAT(linesTooWide(outcome->err, folder), testing::IsEmpty());
  }
  EXPECT_EQ(outcome->status, test.status);
  expectFolder(folder, test, before);
}

const std::vector<RunCase> kRunCases = {
    // Input that stays open after the fifth number also shows that nothing
    // more is read.
    {"PointOnLineOnly", kNoArgs, "1 2\n1 -1 1\n", Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kIn, kOut), "", 0},
    {"PointOnBoth", kNoArgs, "2 3\n1 -1 1\n", Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kIn, kIn), "", 0},
    {"PointOnParabolaOnly", kNoArgs, "-3 9\n1 0 0\n", Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kOut, kIn), "", 0},
    {"AllOnOneLine", kNoArgs, "1 2 1 -1 1\n", Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kIn, kOut), "", 0},
    {"OnePerLine", kNoArgs, "1\n2\n1\n-1\n1\n", Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kIn, kOut), "", 0},
    {"InputAfterFifthNumberIsLeftUnread", kNoArgs, "1 2 1 -1 1 xyz\n",
     Input::kStaysOpen, Stdout::kCaptured, dialogue(kIn, kOut), "", 0},
    {"InputEndsRightAfterFifthNumber", kNoArgs, "1 2 1 -1 1", Input::kEnds,
     Stdout::kCaptured, dialogue(kIn, kOut), "", 0},
    {"SignPointAndExponentForms", kNoArgs, "+2.0 3e0\n1. -1E+0 .1e1\n",
     Input::kStaysOpen, Stdout::kCaptured, dialogue(kIn, kIn), "", 0},
    {"NegativeExponentForms", kNoArgs, "5e-1 -25e-2\n-1 -0.0 -0e5\n",
     Input::kStaysOpen, Stdout::kCaptured, dialogue(kOut, kIn), "", 0},
    // A product overflows a double, yet the exact residual is 0.
    {"SquareOverflowsOnTheParabolaYEqualsZero", kNoArgs, "1e155 0\n0 0 0\n",
     Input::kStaysOpen, Stdout::kCaptured, dialogue(kIn, kIn), "", 0},
    {"ProductsOverflowOnTheLine", kNoArgs, "10 -10\n1e308 1e308 0\n",
     Input::kStaysOpen, Stdout::kCaptured, dialogue(kIn, kOut), "", 0},

    {"CrLfLineEnds", kNoArgs, "1 2\r\n1 -1 1\r\n", Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kIn, kOut), "", 0},
    // As a file saved by some editors on Windows starts.
    {"ByteOrderMark", kNoArgs,
     "\xEF\xBB\xBF"
     "1 2\r\n1 -1 1\r\n",
     Input::kStaysOpen, Stdout::kCaptured, dialogue(kIn, kOut), "", 0},
    // Only at the start of the input.
    {"ByteOrderMarkLater", kNoArgs,
     "1 \xEF\xBB\xBF"
     "2\n1 -1 1\n",
     Input::kStaysOpen, Stdout::kCaptured, dialogue(kIn, kIn),
     "Errore: impossibile leggere y: non è un numero\n", 1},

    // A value that cannot be read is reported after the whole dialogue.
    // Reading stops at the first character that is not part of a number,
    // and every later value counts as 0; a number glued to what follows it
    // is read, but still not a number.
    {"DecimalComma", kNoArgs, "1,5 2\n1 -1 1\n", Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kIn, kIn),
     "Errore: impossibile leggere x: non è un numero\n"
     "(il separatore decimale è il punto)\n",
     1},
    {"DecimalCommaInLastNumber", kNoArgs, "1 2\n1 -1 1,5\n", Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kIn, kOut),
     "Errore: impossibile leggere c: non è un numero\n"
     "(il separatore decimale è il punto)\n",
     1},
    {"HexadecimalLastNumber", kNoArgs, "1 2 1 -1 0x1p3\n", Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kOut, kOut),
     "Errore: impossibile leggere c: non è un numero\n", 1},
    {"JunkGluedToX", kNoArgs, "1xyz 2 1 -1 1\n", Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kIn, kIn),
     "Errore: impossibile leggere x: non è un numero\n", 1},
    // 1.2 is read into x and .3 into y, but x is the value mistyped.
    {"TwoDecimalPoints", kNoArgs, "1.2.3 4 5 6\n", Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kOut, kOut),
     "Errore: impossibile leggere x: non è un numero\n", 1},
    {"NulGluedToX", kNoArgs, "1\0 2 1 -1 1\n"s, Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kIn, kIn),
     "Errore: impossibile leggere x: non è un numero\n", 1},
    {"NotANumber", kNoArgs, "1 2 1 x 1\n", Input::kStaysOpen, Stdout::kCaptured,
     dialogue(kOut, kOut), "Errore: impossibile leggere b: non è un numero\n",
     1},
    {"InputEndsAfterPoint", kNoArgs, "1 2\n", Input::kEnds, Stdout::kCaptured,
     dialogue(kIn, kOut), "Errore: impossibile leggere a: input terminato\n",
     1},
    {"ErrorFollowsWholeDialogue", kNoArgs, "1 2\n", Input::kEnds,
     Stdout::kIntoStderr, "",
     dialogue(kIn, kOut) + "Errore: impossibile leggere a: input terminato\n",
     1},
    {"EmptyInput", kNoArgs, "", Input::kEnds, Stdout::kCaptured,
     dialogue(kIn, kIn), "Errore: impossibile leggere x: input terminato\n", 1},
    {"InputIsADirectory", kNoArgs, "", Input::kDirectory, Stdout::kCaptured,
     dialogue(kIn, kIn),
     "Errore: impossibile leggere x: errore di lettura: è una cartella\n", 1},
    {"InputClosed", kNoArgs, "", Input::kClosed, Stdout::kCaptured,
     dialogue(kIn, kIn),
     "Errore: impossibile leggere x: errore di lettura: file non aperto\n", 1},
    // The largest double stands in for the number, and nothing more is read.
    // Its square overflows, but exactly 0·x² = 0 = y.
    {"NumberTooLarge", kNoArgs, "1e400 0 0 0 0\n", Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kIn, kIn),
     "Errore: impossibile leggere x: numero troppo grande\n", 1},
    {"NegativeNumberTooLargeAtEnd", kNoArgs, "1 2 1 -1 -1e999", Input::kEnds,
     Stdout::kCaptured, dialogue(kOut, kOut),
     "Errore: impossibile leggere c: numero troppo grande\n", 1},
    {"LongestNumber", kNoArgs, oneOfLength(kLongestNumber) + " 2 1 -1 1\n",
     Input::kStaysOpen, Stdout::kCaptured, dialogue(kIn, kOut), "", 0},
    {"LongestNumberAtEnd", kNoArgs, "1 2 1 -1 " + oneOfLength(kLongestNumber),
     Input::kEnds, Stdout::kCaptured, dialogue(kIn, kOut), "", 0},
    {"LongestNumberGluedToAComma", kNoArgs,
     "1 2 " + oneOfLength(kLongestNumber) + ",5 -1 1\n", Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kOut, kOut),
     "Errore: impossibile leggere a: non è un numero\n"
     "(il separatore decimale è il punto)\n",
     1},
    // The input goes on, as an endless run of digits would: reading stops
    // without waiting for the number to end, and every value counts as 0.
    {"NumberTooLong", kNoArgs, oneOfLength(kLongestNumber + 1),
     Input::kStaysOpen, Stdout::kCaptured, dialogue(kIn, kIn),
     "Errore: impossibile leggere x: numero troppo lungo\n", 1},
    {"LongestDecimal", kNoArgs,
     "1 2 " + decimalOfLength(kLongestNumber) + " -1 1\n", Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kOut, kOut), "", 0},
    // The same number, in a memory that cannot hold it: it and every later
    // value count as 0.
    {"MemoryRunsOutWhileANumberIsRead", kNoArgs,
     "1 2 " + decimalOfLength(kLongestNumber) + " -1 1\n", Input::kPartlyRead,
     Stdout::kCaptured, dialogue(kIn, kOut),
     "Errore: impossibile leggere a: memoria esaurita\n", 1, Folder::kNone,
     Picture::kAny, User::kSelf, kScantMemory},
    // Far smaller than the least double, it is 0, as C++ reads it.
    {"NumberTooSmallIsZero", kNoArgs, "0 1e-400\n1 -1 1e-400\n",
     Input::kStaysOpen, Stdout::kCaptured, dialogue(kIn, kIn), "", 0},

    {"StdoutFull", kNoArgs, "1 2 1 -1 1\n", Input::kStaysOpen, Stdout::kDevFull,
     "",
     "Errore: impossibile scrivere sullo standard output: "
     "spazio su disco esaurito\n",
     1},
    {"StdoutClosed", kNoArgs, "1 2 1 -1 1\n", Input::kStaysOpen,
     Stdout::kClosed, "",
     "Errore: impossibile scrivere sullo standard output: "
     "file non aperto\n",
     1},
    {"EmptyInputAndStdoutFull", kNoArgs, "", Input::kEnds, Stdout::kDevFull, "",
     "Errore: impossibile leggere x: input terminato\n"
     "Errore: impossibile scrivere sullo standard output: "
     "spazio su disco esaurito\n",
     1},
    // The read error comes after the failed write, and must not be taken
    // for its reason.
    {"InputIsADirectoryAndStdoutFull", kNoArgs, "", Input::kDirectory,
     Stdout::kDevFull, "",
     "Errore: impossibile leggere x: errore di lettura: è una cartella\n"
     "Errore: impossibile scrivere sullo standard output: "
     "spazio su disco esaurito\n",
     1},

    // The command line. Input that stays open shows that a program that
    // only answers it reads nothing: one that did would wait forever.
    {"Help",
     {"--help"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     helpText(),
     "",
     0},
    {"Version",
     {"--version"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     kVersion,
     "",
     0},
    {"AbbreviatedOption",
     {"--vers"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     kVersion,
     "",
     0},
    {"HelpToFullStdout",
     {"--help"},
     "",
     Input::kStaysOpen,
     Stdout::kDevFull,
     "",
     "Errore: impossibile scrivere sullo standard output: "
     "spazio su disco esaurito\n",
     1},
    {"DoubleDashEndsOptions",
     {"--"},
     "1 2\n1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kOut),
     "",
     0},
    {"UnknownLongOption",
     {"--frobnicate"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     "",
     std::string("punto: opzione non riconosciuta: '--frobnicate'\n") +
         kTryHelp,
     2},
    {"UnknownShortOption",
     {"-x"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     "",
     std::string("punto: opzione non riconosciuta: '-x'\n") + kTryHelp,
     2},
    // --s was --svg until there was --spiega.
    {"AmbiguousAbbreviation",
     {"--s=g.svg"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     "",
     std::string("punto: l'opzione '--s' è ambigua: può essere '--svg', "
                 "'--spiega' o '--scheda'\n") +
         kTryHelp,
     2},
    {"OptionGivenAValue",
     {"--help=x"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     "",
     std::string("punto: l'opzione '--help' non accetta un valore\n") +
         kTryHelp,
     2},
    // The numbers are typed, not passed; the first operand is named.
    {"NumbersAsArguments",
     {"1", "2", "1", "-1", "1"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     "",
     std::string("punto: argomento non previsto: '1'\n"
                 "(i numeri si scrivono quando il programma li chiede)\n") +
         kTryHelp,
     2},
    {"SvgWithoutAValue",
     {"--svg"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     "",
     std::string("punto: l'opzione '--svg' richiede un valore\n") + kTryHelp,
     2},
    {"OptionAfterDoubleDashIsAnOperand",
     {"--", "--help"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     "",
     std::string("punto: argomento non previsto: '--help'\n"
                 "(i numeri si scrivono quando il programma li chiede)\n") +
         kTryHelp,
     2},

    // getopt_long alone would call them unknown options.
    {"NegativeNumbersAsArguments",
     {"-1", "2", "1", "-1", "1"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     "",
     std::string("punto: argomento non previsto: '-1'\n"
                 "(i numeri si scrivono quando il programma li chiede)\n") +
         kTryHelp,
     2},
    {"NegativeDecimalAsArgument",
     {"-1.5"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     "",
     std::string("punto: argomento non previsto: '-1.5'\n"
                 "(i numeri si scrivono quando il programma li chiede)\n") +
         kTryHelp,
     2},
    {"NegativeFractionAsArgument",
     {"-.5"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     "",
     std::string("punto: argomento non previsto: '-.5'\n"
                 "(i numeri si scrivono quando il programma li chiede)\n") +
         kTryHelp,
     2},
    // Only after a bare --tabella is a stray tsv its format, written apart.
    {"TsvWithoutTabella",
     {"tsv"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     "",
     std::string("punto: argomento non previsto: 'tsv'\n"
                 "(i numeri si scrivono quando il programma li chiede)\n") +
         kTryHelp,
     2},
    {"TsvAfterTabellaTsv",
     {"--tabella=tsv", "tsv"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     "",
     std::string("punto: argomento non previsto: 'tsv'\n"
                 "(i numeri si scrivono quando il programma li chiede)\n") +
         kTryHelp,
     2},
    // A control character is shown quoted, never sent to the terminal.
    {"EscapeInAnUnknownOption",
     {"--x\033[2J"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     "",
     std::string("punto: opzione non riconosciuta: '--x'$'\\033''[2J'\n") +
         kTryHelp,
     2},
    {"SvgEmptyName",
     {"--svg", ""},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     "",
     std::string("punto: l'opzione '--svg' richiede un nome di file non "
                 "vuoto\n") +
         kTryHelp,
     2},
    {"SvgEmptyValue",
     {"--svg="},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     "",
     std::string("punto: l'opzione '--svg' richiede un nome di file non "
                 "vuoto\n") +
         kTryHelp,
     2},
    // Standard output carries the dialogue.
    {"SvgDash",
     {"--svg", "-"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     "",
     std::string("punto: l'opzione '--svg' non accetta '-'\n"
                 "(lo standard output contiene il dialogo; un file di nome "
                 "'-' si scrive './-')\n") +
         kTryHelp,
     2},

    // The working follows the dialogue, which stays as it is.
    {"SpiegaFollowsTheDialogue",
     {"--spiega"},
     "1 2\n1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogueThenWorking(
         kIn, kOut,
         {"1·1 + (−1)·2 + 1 = 0", "il punto appartiene alla retta",
          "il punto non appartiene alla parabola", "secante", "Q₁(0, 1)",
          "Q₂(2, 3)"}),
     "",
     0},
    {"SpiegaWhereTheDoublesRound",
     {"--spiega"},
     "0.1 0.2\n1 1 -0.3\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogueThenWorking(kIn, kOut,
                         {"1·0.1 + 1·0.2 + (−0.3) = 0", "|0| < 10⁻⁶"}),
     "",
     0},
    // By hand the point is on the line; the computer's numbers miss it.
    {"SpiegaWhereTheComputerAnswersOtherwise",
     {"--spiega"},
     "100000000000.1 100000000000\n1 -1 -0.1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogueThenWorking(kOut, kOut,
                         {"|0| < 10⁻⁶, il punto appartiene alla retta",
                          "100000000000.100006103515625",
                          "il programma risponde", "«non appartiene»"}),
     "",
     0},
    {"SpiegaAbbreviated",
     {"--sp"},
     "2 3 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogueThenWorking(kIn, kIn, {"il punto appartiene alla parabola"}),
     "",
     0},
    // It would be about numbers nobody typed.
    {"SpiegaNotWrittenForAnUnreadableNumber",
     {"--spiega"},
     "1,5 2\n1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kIn),
     "Errore: impossibile leggere x: non è un numero\n"
     "(il separatore decimale è il punto)\n",
     1},
    {"SpiegaNotWrittenWhenTheInputEnds",
     {"--spiega"},
     "1 2\n",
     Input::kEnds,
     Stdout::kCaptured,
     dialogue(kIn, kOut),
     "Errore: impossibile leggere a: input terminato\n",
     1},
    {"SpiegaToFullStdout",
     {"--spiega"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kDevFull,
     "",
     "Errore: impossibile scrivere sullo standard output: "
     "spazio su disco esaurito\n",
     1},
    {"SpiegaGivenAValue",
     {"--spiega=si"},
     "",
     Input::kStaysOpen,
     Stdout::kCaptured,
     "",
     std::string("punto: l'opzione '--spiega' non accetta un valore\n") +
         kTryHelp,
     2},
    {"SpiegaWithSvg",
     {"--spiega", "--svg", "{dir}/g.svg"},
     "1 2\n1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogueThenWorking(kIn, kOut, {"secante"}),
     "",
     0,
     Folder::kEmpty,
     Picture::kWritten},
    // The picture on standard output comes after the working.
    {"SpiegaThenThePictureOnStandardOutput",
     {"--svg", "{dir}/g.svg", "--spiega"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     testing::AllOf(dialogueThenWorking(kIn, kOut, {"secante"}),
                    testing::HasSubstr("alla parabola.\n<?xml ")),
     "",
     0,
     Folder::kStdoutLink},

    // The picture: the dialogue is the same, and the file is written whole
    // or not at all.
    {"SvgLeavesTheDialogueAsItIs",
     {"--svg", "{dir}/g.svg"},
     "1 2\n1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kOut),
     "",
     0,
     Folder::kEmpty,
     Picture::kWritten},
    {"SvgReplacesAnOldPicture",
     {"--svg={dir}/g.svg"},
     "2 3 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kIn),
     "",
     0,
     Folder::kOldPicture,
     Picture::kWritten},
    // It would show numbers nobody typed.
    {"SvgNotDrawnForAnUnreadableNumber",
     {"--svg", "{dir}/g.svg"},
     "1,5 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kIn),
     "Errore: impossibile leggere x: non è un numero\n"
     "(il separatore decimale è il punto)\n",
     1,
     Folder::kOldPicture,
     Picture::kKept},
    {"SvgInAMissingFolder",
     {"--svg", "{dir}/nessuna/g.svg"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kOut),
     "Errore: impossibile scrivere {dir}/nessuna/g.svg: "
     "file o cartella inesistente\n",
     1,
     Folder::kEmpty},
    {"SvgBelowARegularFile",
     {"--svg", "{dir}/file/g.svg"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kOut),
     "Errore: impossibile scrivere {dir}/file/g.svg: non è una cartella\n",
     1,
     Folder::kRegularFile},
    {"SvgOntoAFolder",
     {"--svg", "{dir}/g.svg"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kOut),
     "Errore: impossibile scrivere {dir}/g.svg: è una cartella\n",
     1,
     Folder::kPictureIsFolder},
    {"SvgOnAFullDisk",
     {"--svg", "{dir}/g.svg"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kOut),
     "Errore: impossibile scrivere {dir}/g.svg: spazio su disco esaurito\n",
     1,
     Folder::kFullDisk,
     Picture::kKept},
    {"SvgAndStdoutBothFail",
     {"--svg", "{dir}/nessuna/g.svg"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kDevFull,
     "",
     "Errore: impossibile scrivere {dir}/nessuna/g.svg: "
     "file o cartella inesistente\n"
     "Errore: impossibile scrivere sullo standard output: "
     "spazio su disco esaurito\n",
     1,
     Folder::kEmpty},

    // What is at FILE's path is followed, or written in place, never
    // replaced by a regular file.
    {"SvgFollowsAChainOfLinks",
     {"--svg", "{dir}/g.svg"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kOut),
     "",
     0,
     Folder::kLinkChain,
     Picture::kWrittenThroughLink},
    {"SvgMakesTheTargetOfADanglingLink",
     {"--svg", "{dir}/g.svg"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kOut),
     "",
     0,
     Folder::kDanglingLink,
     Picture::kWrittenThroughLink},
    {"SvgThroughALinkLoop",
     {"--svg", "{dir}/g.svg"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kOut),
     "Errore: impossibile scrivere {dir}/g.svg: "
     "troppi livelli di collegamenti simbolici\n",
     1,
     Folder::kLinkLoop},
    // As root, g.svg is another user's, and stays so.
    {"SvgKeepsModeAndOwnerOfAPrivatePicture",
     {"--svg", "{dir}/g.svg"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kOut),
     "",
     0,
     Folder::kPrivatePicture,
     Picture::kWrittenAsItWas},
    {"SvgIntoAFifo",
     {"--svg", "{dir}/g.svg"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kOut),
     "",
     0,
     Folder::kFifo,
     Picture::kIntoFifo},
    {"SvgIntoADevice",
     {"--svg", "{dir}/g.svg"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kOut),
     "",
     0,
     Folder::kDevice,
     Picture::kIntoDevice},
    {"SvgToStandardOutputFollowsTheDialogue",
     {"--svg", "{dir}/g.svg"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogueThenPicture(kIn, kOut),
     "",
     0,
     Folder::kStdoutLink},
    // The folder forbids a temporary file, but g.svg may be written.
    {"SvgInAFolderOnlyItsOwnerMayWrite",
     {"--svg", "{dir}/g.svg"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kOut),
     "",
     0,
     Folder::kLockedFolder,
     Picture::kWrittenAsItWas,
     User::kStranger},
    // There, another user may make no new file.
    {"SvgInAFolderTheUserMayNotWrite",
     {"--svg", "{dir}/nuovo.svg"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kOut),
     "Errore: impossibile scrivere {dir}/nuovo.svg: permesso negato\n",
     1,
     Folder::kLockedFolder,
     Picture::kAny,
     User::kStranger},
    {"SvgOntoAFolderNamedWithASlash",
     {"--svg", "{dir}/g.svg/"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kOut),
     "Errore: impossibile scrivere {dir}/g.svg/: è una cartella\n",
     1,
     Folder::kPictureIsFolder},
    {"SvgNameWithControlCharacters",
     {"--svg", "{dir}/x/\033[2J\nFAKE"},
     "1 2 1 -1 1\n",
     Input::kStaysOpen,
     Stdout::kCaptured,
     dialogue(kIn, kOut),
     "Errore: impossibile scrivere '{dir}/x/'$'\\033''[2J'$'\\n''FAKE': "
     "file o cartella inesistente\n",
     1,
     Folder::kEmpty},
};

INSTANTIATE_TEST_SUITE_P(Punto, PuntoRun, testing::ValuesIn(kRunCases),
                         testing::PrintToStringParamName());

// One line a person types at a terminal, and what the program writes after
// it before it waits again: never nothing on standard output, since the
// test waits for it before typing on.
struct TypedLine {
  std::string typed;
  std::string out;
  std::string err;
};

// A dialogue at a terminal, from its first prompt.
struct TerminalCase : NamedCase<TerminalCase> {
  std::vector<TypedLine> lines;
  int status;
  // If true, punto runs in a shell, which then reads a line from the
  // terminal and writes it back between brackets, as kShellReads does.
  bool thenAShell = false;
  // The terminal, in canonical mode or not.
  Stdin terminal = Stdin::kTerminal;
};

// Runs punto, then reads a line as the next command would, and ends with
// punto's status.
constexpr const char* kShellReads =
    "\"$0\"; status=$?; IFS= read -r line; printf '[%s]\\n' \"$line\"; "
    "exit $status";

class PuntoAtATerminal : public testing::TestWithParam<TerminalCase> {};

// Each line is typed only once the program shows what it writes before
// waiting for it, so a program that waited for more than has been typed
// would fail here, not hang.
TEST_P(PuntoAtATerminal, AnswersWhatIsTyped) {
  const TerminalCase& test = GetParam();
  Process punto(test.thenAShell ? "/bin/sh" : PUNTO_PATH,
                test.thenAShell
                    ? std::vector<std::string>{"-c", kShellReads, PUNTO_PATH}
                    : std::vector<std::string>{},
                test.terminal, Stdout::kCaptured);
  std::string out = kPointPrompt;
  std::string err;
  for (const TypedLine& line : test.lines) {
    ASSERT_EQ(punto.waitForOutput(out, kLimit), out)
        << "before typing " << testing::PrintToString(line.typed);
    EXPECT_EQ(punto.errorSoFar(), err)
        << "before typing " << testing::PrintToString(line.typed);
    punto.write(line.typed);
    out += line.out;
    err += line.err;
  }

  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still waiting for input";
  EXPECT_EQ(outcome->out, out);
  EXPECT_EQ(outcome->err, err);
  EXPECT_EQ(outcome->status, test.status);
}

// What Ctrl-D sends: at the start of a line it ends the input, within one it
// hands on what has been typed so far.
constexpr const char* kCtrlD = "\x04";

const std::string kCommaError =
    "Errore: impossibile leggere x: non è un numero\n"
    "(il separatore decimale è il punto)\n";

// What the shell of kShellReads writes for the line "dopo".
constexpr const char* kShellLine = "[dopo]\n";

const std::vector<TerminalCase> kTerminalCases = {
    {"TypedRight",
     {{"1 2\n", kCoefficientsPrompt, ""},
      {"1 -1 1\n", verdicts(kIn, kOut), ""}},
     0},
    {"DecimalComma",
     {{"1,5 2\n", kPointPrompt, kCommaError},
      {"1.5 2\n", kCoefficientsPrompt, ""},
      {"1 -1 1\n", verdicts(kOut, kOut), ""}},
     0},
    // The line is thrown away whole, with the coefficients typed on it.
    {"Letters",
     {{"uno due 1 -1 1\n", kPointPrompt,
       "Errore: impossibile leggere x: non è un numero\n"},
      {"1 2\n", kCoefficientsPrompt, ""},
      {"1 -1 1\n", verdicts(kIn, kOut), ""}},
     0},
    // x is read again too: 7 would put the point off the line.
    {"SecondValueOfAPrompt",
     {{"7 (2)\n", kPointPrompt,
       "Errore: impossibile leggere y: non è un numero\n"},
      {"1 2\n", kCoefficientsPrompt, ""},
      {"1 -1 1\n", verdicts(kIn, kOut), ""}},
     0},
    // It stops at the end of the line, which is then all there is to throw
    // away.
    {"LineEndsInsideANumber",
     {{"1e\n", kPointPrompt,
       "Errore: impossibile leggere x: non è un numero\n"},
      {"1 2\n", kCoefficientsPrompt, ""},
      {"1 -1 1\n", verdicts(kIn, kOut), ""}},
     0},
    {"NumberTooLarge",
     {{"1 2\n", kCoefficientsPrompt, ""},
      {"1e400 -1 1\n", kCoefficientsPrompt,
       "Errore: impossibile leggere a: numero troppo grande\n"},
      {"1 -1 1\n", verdicts(kIn, kOut), ""}},
     0},
    // The end of the input is not asked again. No more questions and no
    // verdicts: they would be about numbers nobody typed. The prompt's line
    // ends, so that the error starts a line of its own.
    {"CtrlDAtThePointPrompt",
     {{kCtrlD, std::string("\n") + kCurvesEnd,
       "Errore: impossibile leggere x: input terminato\n"}},
     1},
    {"CtrlDAtTheCoefficientsPrompt",
     {{"1 2\n", kCoefficientsPrompt, ""},
      {kCtrlD, std::string("\n") + kCurvesEnd,
       "Errore: impossibile leggere a: input terminato\n"}},
     1},
    {"CtrlDAtAPromptAskedAgain",
     {{"1,5 2\n", kPointPrompt, kCommaError},
      {kCtrlD, std::string("\n") + kCurvesEnd,
       "Errore: impossibile leggere x: input terminato\n"}},
     1},
    // Enter has ended the line already.
    {"CtrlDOnALineOfItsOwn",
     {{"1 2\n", kCoefficientsPrompt, ""},
      {"1 -1\n"s + kCtrlD, kCurvesEnd,
       "Errore: impossibile leggere c: input terminato\n"}},
     1},
    {"CtrlDAfterPartOfALine",
     {{"1 2\n", kCoefficientsPrompt, ""},
      {"1 "s + kCtrlD + kCtrlD, std::string("\n") + kCurvesEnd,
       "Errore: impossibile leggere b: input terminato\n"}},
     1},
    // The question came after the line was typed, so its line is open.
    {"CtrlDAfterNumbersTypedAhead",
     {{"1 2 1 -1\n", kCoefficientsPrompt, ""},
      {kCtrlD, std::string("\n") + kCurvesEnd,
       "Errore: impossibile leggere c: input terminato\n"}},
     1},
    {"CtrlDWithinALine",
     {{"1 2 "s + kCtrlD, kCoefficientsPrompt, ""},
      {"1 -1 1\n", verdicts(kIn, kOut), ""}},
     0},
    // Ctrl-D ends the number being typed, which is not glued to what is
    // typed after it: y is 2, not 21.
    {"CtrlDEndsANumber",
     {{"1 2"s + kCtrlD, kCoefficientsPrompt, ""},
      {"1 -1 1\n", verdicts(kIn, kOut), ""}},
     0},
    // c is 1, not 11; the line typed after the dialogue is the shell's.
    {"CtrlDEndsTheFifthNumber",
     {{"1 2 1 -1 1"s + kCtrlD, kCoefficientsPrompt + verdicts(kIn, kOut), ""},
      {"1 -1 1\n", "[1 -1 1]\n", ""}},
     0,
     true},
    // What is typed is thrown away, and the question comes again at once,
    // after the error, on a line of its own.
    {"CtrlDEndingAMistakeWithinALine",
     {{"1,5 2"s + kCtrlD, "\n"s + kPointPrompt, kCommaError},
      {"1 2\n", kCoefficientsPrompt, ""},
      {"1 -1 1\n", verdicts(kIn, kOut), ""}},
     0},
    // Only the line with the mistake is thrown away, not the one typed
    // after it.
    {"LineTypedAheadIsKept",
     {{"1,5 2\n1 2\n", std::string(kPointPrompt) + kCoefficientsPrompt,
       kCommaError},
      {"1 -1 1\n", verdicts(kIn, kOut), ""}},
     0},
    // The mistake was typed before its question, which the error follows.
    {"MistakeTypedAheadOnOneLine",
     {{"1 2 1,5 -1 1\n",
       std::string(kCoefficientsPrompt) + "\n" + kCoefficientsPrompt,
       "Errore: impossibile leggere a: non è un numero\n"
       "(il separatore decimale è il punto)\n"},
      {"1 -1 1\n", verdicts(kIn, kOut), ""}},
     0},

    // Once the fifth number is read, the rest of its line is thrown away,
    // as far as it has been typed: none of it reaches the shell. The next
    // line is the shell's.
    {"RestOfTheLastLineIsThrownAway",
     {{"1 2\n", kCoefficientsPrompt, ""},
      {"1 -1 1 0\n", verdicts(kIn, kOut), ""},
      {"dopo\n", kShellLine, ""}},
     0,
     true},
    {"LineTypedAfterTheLastIsKept",
     {{"1 2\n", kCoefficientsPrompt, ""},
      {"1 -1 1 0\ndopo\n", verdicts(kIn, kOut) + kShellLine, ""}},
     0,
     true},
    {"RestOfALineCtrlDEndsIsThrownAway",
     {{"1 2\n", kCoefficientsPrompt, ""},
      {"1 -1 1 0"s + kCtrlD, verdicts(kIn, kOut), ""},
      {"dopo\n", kShellLine, ""}},
     0,
     true},
    {"LastNumberEndingItsLine",
     {{"1 2\n", kCoefficientsPrompt, ""},
      {"1 -1 1\n", verdicts(kIn, kOut), ""},
      {"dopo\n", kShellLine, ""}},
     0,
     true},
    // A number that ends the dialogue has the rest of its line thrown away
    // too. Out of canonical mode, a number can be typed longer than the
    // longest read; the line typed after the error is the shell's.
    {"RestOfATooLongNumbersLineIsThrownAway",
     {{oneOfLength(kLongestNumber + 1) + "23 2 1 -1 1\n", kCurvesEnd,
       "Errore: impossibile leggere x: numero troppo lungo\n"},
      {"dopo\n", kShellLine, ""}},
     1,
     true,
     Stdin::kRawTerminal},
    // Out of canonical mode too, a line typed ahead is the shell's.
    {"LineTypedAheadOutOfCanonicalModeIsKept",
     {{"1 2 1 -1 1\ndopo\n",
       kCoefficientsPrompt + verdicts(kIn, kOut) + kShellLine, ""}},
     0,
     true,
     Stdin::kRawTerminal},
    {"ShellReadsAfterAnError",
     {{kCtrlD, std::string("\n") + kCurvesEnd,
       "Errore: impossibile leggere x: input terminato\n"},
      {"dopo\n", kShellLine, ""}},
     1,
     true},
};

INSTANTIATE_TEST_SUITE_P(Punto, PuntoAtATerminal,
                         testing::ValuesIn(kTerminalCases),
                         testing::PrintToStringParamName());

// A person at a terminal must see each prompt before typing the answer.
TEST(PuntoDialogue, ShowsEachPromptBeforeWaitingForInput) {
  Process punto(PUNTO_PATH, {}, Stdin::kPipe, Stdout::kCaptured);

  const std::string first = "Coordinate del punto: ";
  ASSERT_EQ(punto.waitForOutput(first, kLimit), first);
  punto.write("2 3\n");

  const std::string second = first + "Tre coefficienti dell'equazione: ";
  ASSERT_EQ(punto.waitForOutput(second, kLimit), second);
  punto.write("1 -1 1\n");

  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still waiting for input";
  EXPECT_EQ(outcome->out, dialogue(kIn, kIn));
  EXPECT_EQ(outcome->status, 0);
}

// A file on standard input is left, after the fifth number, to the program
// that reads it next, as a C stream leaves it: from the character that ends
// that number.
TEST(PuntoDialogue, LeavesTheRestOfAFileToTheProgramAfterIt) {
  const CaseFolder folder(Folder::kEmpty);
  const std::string numbers = folder.expand("{dir}/numeri.txt");
  std::ofstream(numbers) << "1 2\n1 -1 1 4\nresto\n";
  Process shell(
      "/bin/sh",
      {"-c", R"({ "$0" > /dev/null; cat; } < "$1")", PUNTO_PATH, numbers},
      Stdin::kPipe, Stdout::kCaptured);
  const std::optional<Outcome> outcome = shell.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still waiting for input";
  EXPECT_EQ(outcome->out, " 4\nresto\n");
  EXPECT_EQ(outcome->status, 0);
}

// The README shows the picture of its worked example, as the program draws
// it today.
TEST(PuntoPicture, ExampleInTheReadmeIsWhatTheProgramDraws) {
  const CaseFolder folder(Folder::kEmpty);
  Process punto(PUNTO_PATH, {"--svg", folder.expand("{dir}/g.svg")},
                Stdin::kPipe, Stdout::kCaptured);
  punto.write("1 2\n1 -1 1\n");
  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still waiting for input";
  ASSERT_EQ(outcome->status, 0);
  std::ifstream example(EXAMPLE_PICTURE, std::ios::binary);
  const std::string expected{std::istreambuf_iterator<char>(example),
                             std::istreambuf_iterator<char>()};
  EXPECT_EQ(folder.read("g.svg"), expected)
      << "run: printf '1 2 1 -1 1' | punto --svg docs/esempio.svg";
}

// Returns the widest line of `text`, in characters.
std::size_t widestLine(const std::string& text) {
  // A byte 10xxxxxx continues a character.
  constexpr unsigned kMask = 0xC0;
  constexpr unsigned kContinuation = 0x80;
  std::size_t widest = 0;
  std::size_t width = 0;
  for (const char byte : text) {
    if (byte == '\n') {
      widest = std::max(widest, width);
      width = 0;
    } else if ((static_cast<unsigned char>(byte) & kMask) != kContinuation) {
      ++width;
    }
  }
  return std::max(widest, width);
}

// The value of COLUMNS, if any, and the width the working's lines take.
struct WidthCase : NamedCase<WidthCase> {
  std::vector<std::string> environment;
  std::size_t width;
};

class WorkingWidth : public testing::TestWithParam<WidthCase> {};

// Long numbers make long formulas, which break before a sign; no line is
// wider than the width, and some reach near it.
TEST_P(WorkingWidth, FollowsColumnsOutsideATerminal) {
  const WidthCase& test = GetParam();
  Process punto(PUNTO_PATH, {"--spiega"}, Stdin::kPipe, Stdout::kCaptured,
                RLIM_INFINITY, test.environment);
  punto.write(
      "1.000000001e-9 2.000000003e-9\n"
      "1.000000007e-9 1.000000009e-9 -3.000000011e-18\n");
  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still waiting for input";
  ASSERT_EQ(outcome->status, 0);
  const std::string working =
      outcome->out.substr(outcome->out.find("\nLa retta "));
  EXPECT_LE(widestLine(working), test.width) << working;
  EXPECT_GT(widestLine(working), test.width - 10) << working;
  // A formula set apart continues, indented, before a sign.
  EXPECT_THAT(working, testing::ContainsRegex("\n    [=+−≈] "));
}

// The table's working is wrapped as the dialogue's.
TEST_P(WorkingWidth, FollowsColumnsInTheTableToo) {
  const WidthCase& test = GetParam();
  Process punto(PUNTO_PATH, {"--tabella", "--spiega"}, Stdin::kPipe,
                Stdout::kCaptured, RLIM_INFINITY, test.environment);
  punto.write(
      "1.000000001e-9 2.000000003e-9 1.000000007e-9 1.000000009e-9 "
      "-3.000000011e-18\n");
  punto.closeInput();
  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still running";
  ASSERT_EQ(outcome->status, 0);
  const std::string working =
      outcome->out.substr(outcome->out.find("\nLa retta "));
  EXPECT_LE(widestLine(working), test.width) << working;
  EXPECT_GT(widestLine(working), test.width - 10) << working;
}

const std::vector<WidthCase> kWidthCases = {
    {"SixtyColumns", {"COLUMNS=60"}, 60},
    {"WithoutColumns", {}, 79},
    {"ColumnsNotANumber", {"COLUMNS=sessanta"}, 79},
    {"ColumnsZero", {"COLUMNS=0"}, 79},
};

INSTANTIATE_TEST_SUITE_P(Punto, WorkingWidth, testing::ValuesIn(kWidthCases),
                         testing::PrintToStringParamName());

// At a terminal, its own width holds, whatever COLUMNS says.
TEST(PuntoWorkingAtATerminal, IsAsWideAsTheTerminal) {
  Process punto(PUNTO_PATH, {"--spiega"}, Stdin::kPipe, Stdout::kTerminal,
                RLIM_INFINITY, {"COLUMNS=120"});
  punto.write("1e-9 2e-9\n1e-9 1e-9 -3e-18\n");
  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still waiting for input";
  ASSERT_EQ(outcome->status, 0);
  const std::size_t start = outcome->out.find("\nLa retta ");
  ASSERT_NE(start, std::string::npos) << outcome->out;
  const std::string working = outcome->out.substr(start);
  EXPECT_LE(widestLine(working), kTerminalColumns) << working;
  EXPECT_GT(widestLine(working), kTerminalColumns - 10) << working;
}

// The README shows the whole working of its worked example, as the program
// writes it today.
TEST(PuntoWorking, ExampleInTheReadmeIsWhatTheProgramWrites) {
  Process punto(PUNTO_PATH, {"--spiega"}, Stdin::kPipe, Stdout::kCaptured);
  punto.write("1 2\n1 -1 1\n");
  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still waiting for input";
  ASSERT_EQ(outcome->status, 0);
  std::ifstream readme(README, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(readme),
                         std::istreambuf_iterator<char>()};
  EXPECT_THAT(text, testing::HasSubstr("--spiega\n" + outcome->out + "```"))
      << "run: printf '1 2\\n1 -1 1\\n' | punto --spiega";
}

// The numbers as the locale writes them: with the decimal comma and a
// semicolon between coordinates where LC_NUMERIC's decimal separator is the
// comma, in the working, the picture's text and the sheet; the dialogue,
// the table's numbers and the picture's own numbers stay as in "C".

// The Italian locale, which the tests and CI generate.
constexpr const char* kItalian = "it_IT.UTF-8";

// The variables that name the locale of the numbers, and that of the
// messages, which names another category.
constexpr std::array<const char*, 4> kLocaleVariables = {"LC_ALL", "LC_NUMERIC",
                                                         "LANG", "LC_MESSAGES"};

// The variables of one run, those of the test unset, and whether its
// numbers have the decimal comma.
struct LocaleCase : NamedCase<LocaleCase> {
  std::vector<std::string> environment;
  bool comma;
};

class NumbersOfTheLocale : public testing::TestWithParam<LocaleCase> {
 protected:
  // Each run has the locale variables of its case alone: those the tests
  // run with would come first.
  const LocaleTolto tolto_{kLocaleVariables};

  // Returns how punto ends with `args` and `input` in the case's locale, or
  // in `environment` when given.
  static Outcome run(const std::vector<std::string>& args,
                     const std::string& input,
                     const std::vector<std::string>& environment) {
    Process punto(PUNTO_PATH, args, Stdin::kPipe, Stdout::kCaptured,
                  RLIM_INFINITY, environment);
    punto.write(input);
    punto.closeInput();
    std::optional<Outcome> outcome = punto.wait(kLimit);
    if (!outcome) {
      ADD_FAILURE() << "punto is still running";
      return {"", "", -1};
    }
    return *outcome;
  }

  // Returns true if and only if the Italian locale is installed.
  static bool italianInstalled() {
    const locale_t locale = ::newlocale(LC_NUMERIC_MASK, kItalian, nullptr);
    if (locale == nullptr) {
      return false;
    }
    ::freelocale(locale);
    return true;
  }
};

// The vertex of the parabola of (1, −1, 1), which is not on its line.
constexpr const char* kVertex = "0.5 0.75\n1 -1 1\n";

// Matches a text whose numbers have the decimal comma, if `comma`, or the
// point, and never the other.
testing::Matcher<const std::string&> decimalsOf(bool comma) {
  const std::regex withTheComma(R"([0-9],[0-9])");
  const std::regex withThePoint(R"([0-9]\.[0-9])");
  return testing::ResultOf(
      [=](const std::string& text) {
        return std::regex_search(text, comma ? withTheComma : withThePoint) &&
               !std::regex_search(text, comma ? withThePoint : withTheComma);
      },
      true);
}

// Returns `svg` with the text of its elements left out: its markup alone,
// each attribute's value with it.
std::string markupOf(const std::string& svg) {
  return std::regex_replace(svg, std::regex(">[^<]*<"), "><");
}

// The dialogue writes the same bytes in any locale, and reads the numbers
// as "C" does: a point is a decimal point, a comma ends a number.
TEST_P(NumbersOfTheLocale, LeaveTheDialogueAsItIs) {
  const LocaleCase& test = GetParam();
  if (!italianInstalled()) {
    GTEST_SKIP() << "the locale it_IT.UTF-8 is not installed";
  }
  const Outcome vertex = run({}, kVertex, test.environment);
  EXPECT_EQ(vertex.out, dialogue(kOut, kIn));
  EXPECT_EQ(vertex.err, "");
  EXPECT_EQ(vertex.status, 0);
  const std::string withAComma = "0,5 0.75\n1 -1 1\n";
  const Outcome wrong = run({}, withAComma, test.environment);
  const Outcome wrongInC = run({}, withAComma, {"LC_ALL=C"});
  EXPECT_EQ(wrong.out, wrongInC.out);
  EXPECT_EQ(wrong.err, wrongInC.err);
  EXPECT_EQ(wrong.err,
            "Errore: impossibile leggere x: non è un numero\n"
            "(il separatore decimale è il punto)\n");
  EXPECT_EQ(wrong.status, 1);
}

// The working writes the numbers as the locale does, after the same
// dialogue.
TEST_P(NumbersOfTheLocale, WriteTheWorking) {
  const LocaleCase& test = GetParam();
  if (!italianInstalled()) {
    GTEST_SKIP() << "the locale it_IT.UTF-8 is not installed";
  }
  const Outcome outcome = run({"--spiega"}, kVertex, test.environment);
  ASSERT_EQ(outcome.status, 0);
  const std::string first = dialogue(kOut, kIn);
  ASSERT_THAT(outcome.out, testing::StartsWith(first));
  const std::string working = outcome.out.substr(first.size());
  EXPECT_THAT(working, decimalsOf(test.comma)) << working;
  EXPECT_THAT(working, testing::HasSubstr(test.comma ? "0,75" : "0.75"));
  EXPECT_THAT(working, testing::HasSubstr(test.comma ? "0,5" : "0.5"));
  // Every point, those of the formulas too, has the locale's separator.
  EXPECT_THAT(working,
              testing::HasSubstr(test.comma ? "P(0,5; 0,75)" : "P(0.5, 0.75)"));
  EXPECT_THAT(working, testing::HasSubstr(test.comma ? "V(−b/(2a); −Δ/(4a))"
                                                     : "V(−b/(2a), −Δ/(4a))"));
}

// The picture's text writes the numbers as the locale does, and its
// markup every number of its attributes with the point, in any locale; its
// boxes, sized from their letters, may be a comma's width apart.
TEST_P(NumbersOfTheLocale, WriteThePicturesTextAlone) {
  const LocaleCase& test = GetParam();
  if (!italianInstalled()) {
    GTEST_SKIP() << "the locale it_IT.UTF-8 is not installed";
  }
  const CaseFolder folder(Folder::kEmpty);
  const std::string path = folder.expand("{dir}/g.svg");
  const Outcome outcome = run({"--svg", path}, kVertex, test.environment);
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, dialogue(kOut, kIn));
  const std::string picture = folder.read("g.svg");
  EXPECT_EQ(problemaDellaFigura(picture), "");
  EXPECT_THAT(picture,
              testing::HasSubstr(test.comma ? "P(0,5; 0,75)" : "P(0.5, 0.75)"));
  EXPECT_THAT(picture, testing::HasSubstr(test.comma ? ">0,5<" : ">0.5<"));
  const std::string markup = markupOf(picture);
  EXPECT_THAT(markup, testing::ContainsRegex(R"(="[0-9]+\.[0-9]+")"));
  EXPECT_THAT(markup, testing::Not(testing::ContainsRegex("[0-9],[0-9]")));
}

// The table's numbers are as typed, and its verdicts and fields as in "C";
// the working after a row, and the sheet, write the numbers as the locale
// does.
TEST_P(NumbersOfTheLocale, LeaveTheTablesNumbersAsTyped) {
  const LocaleCase& test = GetParam();
  if (!italianInstalled()) {
    GTEST_SKIP() << "the locale it_IT.UTF-8 is not installed";
  }
  const std::string exercises = "0.5 0.75 1 -1 1\n1.25 2 1 -1 1\n";
  for (const char* format : {"--tabella", "--tabella=tsv"}) {
    const Outcome table = run({format}, exercises, test.environment);
    const Outcome tableInC = run({format}, exercises, {"LC_ALL=C"});
    EXPECT_EQ(table.out, tableInC.out) << format;
    EXPECT_THAT(table.out, testing::HasSubstr("0.75")) << format;
    EXPECT_EQ(table.status, 0) << format;
  }
  const CaseFolder folder(Folder::kEmpty);
  const Outcome sheet =
      run({"--tabella", "--spiega", "--scheda", folder.expand("{dir}/s.html")},
          exercises, test.environment);
  ASSERT_EQ(sheet.status, 0) << sheet.err;
  const std::string working = sheet.out.substr(sheet.out.find("Esercizio 1"));
  EXPECT_THAT(working, testing::HasSubstr(test.comma ? "1,25" : "1.25"));
  EXPECT_THAT(folder.read("s.html"),
              testing::HasSubstr(test.comma ? "0,75" : "0.75"));
}

const std::vector<LocaleCase> kLocaleCases = {
    {"NoLocaleVariable", {}, false},
    {"LcAllItalian", {"LC_ALL=it_IT.UTF-8"}, true},
    {"LcNumericItalian", {"LC_NUMERIC=it_IT.UTF-8"}, true},
    {"LangItalian", {"LANG=it_IT.UTF-8"}, true},
    {"LcAllC", {"LC_ALL=C"}, false},
    {"LcAllCUtf8", {"LC_ALL=C.UTF-8"}, false},
    // LC_ALL first, then LC_NUMERIC, then LANG.
    {"LcAllBeforeLcNumeric", {"LC_ALL=C", "LC_NUMERIC=it_IT.UTF-8"}, false},
    {"LcAllItalianBeforeLcNumeric",
     {"LC_ALL=it_IT.UTF-8", "LC_NUMERIC=C"},
     true},
    {"LcNumericBeforeLang", {"LC_NUMERIC=C", "LANG=it_IT.UTF-8"}, false},
    {"LangItalianLcMessagesC", {"LANG=it_IT.UTF-8", "LC_MESSAGES=C"}, true},
    // The language of the messages is no matter of the numbers.
    {"LcMessagesItalian", {"LC_MESSAGES=it_IT.UTF-8"}, false},
    // A locale that is not there writes as "C" does.
    {"LocaleNotInstalled", {"LC_ALL=xx_YY.UTF-8"}, false},
};

INSTANTIATE_TEST_SUITE_P(Punto, NumbersOfTheLocale,
                         testing::ValuesIn(kLocaleCases),
                         testing::PrintToStringParamName());

// The help fits a terminal of 24 lines and 80 columns whole, with the
// command that asked for it above and the shell's next prompt below; the
// long example is in the manual page.
TEST(PuntoHelp, FitsATerminalOf24Lines) {
  Process punto(PUNTO_PATH, {"--help"}, Stdin::kPipe, Stdout::kCaptured);
  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still running";
  ASSERT_EQ(outcome->status, 0);
  constexpr std::ptrdiff_t kMostLines = 22;
  constexpr std::size_t kMostColumns = 79;
  EXPECT_LE(std::count(outcome->out.begin(), outcome->out.end(), '\n'),
            kMostLines)
      << outcome->out;
  EXPECT_LE(widestLine(outcome->out), kMostColumns) << outcome->out;
  EXPECT_THAT(outcome->out, testing::HasSubstr("«man punto»"));
}

}  // namespace
