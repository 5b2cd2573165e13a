#pragma once

#include "ingresso.h"
#include "opzioni.h"

namespace app {

// Runs --tabella: reads the exercises from `ingresso`, and writes on
// std::cout the table's header and
// then each exercise's row as soon as it is read; with --spiega its working
// after its row, under "Esercizio N"; with --svg its picture, in FILE
// numbered after it; with --scheda, at the end, the worksheet of the
// exercises read in FILE. A line that cannot be read is told on std::cerr,
// with its number, and its row says "errore". Returns the exit status: 1
// if any line could not be read, or any file written, and 0 otherwise.
[[nodiscard]] int eseguiTabella(Ingresso& ingresso, const Opzioni& opzioni);

}  // namespace app
