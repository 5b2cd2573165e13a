#pragma once

#include <cstddef>
#include <string>

#include "esercizio/soluzione.h"
#include "larghezza.h"

namespace app {

// What the program shows of an exercise besides its verdicts, each made in
// this one place for the dialogue, the table and the worksheet alike. Each
// throws std::bad_alloc when memory runs out, rather than cut its text short.

// Returns the working of `soluzione`, as --spiega writes it: after a blank
// line, in lines `colonne` wide.
[[nodiscard]] std::string calcoliDellEsercizio(
    const esercizio::Soluzione& soluzione, std::size_t colonne = kColonne);

// Returns the picture of `soluzione`, solved with its distances, as --svg
// writes it: a whole SVG 1.1 document.
[[nodiscard]] std::string figuraDellEsercizio(
    const esercizio::Soluzione& soluzione);

}  // namespace app
