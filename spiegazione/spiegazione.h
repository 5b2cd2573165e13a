#pragma once

#include <ostream>

#include "esercizio/esercizio.h"

// The working of a dialogue, step by step, as a textbook writes it.
namespace spiegazione {

// Writes the working of `esercizio` as a textbook would, in Italian, from
// its numbers as typed: the line, the parabola, and the two together, each
// block after a blank line; only a line that says so when a number is not
// finite.
void scriviSpiegazione(std::ostream& out,
                       const esercizio::Esercizio& esercizio);

}  // namespace spiegazione
