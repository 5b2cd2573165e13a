#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "esercizio/soluzione.h"
#include "spiegazione/svolgimento.h"

namespace app {

// The worksheet's HTML, in the pieces that the sheet puts together in their
// order: its start, each series of exercises, each exercise's solution,
// and the ends that close them. Each throws std::bad_alloc when memory runs
// out.

// Returns the page's start, as far as its body's first lines: its print
// style, its title `titolo`, or "Retta e parabola" where that is empty, not
// UTF-8, or has a control character, but for a character cut short at its
// end, which is left out; and the line for the pupil's name, class and
// date.
[[nodiscard]] std::string inizioDellaScheda(std::string_view titolo);

// What the two equations of an exercise are, beside its point.
enum class Curve {
  kRettaEParabola,  // a line and a parabola
  kDueRette,        // two lines, when a = 0
  kEquazioneERetta  // an equation with no unknown and a line, when a = b = 0
};

// What an exercise gives and asks: the exercises that follow one another
// asking the same are a series, which the sheet states once, as a
// textbook does.
struct Domande {
  Curve curve = Curve::kRettaEParabola;
  // The parts asked, in the order of their letters; none where the exercise
  // has no working, and asks only whether P is on the two curves.
  std::vector<spiegazione::Quesito> quesiti;
};

// Returns true if and only if `prime` and `altre` give and ask the same.
[[nodiscard]] bool operator==(const Domande& prime, const Domande& altre);

// Returns true if and only if `prime` and `altre` differ.
[[nodiscard]] bool operator!=(const Domande& prime, const Domande& altre);

// Returns what `soluzione`, whose working is `svolgimento`, gives and
// asks: a part for each part of the working.
[[nodiscard]] Domande domandeDellEsercizio(
    const esercizio::Soluzione& soluzione,
    const spiegazione::Svolgimento& svolgimento);

// Returns the start of the series of the exercises `primo` to `ultimo` of
// the sheet, which give and ask `domande`: what they give, and the
// questions, a lettered part each, the letters following one another,
// worded once for all of them as a textbook words them; then the opening
// of the list of its exercises, which fineDellaSerie closes.
[[nodiscard]] std::string consegnaDellaSerie(const Domande& domande,
                                             std::size_t primo,
                                             std::size_t ultimo);

// Returns the start of the series of the exercises `primo` to `ultimo` of
// the sheet, which ask what the exercises `primoDetto` to `ultimoDetto`
// before them ask, whose series states it: a line that says so, where a
// textbook would not repeat the questions word for word; then the opening
// of the list of its exercises, which fineDellaSerie closes.
[[nodiscard]] std::string rimandoDellaSerie(std::size_t primo,
                                            std::size_t ultimo,
                                            std::size_t primoDetto,
                                            std::size_t ultimoDetto);

// Returns the data of `soluzione`, which gives `curve`, on a line: the
// `progressivo`-th exercise of the sheet, on line `riga` of the file, which
// is its id. An item of its series' list.
[[nodiscard]] std::string esercizioDellaSerie(
    std::size_t progressivo, std::size_t riga,
    const esercizio::Soluzione& soluzione, Curve curve);

// Returns the end of a series, after its exercises.
[[nodiscard]] std::string_view fineDellaSerie();

// Returns the solution of `soluzione`, the `progressivo`-th exercise of the
// sheet, whose working is `svolgimento`: its title and data beside its
// picture, as --svg draws it, and under them its working, in two columns,
// part by part, each part's letter and answer first; the letters those of
// its question.
[[nodiscard]] std::string soluzioneDellaScheda(
    std::size_t progressivo, const esercizio::Soluzione& soluzione,
    const spiegazione::Svolgimento& svolgimento);

}  // namespace app
