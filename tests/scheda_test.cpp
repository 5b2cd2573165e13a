// The worksheet of --scheda, end to end: the program run with a file of
// exercises on its standard input.

#include <chrono>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "case_folder.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "named_case.h"
#include "process.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// Generous, for builds with sanitizers; a correct run takes milliseconds.
constexpr std::chrono::seconds kLimit{20};

// The second line of every usage error.
constexpr const char* kTryHelp =
    "Usare «punto --help» per maggiori informazioni.\n";

// Returns the whole content of the file `path`.
std::string contentOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file),
          std::istreambuf_iterator<char>()};
}

// Returns the text of `html`, what a reader sees, pictures aside: without
// its tags, and with the character references that the page may hold as
// the characters they stand for.
std::string textOf(const std::string& html) {
  std::string text;
  bool inTag = false;
  for (const char character : html) {
    if (character == '<') {
      inTag = true;
    } else if (character == '>') {
      inTag = false;
    } else if (!inTag) {
      text += character;
    }
  }
  // &amp; last, so that "&amp;lt;" reads "&lt;".
  for (const auto& [reference, character] :
       std::vector<std::pair<std::string, std::string>>{{"&lt;", "<"},
                                                        {"&gt;", ">"},
                                                        {"&quot;", "\""},
                                                        {"&#39;", "'"},
                                                        {"&amp;", "&"}}) {
    for (std::size_t at = text.find(reference); at != std::string::npos;
         at = text.find(reference, at + character.size())) {
      text.replace(at, reference.size(), character);
    }
  }
  return text;
}

// Returns the first of `fragments` that `text` does not hold after the
// ones before it, or "" if it holds them all in that order.
std::string firstMissingInOrder(const std::string& text,
                                const std::vector<std::string>& fragments) {
  std::size_t from = 0;
  for (const std::string& fragment : fragments) {
    const std::size_t found = text.find(fragment, from);
    if (found == std::string::npos) {
      return fragment;
    }
    from = found + fragment.size();
  }
  return "";
}

// Returns the bytes of `text`, in base64, up to its padding.
std::string fromBase64(const std::string& text) {
  const std::string alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  constexpr unsigned kCharacterBits = 6;
  constexpr unsigned kByteBits = 8;
  constexpr unsigned kByteMask = 0xFF;
  std::string bytes;
  unsigned bits = 0;
  unsigned count = 0;
  for (const char character : text) {
    const std::size_t value = alphabet.find(character);
    if (value == std::string::npos) {
      break;
    }
    bits = (bits << kCharacterBits) | static_cast<unsigned>(value);
    count += kCharacterBits;
    if (count >= kByteBits) {
      count -= kByteBits;
      bytes += static_cast<char>((bits >> count) & kByteMask);
    }
  }
  return bytes;
}

// Returns the pictures of `html`, decoded, in their order.
std::vector<std::string> picturesOf(const std::string& html) {
  const std::string start = "<img src=\"data:image/svg+xml;base64,";
  std::vector<std::string> pictures;
  for (std::size_t at = html.find(start); at != std::string::npos;
       at = html.find(start, at + 1)) {
    const std::size_t from = at + start.size();
    pictures.push_back(
        fromBase64(html.substr(from, html.find('"', from) - from)));
  }
  return pictures;
}

// Returns an exercise as the sheet words it, when there is a line.
std::string exercise(const std::string& point, const std::string& line,
                     const std::string& parabola) {
  return "Verifica se il punto " + point + " appartiene alla retta " + line +
         " e alla parabola " + parabola + ".";
}

// The exercises of the example file, as the sheet words them.
const std::vector<std::string> kExampleExercises = {
    exercise("P(1, 2)", "x − y + 1 = 0", "y = x² − x + 1"),
    exercise("P(2, 3)", "x − y + 1 = 0", "y = x² − x + 1"),
    exercise("P(−3, 9)", "x = 0", "y = x²"),
    exercise("P(0.5, 0.75)", "x − y + 1 = 0", "y = x² − x + 1"),
    exercise("P(1, 1)", "2x − y − 1 = 0", "y = 2x² − x − 1"),
    exercise("P(−1, 4)", "−2x + 6 = 0", "y = −2x² + 6"),
};

