#pragma once

#include <ostream>

#include "esercizio/soluzione.h"

// The working of a dialogue, step by step, as a textbook writes it.
namespace spiegazione {

// Writes the working of `soluzione` as a textbook would, in Italian, from
// its numbers as typed: the line, the parabola, and the two together, each
// block after a blank line; only a line that says so when a number is not
// finite.
void scriviSpiegazione(std::ostream& out,
                       const esercizio::Soluzione& soluzione);

}  // namespace spiegazione
