#pragma once

#include "esercizio/esercizio.h"
#include "esercizio/soluzione.h"

namespace esercizio {

// Returns `esercizio` solved: every value of its numbers as typed, and what
// its doubles give; with `conLeDistanze`, their distances from the curves
// too, which only the picture shows.
[[nodiscard]] Soluzione risolviEsercizio(const Esercizio& esercizio,
                                         bool conLeDistanze);

}  // namespace esercizio
