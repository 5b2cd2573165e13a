#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "process.h"

namespace {

// Generous, for builds with sanitizers; a correct run takes milliseconds.
constexpr std::chrono::seconds kLimit{20};

constexpr bool kIn = true;
constexpr bool kOut = false;

// Returns the whole standard output of one dialogue with these verdicts.
std::string dialogue(bool onLine, bool onParabola) {
  const auto verdict = [](bool in) {
    return in ? "Il punto appartiene \n" : "Il punto non appartiene \n";
  };
  return std::string("Coordinate del punto: ") +
         "Tre coefficienti dell'equazione: " + "Retta: " + verdict(onLine) +
         "Parabola: " + verdict(onParabola) +
         "oggetto eliminato\n"
         "oggetto eliminato\n";
}

// Whether the input ends after the given text, or stays open like a
// terminal at which nobody types any more.
enum class Input { kEnds, kStaysOpen };

struct RunCase {
  const char* name;
  const char* input;
  Input inputEnd;
  Stdout stdoutMode;
  std::string out;
  std::string err;
  int status;
};

// Names the case, in test names and failures.
void PrintTo(const RunCase& test, std::ostream* os) { *os << test.name; }

class PuntoRun : public testing::TestWithParam<RunCase> {};

TEST_P(PuntoRun, WritesDialogueErrorsAndStatus) {
  const RunCase& test = GetParam();
  Process punto(PUNTO_PATH, test.stdoutMode);
  punto.write(test.input);
  if (test.inputEnd == Input::kEnds) {
    punto.closeInput();
  }

  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still waiting for input";
  EXPECT_EQ(outcome->out, test.out);
  EXPECT_EQ(outcome->err, test.err);
  EXPECT_EQ(outcome->status, test.status);
}

const std::vector<RunCase> kRunCases = {
    // Input that stays open after the fifth number also shows that nothing
    // more is read.
    {"PointOnLineOnly", "1 2\n1 -1 1\n", Input::kStaysOpen, Stdout::kCaptured,
     dialogue(kIn, kOut), "", 0},
    {"PointOnBoth", "2 3\n1 -1 1\n", Input::kStaysOpen, Stdout::kCaptured,
     dialogue(kIn, kIn), "", 0},
    {"PointOnParabolaOnly", "-3 9\n1 0 0\n", Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kOut, kIn), "", 0},
    {"AllOnOneLine", "1 2 1 -1 1\n", Input::kStaysOpen, Stdout::kCaptured,
     dialogue(kIn, kOut), "", 0},
    {"OnePerLine", "1\n2\n1\n-1\n1\n", Input::kStaysOpen, Stdout::kCaptured,
     dialogue(kIn, kOut), "", 0},
    {"InputAfterFifthNumberIsLeftUnread", "1 2 1 -1 1 xyz\n", Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kIn, kOut), "", 0},
    {"InputEndsRightAfterFifthNumber", "1 2 1 -1 1", Input::kEnds,
     Stdout::kCaptured, dialogue(kIn, kOut), "", 0},
    {"SignPointAndExponentForms", "+2.0 3e0\n1. -1E+0 .1e1\n",
     Input::kStaysOpen, Stdout::kCaptured, dialogue(kIn, kIn), "", 0},
    {"NegativeExponentForms", "5e-1 -25e-2\n-1 -0.0 -0e5\n", Input::kStaysOpen,
     Stdout::kCaptured, dialogue(kOut, kIn), "", 0},

    // A value that cannot be read is reported after the whole dialogue;
    // it and every later value count as 0.
    {"DecimalComma", "1,5 2\n1 -1 1\n", Input::kStaysOpen, Stdout::kCaptured,
     dialogue(kIn, kIn),
     "Errore: impossibile leggere y: non è un numero "
     "(il separatore decimale è il punto)\n",
     1},
    {"NotANumber", "1 2 1 x 1\n", Input::kStaysOpen, Stdout::kCaptured,
     dialogue(kOut, kOut), "Errore: impossibile leggere b: non è un numero\n",
     1},
    {"InputEndsAfterPoint", "1 2\n", Input::kEnds, Stdout::kCaptured,
     dialogue(kIn, kOut), "Errore: impossibile leggere a: input terminato\n",
     1},
    {"ErrorFollowsWholeDialogue", "1 2\n", Input::kEnds, Stdout::kIntoStderr,
     "",
     dialogue(kIn, kOut) + "Errore: impossibile leggere a: input terminato\n",
     1},
    {"EmptyInput", "", Input::kEnds, Stdout::kCaptured, dialogue(kIn, kIn),
     "Errore: impossibile leggere x: input terminato\n", 1},
    // The largest double stands in for the number, and nothing more is read.
    {"NumberTooLarge", "1e400 0 0 0 0\n", Input::kStaysOpen, Stdout::kCaptured,
     dialogue(kIn, kOut),
     "Errore: impossibile leggere x: numero troppo grande\n", 1},
    {"NegativeNumberTooLargeAtEnd", "1 2 1 -1 -1e999", Input::kEnds,
     Stdout::kCaptured, dialogue(kOut, kOut),
     "Errore: impossibile leggere c: numero troppo grande\n", 1},

    {"StdoutFull", "1 2 1 -1 1\n", Input::kStaysOpen, Stdout::kDevFull, "",
     "Errore: impossibile scrivere sullo standard output\n", 1},
    {"StdoutClosed", "1 2 1 -1 1\n", Input::kStaysOpen, Stdout::kClosed, "",
     "Errore: impossibile scrivere sullo standard output\n", 1},
    {"EmptyInputAndStdoutFull", "", Input::kEnds, Stdout::kDevFull, "",
     "Errore: impossibile leggere x: input terminato\n"
     "Errore: impossibile scrivere sullo standard output\n",
     1},
};

INSTANTIATE_TEST_SUITE_P(Punto, PuntoRun, testing::ValuesIn(kRunCases),
                         testing::PrintToStringParamName());

// A person at a terminal must see each prompt before typing the answer.
TEST(PuntoDialogue, ShowsEachPromptBeforeWaitingForInput) {
  Process punto(PUNTO_PATH, Stdout::kCaptured);

  const std::string first = "Coordinate del punto: ";
  EXPECT_EQ(punto.waitForOutput(first, kLimit), first);
  punto.write("2 3\n");

  const std::string second = first + "Tre coefficienti dell'equazione: ";
  EXPECT_EQ(punto.waitForOutput(second, kLimit), second);
  punto.write("1 -1 1\n");

  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still waiting for input";
  EXPECT_EQ(outcome->out, dialogue(kIn, kIn));
  EXPECT_EQ(outcome->status, 0);
}

}  // namespace
