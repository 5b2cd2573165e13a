#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "esercizio/soluzione.h"
#include "spiegazione/svolgimento.h"

namespace app {

// The worksheet's HTML, in the pieces that the sheet puts together in their
// order: its start, each exercise's question, each exercise's solution, and
// the ends that close them. Each throws std::bad_alloc when memory runs
// out.

// Returns the page's start, as far as its body's first lines: its print
// style, its title `titolo`, or "Retta e parabola" where that is empty, not
// UTF-8, or has a control character, but for a character cut short at its
// end, which is left out; and the line for the pupil's name, class and
// date.
[[nodiscard]] std::string inizioDellaScheda(std::string_view titolo);

// Returns the question of `soluzione`, whose working is `svolgimento`: the
// `progressivo`-th exercise of the sheet, on line `riga` of the file, which
// is its id, worded as a textbook words it: the data, then a lettered part
// for each part of the working, the letters following one another. An
// item of the exercises' list.
[[nodiscard]] std::string consegnaDellaScheda(
    std::size_t progressivo, std::size_t riga,
    const esercizio::Soluzione& soluzione,
    const spiegazione::Svolgimento& svolgimento);

// Returns the solution of `soluzione`, the `progressivo`-th exercise of the
// sheet, whose working is `svolgimento`: its title and data beside its
// picture, as --svg draws it, and under them its working, in two columns,
// part by part, each part's letter and answer first; the letters those of
// its question.
[[nodiscard]] std::string soluzioneDellaScheda(
    std::size_t progressivo, const esercizio::Soluzione& soluzione,
    const spiegazione::Svolgimento& svolgimento);

}  // namespace app
