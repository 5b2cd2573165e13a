// The worksheet of --scheda, end to end: the program run with a file of
// exercises on its standard input.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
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
// ones before it, or "" if it holds them all in that order; a fragment
// that ends a line may share its line end with the next.
std::string firstMissingInOrder(const std::string& text,
                                const std::vector<std::string>& fragments) {
  std::size_t from = 0;
  for (const std::string& fragment : fragments) {
    const std::size_t found = text.find(fragment, from);
    if (found == std::string::npos) {
      return fragment;
    }
    // A line's end may also start the line after it.
    from = found + fragment.size() -
           (!fragment.empty() && fragment.back() == '\n' ? 1 : 0);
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
  const std::string start = " src=\"data:image/svg+xml;base64,";
  std::vector<std::string> pictures;
  for (std::size_t at = html.find(start); at != std::string::npos;
       at = html.find(start, at + 1)) {
    const std::size_t from = at + start.size();
    pictures.push_back(
        fromBase64(html.substr(from, html.find('"', from) - from)));
  }
  return pictures;
}

// The parts that a series of exercises with a parabola asks, as the sheet
// words them, after their letters.
const std::string kPartC =
    "c)determinare vertice, asse di simmetria, fuoco e direttrice della "
    "parabola;";
const std::string kPartD =
    "d)stabilire se la retta è secante, tangente o esterna alla parabola e "
    "trovare gli eventuali punti comuni;";
const std::vector<std::string> kParts = {
    "a)verificare se P appartiene alla retta;",
    "b)verificare se P appartiene alla parabola;",
    kPartC,
    kPartD,
    "e)determinare le eventuali tangenti alla parabola condotte da P.",
};

// The parts that a series of exercises with two lines asks.
const std::vector<std::string> kPartsOfTwoLines = {
    "a)verificare se P appartiene alla prima retta;",
    "b)verificare se P appartiene alla seconda retta;",
    "c)determinare il punto di intersezione delle due rette.",
};

// What a series of exercises with a line and a parabola gives.
const std::string kGivenLineAndParabola =
    " sono dati un punto P, una retta e una parabola.";

// Returns the fragments, in order, of a series: its lead-in, `lead`, then
// `parts`, then `exercises`.
std::vector<std::string> series(const std::string& lead,
                                const std::vector<std::string>& parts,
                                const std::vector<std::string>& exercises) {
  std::vector<std::string> fragments = {lead};
  fragments.insert(fragments.end(), parts.begin(), parts.end());
  fragments.insert(fragments.end(), exercises.begin(), exercises.end());
  return fragments;
}

// Returns `first`, then `rest`.
std::vector<std::string> joined(
    std::vector<std::string> first,
    const std::vector<std::vector<std::string>>& rest) {
  for (const std::vector<std::string>& more : rest) {
    first.insert(first.end(), more.begin(), more.end());
  }
  return first;
}

// The exercises of the example file, as the sheet lists them.
const std::vector<std::string> kExampleExercises = {
    "1.P(1, 2), retta x − y + 1 = 0, parabola y = x² − x + 1.\n",
    "2.P(2, 3), retta x − y + 1 = 0, parabola y = x² − x + 1.\n",
    "3.P(−3, 9), retta x = 0, parabola y = x².\n",
    "4.P(0.5, 0.75), retta x − y + 1 = 0, parabola y = x² − x + 1.\n",
    "5.P(1, 1), retta 2x − y − 1 = 0, parabola y = 2x² − x − 1.\n",
    "6.P(−1, 4), retta −2x + 6 = 0, parabola y = −2x² + 6.\n",
};

// Returns the formulas that `working`, as --spiega writes it, displays on
// lines of their own, in their order.
std::vector<std::string> displayedFormulas(const std::string& working) {
  std::vector<std::string> formulas;
  std::size_t from = 0;
  while (from < working.size()) {
    std::size_t end = working.find('\n', from);
    if (end == std::string::npos) {
      end = working.size();
    }
    const std::string line = working.substr(from, end - from);
    if (line.rfind("  ", 0) == 0) {
      formulas.push_back(line.substr(2));
    }
    from = end + 1;
  }
  return formulas;
}

// Returns the font size of the first element of `svg` that gives one, from
// `from` on; 0 if none does.
double fontSizeOf(const std::string& svg, std::size_t from = 0) {
  const std::string start = " font-size=\"";
  const std::size_t found = svg.find(start, from);
  return found == std::string::npos
             ? 0.0
             : std::stod(svg.substr(found + start.size()));
}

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

// The sheet of the example: its title, from the file's first comment, the
// pupil's line, its exercises, a series that asks the same lettered parts,
// stated once, numbered 1, 2, 3, ..., one a line; and then their
// solutions, each with its picture, the very one that --svg draws, and its
// working part by part, the part's letter and answer first.
TEST(PuntoSheet, HoldsTheExercisesAndThenTheirSolutions) {
  const CaseFolder folder(Folder::kEmpty);
  const Outcome outcome = run(folder,
                              {"--tabella", "--spiega", "--svg", "{dir}/f.svg",
                               "--scheda", "{dir}/s.html"},
                              contentOf(EXAMPLE_EXERCISES));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const std::string html = folder.read("s.html");
  const std::string text = textOf(html);

  std::vector<std::string> inOrder = {
      "Retta e parabola, 3ª B\n",
      "Nome ______________________________ Classe ________ Data "
      "______________"};
  for (const std::string& fragment :
       series("Negli esercizi da 1 a 6" + kGivenLineAndParabola +
                  " Per ciascuno:\n",
              kParts, kExampleExercises)) {
    inOrder.push_back(fragment);
  }
  inOrder.emplace_back("Soluzioni");
  // The lines of the file, which the table and the pictures keep.
  const std::vector<int> lines = {2, 3, 4, 6, 7, 8};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string heading =
        "\nEsercizio " + std::to_string(lines[i]) + "\n\n";
    const std::size_t from = outcome.out.find(heading);
    ASSERT_NE(from, std::string::npos) << heading;
    const std::size_t end = outcome.out.find("\n\n   ", from);
    const std::string working = outcome.out.substr(
        from + heading.size(), end - from - heading.size() + 1);
    inOrder.push_back("Esercizio " + std::to_string(i + 1) + "\n");
    // Each part's letter, with its answer; then, in the parts, the
    // working's formulas, each on a line of its own: from the line and the
    // parabola together on, all of them, since what comes before has lines
    // that go beyond the questions asked, left out below.
    inOrder.emplace_back("a)");
    const std::size_t together = working.find("\nRetta e parabola\n");
    const std::string asked =
        together == std::string::npos ? "" : working.substr(together);
    for (const std::string& formula : displayedFormulas(asked)) {
      inOrder.push_back("\n" + formula + "\n");
    }
  }
  EXPECT_EQ(firstMissingInOrder(text, inOrder), "");
  // The sheet answers what it asks: not the distances of P, the foot of
  // the perpendicular, the nearest point or where the parabola meets the
  // axes, which the working at the terminal adds.
  EXPECT_THAT(outcome.out, HasSubstr("La distanza di P"));
  for (const char* beyond : {"distanza", "piede della perpendicolare",
                             "più vicino", "interseca l’asse"}) {
    EXPECT_THAT(text, Not(HasSubstr(beyond))) << beyond;
  }
  // The first exercise's answers, each first in its part.
  const std::string secant =
      "d) la retta è secante e interseca la parabola in Q₁(0, 1) e "
      "Q₂(2, 3).\n";
  const std::string elements =
      "c) la parabola ha vertice V(1/2, 3/4), asse di simmetria x = 1/2, "
      "fuoco F(1/2, 1) e direttrice y = 1/2.\n";
  EXPECT_EQ(firstMissingInOrder(
                text, {"Esercizio 1\n", "a) P appartiene alla retta.\n",
                       "b) P non appartiene alla parabola.\n", elements, secant,
                       "e) da P non si conducono tangenti alla parabola.\n",
                       "Esercizio 2\n"}),
            "");
  // The solutions are text, the letters of mathematics in italics, the
  // apostrophes typographic.
  EXPECT_THAT(html, Not(HasSubstr("<pre")));
  EXPECT_THAT(html, HasSubstr("<i>x</i> − <i>y</i> + 1 = 0"));
  EXPECT_THAT(html, HasSubstr("l’asse <i>y</i>"));
  EXPECT_THAT(html, HasSubstr("&lt; 10⁻⁶"));
  EXPECT_THAT(text, HasSubstr("l’asse"));
  EXPECT_THAT(text, Not(HasSubstr("l'")));
  // Each exercise keeps its line as its id, the teacher's way back.
  for (const int line : lines) {
    EXPECT_THAT(html, HasSubstr("id=\"riga-" + std::to_string(line) + "\""));
  }

  const std::vector<std::string> pictures = picturesOf(html);
  ASSERT_EQ(pictures.size(), lines.size());
  const std::string width = "<img style=\"width: ";
  const std::string viewBoxStart = " viewBox=\"";
  const std::string superscript = "<tspan";
  std::size_t place = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(pictures[i],
              folder.read("f-" + std::to_string(lines[i]) + ".svg"))
        << "picture " << i + 1;
    // Its smallest letters, superscripts aside, print 2.5 mm high at the
    // least, and the picture fits the page's text.
    place = html.find(width, place + 1);
    ASSERT_NE(place, std::string::npos);
    const double millimetres = std::stod(html.substr(place + width.size()));
    const std::string& svg = pictures[i];
    const std::size_t viewBox = svg.find(viewBoxStart);
    ASSERT_NE(viewBox, std::string::npos);
    std::istringstream box(svg.substr(viewBox + viewBoxStart.size()));
    double x = 0;
    double y = 0;
    double boxWidth = 0;
    box >> x >> y >> boxWidth;
    double smallest = fontSizeOf(svg);
    for (std::size_t size = svg.find(" font-size=\"");
         size != std::string::npos;
         size = svg.find(" font-size=\"", size + 1)) {
      if (svg.compare(svg.rfind('<', size), superscript.size(), superscript) !=
          0) {
        smallest = std::min(smallest, fontSizeOf(svg, size));
      }
    }
    EXPECT_GE(millimetres * smallest / boxWidth, 2.5) << "picture " << i + 1;
    EXPECT_LE(millimetres, 174.0) << "picture " << i + 1;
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

// The formulas displayed one under the other, as the two equations of a
// system, are one block, which the style keeps whole in its column.
TEST(PuntoSheet, KeepsASystemsEquationsTogether) {
  const CaseFolder folder(Folder::kEmpty);
  const Outcome outcome =
      run(folder, {"--tabella", "--scheda", "{dir}/s.html"}, "1 2 1 -1 1\n");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const std::string html = folder.read("s.html");
  EXPECT_THAT(html, HasSubstr(".mostrata { break-inside: avoid;"));
  const std::string start = "<div class=\"mostrata\">";
  std::vector<std::string> blocks;
  for (std::size_t at = html.find(start); at != std::string::npos;
       at = html.find(start, at + 1)) {
    blocks.push_back(textOf(html.substr(at, html.find("</div>", at) - at)));
  }
  EXPECT_THAT(blocks, testing::Contains("\nx − y + 1 = 0\ny = x² − x + 1\n"));
}

// A point too long to keep whole on its line breaks between its
// coordinates, each kept whole, and not inside one.
TEST(PuntoSheet, BreaksALongPointOnlyAfterItsComma) {
  const CaseFolder folder(Folder::kEmpty);
  const Outcome outcome =
      run(folder, {"--tabella", "--scheda", "{dir}/s.html"}, "3 2 -1 4 -1\n");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_THAT(folder.read("s.html"),
              HasSubstr("<span><span class=\"formula\"><i>Q</i>₁((15 − "
                        "√145)/8,</span> <span class=\"formula\">(23 − "
                        "√145)/32)</span></span>"));
}

// Returns `text` `times` times over.
std::string repeated(const std::string& text, std::size_t times) {
  std::string all;
  for (std::size_t i = 0; i < times; ++i) {
    all += text;
  }
  return all;
}

// Three series of exercises: three with a line and a parabola, two with
// two lines, and one with a line and a parabola again.
const std::string kThreeSeries =
    "1 2 1 -1 1\n2 3 1 -1 1\n-3 9 1 0 0\n1 2 0 2 1\n4 0 0 1 -2\n0 3 1 1 3\n";

// The exercises of a series are listed once, under its questions, and in
// the order of the file: the exercises of the series before are not left
// behind to come back.
TEST(PuntoSheet, ListsEachExerciseOnceUnderItsSeries) {
  const CaseFolder folder(Folder::kEmpty);
  const Outcome outcome =
      run(folder, {"--tabella", "--scheda", "{dir}/s.html"}, kThreeSeries);
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const std::string html = folder.read("s.html");
  // What comes before the solutions, each series' lead-in and each
  // exercise's id, in their order.
  const std::string exercises = html.substr(0, html.find("Soluzioni"));
  const std::string lead = "<div class=\"consegna\">\n<p>";
  const std::string idStart = " id=\"riga-";
  std::vector<std::string> listed;
  for (std::size_t at = exercises.find('<'); at != std::string::npos;
       at = exercises.find('<', at + 1)) {
    if (exercises.compare(at, lead.size(), lead) == 0) {
      const std::size_t from = at + lead.size();
      // Up to what it gives, or to the series it names.
      listed.push_back(
          exercises.substr(from, std::min(exercises.find(" sono", from),
                                          exercises.find(" le domande", from)) -
                                     from));
    } else if (const std::size_t found = exercises.find(idStart, at);
               found != std::string::npos && found < exercises.find('>', at)) {
      const std::size_t from = found + idStart.size();
      listed.push_back(
          exercises.substr(from, exercises.find('"', from) - from));
    }
  }
  EXPECT_EQ(listed,
            (std::vector<std::string>{"Negli esercizi da 1 a 3", "1", "2", "3",
                                      "Negli esercizi 4 e 5", "4", "5",
                                      "Nell’esercizio 6", "6"}));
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
    // The sheet numbers the exercises 1, 2, 3, ...; a line that cannot be
    // read is not there. The comment that opens the file is the title.
    {"UnreadableLinesLeftOut",
     {"--tabella", "--scheda", "{dir}/s.html"},
     "# esercizi\n1 2 1 -1 1\n1 2 1 x 1\n2 3 1 -1 1\n",
     "riga 3: impossibile leggere b: non è un numero\n",
     1,
     {{"esercizi\n", "1.P(1, 2)", "2.P(2, 3)", "Soluzioni", "Esercizio 1\n",
       "P(1, 2)", "Esercizio 2\n", "P(2, 3)"}}},
    // With a = 0 there is no parabola: no vertex, no tangents, and the
    // letters follow one another; without a and b there is no line either.
    // Each exercise, alone in asking what it asks, is a series of one.
    {"CurvesThatAreNotWhatTheyAreCalled",
     {"--tabella", "--scheda={dir}/s.html"},
     "1 2 0 2 1\n1 2 0 0 1\n",
     "",
     0,
     joined({"Retta e parabola\n"},
            {series("Nell’esercizio 1 sono dati un punto P e due rette. Si "
                    "chiede di:\n",
                    kPartsOfTwoLines,
                    {"1.P(1, 2), rette 2y + 1 = 0 e y = 2x + 1.\n"}),
             series("Nell’esercizio 2 sono dati un punto P, un’equazione e una "
                    "retta. Si chiede di:\n",
                    {"a)verificare se le coordinate di P soddisfano "
                     "l’equazione;",
                     "b)verificare se P appartiene alla retta;",
                     "c)risolvere il sistema delle due equazioni."},
                    {"2.P(1, 2), equazione 1 = 0, retta y = 1.\n"}),
             {"Soluzioni", "Esercizio 1\n", "a) P non appartiene alla retta",
              "b) ", "c) ", "Esercizio 2\n", "a) ", "b) ", "c) "}})},
    // Two lines break a series of exercises with a parabola: the series
    // starts again after them, naming the series that states its
    // questions rather than stating them again, and the solutions keep
    // each exercise's letters.
    {"SeriesBrokenByTwoLines",
     {"--tabella", "--scheda", "{dir}/s.html"},
     kThreeSeries,
     "",
     0,
     joined(series("Negli esercizi da 1 a 3" + kGivenLineAndParabola +
                       " Per ciascuno:\n",
                   kParts, {"1.P(1, 2)", "2.P(2, 3)", "3.P(−3, 9)"}),
            {series("Negli esercizi 4 e 5 sono dati un punto P e due rette. "
                    "Per ciascuno:\n",
                    kPartsOfTwoLines,
                    {"4.P(1, 2), rette 2y + 1 = 0 e y = 2x + 1.\n",
                     "5.P(4, 0), rette y − 2 = 0 e y = x − 2.\n"}),
             {"Nell’esercizio 6 le domande sono le stesse degli esercizi da "
              "1 a 3.\n",
              "6.P(0, 3), retta x + y + 3 = 0, parabola y = x² + x + 3.\n"},
             {"Soluzioni", "Esercizio 3\n", "a) ", "b) ",
              "c) ",       "d) ",           "e) ", "Esercizio 4\n",
              "a) ",       "b) ",           "c) ", "Esercizio 5\n",
              "a) ",       "b) ",           "c) ", "Esercizio 6\n",
              "a) ",       "b) ",           "c) ", "d) ",
              "e) "}})},
    // Each kind of series states its questions once, in the first series
    // of the kind; the next ones name it, one exercise as one, and their
    // solutions answer its letters.
    {"RepeatedQuestionsNameTheSeriesThatStatesThem",
     {"--tabella", "--scheda", "{dir}/s.html"},
     "1 2 1 -1 1\n1 2 0 2 1\n2 3 1 -1 1\n0 3 1 1 3\n4 0 0 1 -2\n",
     "",
     0,
     joined(
         series("Nell’esercizio 1" + kGivenLineAndParabola + " Si chiede di:\n",
                kParts, {"1.P(1, 2)"}),
         {series("Nell’esercizio 2 sono dati un punto P e due rette. Si "
                 "chiede di:\n",
                 kPartsOfTwoLines, {"2.P(1, 2)"}),
          {std::string("Negli esercizi 3 e 4 le domande sono le stesse ") +
               "dell’esercizio 1.\n",
           "3.P(2, 3)", "4.P(0, 3)",
           "Nell’esercizio 5 le domande sono le stesse dell’esercizio 2.\n",
           "5.P(4, 0)", "Soluzioni", "Esercizio 4\n", "a) ", "b) ", "c) ",
           "d) ", "e) ", "Esercizio 5\n", "a) ", "b) ", "c) "}})},
    // A single exercise reads as one.
    {"SeriesOfOne",
     {"--tabella", "--scheda", "{dir}/s.html"},
     "1 2 1 -1 1\n",
     "",
     0,
     series("Nell’esercizio 1" + kGivenLineAndParabola + " Si chiede di:\n",
            kParts,
            {"1.P(1, 2), retta x − y + 1 = 0, parabola y = x² − x + 1.\n",
             "Soluzioni"})},
    {"NoExercises",
     {"--tabella", "--scheda", "{dir}/s.html"},
     "\n",
     "",
     0,
     {{"Retta e parabola\n", "Nome "}}},
    // The title: the first comment, only where it opens the file, after
    // blank lines too, without its '#'s and blanks.
    {"TitleAfterBlankLines",
     {"--tabella", "--scheda", "{dir}/s.html"},
     "\n  \t\n  ## Verifica 3ª A - retta e parabola  \r\n1 2 1 -1 1\n",
     "",
     0,
     {{"Verifica 3ª A - retta e parabola\nNome ", "1.P(1, 2)"}}},
    {"TitleAfterAByteOrderMark",
     {"--tabella", "--scheda", "{dir}/s.html"},
     "\xEF\xBB\xBF# Compito <1> & \"2\"\n1 2 1 -1 1\n",
     "",
     0,
     {{"Compito <1> & \"2\"\nNome "}}},
    {"NoTitleAfterAnExercise",
     {"--tabella", "--scheda", "{dir}/s.html"},
     "1 2 1 -1 1\n# Verifica\n",
     "",
     0,
     {{"Retta e parabola\nNome "}}},
    {"NoTitleAfterACommentOnAnExercise",
     {"--tabella", "--scheda", "{dir}/s.html"},
     "1 2 1 -1 1 # Verifica\n",
     "",
     0,
     {{"Retta e parabola\nNome "}}},
    {"NoTitleFromAnEmptyComment",
     {"--tabella", "--scheda", "{dir}/s.html"},
     "#  #\n# Verifica\n1 2 1 -1 1\n",
     "",
     0,
     {{"Retta e parabola\nNome "}}},
    // A title is a title's length: a long comment is cut between two
    // characters.
    {"LongTitleCutBetweenCharacters",
     {"--tabella", "--scheda", "{dir}/s.html"},
     "# " + repeated("è", 200) + "\n1 2 1 -1 1\n",
     "",
     0,
     {{"\n" + repeated("è", 127) + "\nNome "}}},
    {"NoTitleThatIsNotUtf8",
     {"--tabella", "--scheda", "{dir}/s.html"},
     "# Verifica \xE8 3\n1 2 1 -1 1\n",
     "",
     0,
     {{"Retta e parabola\nNome "}}},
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