// Runs punto with `args` on `input`, in `folder`.
Outcome run(const CaseFolder& folder, const std::vector<std::string>& args,
            const std::string& input) {
  Process punto(PUNTO_PATH, folder.expand(args), Stdin::kPipe,
                Stdout::kCaptured);
  // A usage error ends punto before it reads.
  punto.offer(input);
  punto.closeInput();
  const std::optional<Outcome> outcome = punto.wait(kLimit);
  if (!outcome) {
    ADD_FAILURE() << "punto is still running";
    return Outcome{"", "", -1};
  }
  return *outcome;
}

// The sheet of the example: its exercises, and then their solutions, each
// picture the very one that --svg draws and each working the one that
// --spiega writes.
TEST(PuntoSheet, HoldsTheExercisesAndThenTheirSolutions) {
  const CaseFolder folder(Folder::kEmpty);
  const Outcome outcome = run(folder,
                              {"--tabella", "--spiega", "--svg", "{dir}/f.svg",
                               "--scheda", "{dir}/s.html"},
                              contentOf(EXAMPLE_EXERCISES));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const std::string html = folder.read("s.html");
  const std::string text = textOf(html);

  std::vector<std::string> inOrder = {"Retta e parabola"};
  inOrder.insert(inOrder.end(), kExampleExercises.begin(),
                 kExampleExercises.end());
  inOrder.emplace_back("Soluzioni");
  const std::vector<int> lines = {2, 3, 4, 6, 7, 8};
  for (const int line : lines) {
    // The table's working, under its heading, is the solution's.
    const std::string heading = "\nEsercizio " + std::to_string(line) + "\n\n";
    const std::size_t from = outcome.out.find(heading);
    ASSERT_NE(from, std::string::npos) << heading;
    const std::size_t end = outcome.out.find("\n\n   ", from);
    const std::string working = outcome.out.substr(
        from + heading.size(), end - from - heading.size() + 1);
    inOrder.push_back("Esercizio " + std::to_string(line) + "\n");
    inOrder.push_back(working);
  }
  EXPECT_EQ(firstMissingInOrder(text, inOrder), "");
  // The list numbers each exercise as the table does, by its line.
  for (const int line : lines) {
    EXPECT_THAT(html, HasSubstr("<li value=\"" + std::to_string(line) + "\">"));
  }
  EXPECT_THAT(html, HasSubstr("|0| &lt; 10⁻⁶"));
  EXPECT_THAT(html, HasSubstr("Δ &gt; 0"));

  const std::vector<std::string> pictures = picturesOf(html);
  ASSERT_EQ(pictures.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(pictures[i],
              folder.read("f-" + std::to_string(lines[i]) + ".svg"))
        << "picture " << i + 1;
  }
}

// A page to print must work wherever it is opened, offline too.
TEST(PuntoSheet, LoadsNothingFromOutside) {
  const CaseFolder folder(Folder::kEmpty);
  const Outcome outcome = run(folder, {"--tabella", "--scheda", "{dir}/s.html"},
                              contentOf(EXAMPLE_EXERCISES));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  std::string html = folder.read("s.html");
  EXPECT_THAT(html, testing::StartsWith("<!DOCTYPE html>\n<html lang=\"it\">"));
  EXPECT_THAT(html, HasSubstr("<meta charset=\"utf-8\">"));
  // Nothing else but the pictures' data has a source.
  for (const std::string& picture : picturesOf(html)) {
    EXPECT_THAT(picture, testing::StartsWith("<?xml "));
  }
  const std::string start = "src=\"data:image/svg+xml;base64,";
  for (std::size_t at = html.find(start); at != std::string::npos;
       at = html.find(start, at)) {
    html.erase(at, html.find('"', at + start.size()) + 1 - at);
  }
  for (const char* outside :
       {"src=", "href=", "<link", "<script", "<iframe", "<object", "<embed",
        "@import", "url(", "@font-face", "http:", "https:", "//"}) {
    EXPECT_THAT(html, Not(HasSubstr(outside)));
  }
}

// "{dir}" in the arguments and in the standard error stands for the case's
// folder.
struct SheetCase : NamedCase<SheetCase> {
  std::vector<std::string> args;
  std::string input;
  std::string err;
  int status;
  // What the text of {dir}/s.html holds, in order; nothing if no sheet is
  // written.
  std::optional<std::vector<std::string>> sheet;
  Folder folder = Folder::kEmpty;
};

class PuntoSheetRun : public testing::TestWithParam<SheetCase> {};

