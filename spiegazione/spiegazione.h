#pragma once

#include <ostream>

#include "curves/verifica.h"

// Writes the working of `esercizio` as a textbook would, in Italian: the
// line, the parabola, and the two together, each block after a blank line;
// only a line that says so when a number is not finite.
void scriviSpiegazione(std::ostream& out, const Verifica& esercizio);