TEST_P(PuntoSheetRun, WritesTheSheetErrorsAndStatus) {
  const SheetCase& test = GetParam();
  const CaseFolder folder(test.folder);
  if (!folder.ready()) {
    GTEST_SKIP() << "this case's folder needs root";
  }
  const Outcome outcome = run(folder, test.args, test.input);
  EXPECT_EQ(outcome.err, folder.expand(test.err));
  EXPECT_EQ(outcome.status, test.status);
  if (test.sheet) {
    EXPECT_EQ(firstMissingInOrder(textOf(folder.read("s.html")), *test.sheet),
              "");
  } else {
    EXPECT_FALSE(folder.status("s.html", false).has_value())
        << "a sheet is written";
  }
  EXPECT_FALSE(folder.hasLeftovers()) << "a temporary file is left";
}

const std::vector<SheetCase> kSheetCases = {
    // The sheet numbers each exercise as the table does, by its line; a
    // line that cannot be read is not there.
    {"UnreadableLinesLeftOut",
     {"--tabella", "--scheda", "{dir}/s.html"},
     "# esercizi\n1 2 1 -1 1\n1 2 1 x 1\n2 3 1 -1 1\n",
     "riga 3: impossibile leggere b: non è un numero\n",
     1,
     {{"Verifica se il punto P(1, 2)", "Verifica se il punto P(2, 3)",
       "Soluzioni", "Esercizio 2\n", "P(1, 2)", "Esercizio 4\n", "P(2, 3)"}}},
    // Without a and b there is no line, and with a = 0 the parabola is
    // one.
    {"CurvesThatAreNotWhatTheyAreCalled",
     {"--tabella", "--scheda={dir}/s.html"},
     "1 2 0 0 1\n1 2 0 0 0\n1 2 0 2 1\n",
     "",
     0,
     {{"Verifica se il punto P(1, 2) soddisfa l'equazione 1 = 0 e se "
       "appartiene alla parabola degenere y = 1.",
       "Verifica se il punto P(1, 2) soddisfa l'equazione 0 = 0 e se "
       "appartiene alla parabola degenere y = 0.",
       "Verifica se il punto P(1, 2) appartiene alla retta 2y + 1 = 0 e alla "
       "parabola degenere y = 2x + 1."}}},
    {"NoExercises",
     {"--tabella", "--scheda", "{dir}/s.html"},
     "# nessuno\n",
     "",
     0,
     {{"Retta e parabola"}}},
    {"ReplacesAnOldSheet",
     {"--tabella", "--scheda", "{dir}/s.html"},
     "1 2 1 -1 1\n",
     "",
     0,
     {{"P(1, 2)"}},
     Folder::kOldPicture},
    // The exercises wait beside the sheet, where the disk is full: the
    // sheet is not written, and that is told.
    {"OnAFullDisk",
     {"--tabella", "--scheda", "{dir}/s.html"},
     "1 2 1 -1 1\n",
     "Errore: impossibile scrivere {dir}/s.html: spazio su disco esaurito\n",
     1,
     std::nullopt,
     Folder::kFullDisk},
    {"InAMissingFolder",
     {"--tabella", "--scheda", "{dir}/nessuna/s.html"},
     "1 2 1 -1 1\n",
     "Errore: impossibile scrivere {dir}/nessuna/s.html: file o cartella "
     "inesistente\n",
     1,
     std::nullopt},

    // The command line.
    {"WithoutTabella",
     {"--scheda", "{dir}/s.html"},
     "1 2 1 -1 1\n",
     std::string("punto: l'opzione '--scheda' va usata con '--tabella'\n") +
         kTryHelp,
     2,
     std::nullopt},
    {"EmptyName",
     {"--tabella", "--scheda="},
     "1 2 1 -1 1\n",
     std::string("punto: l'opzione '--scheda' richiede un nome di file non "
                 "vuoto\n") +
         kTryHelp,
     2,
     std::nullopt},
    {"Dash",
     {"--tabella", "--scheda", "-"},
     "1 2 1 -1 1\n",
     std::string("punto: l'opzione '--scheda' non accetta '-'\n"
                 "(lo standard output contiene la tabella; un file di nome "
                 "'-' si scrive './-')\n") +
         kTryHelp,
     2,
     std::nullopt},
    {"WithoutAValue",
     {"--tabella", "--scheda"},
     "1 2 1 -1 1\n",
     std::string("punto: l'opzione '--scheda' richiede un valore\n") + kTryHelp,
     2,
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Punto, PuntoSheetRun, testing::ValuesIn(kSheetCases),
                         testing::PrintToStringParamName());

}  // namespace
