#pragma once

#include <string_view>
#include <vector>

#include "esercizio/secondo_grado.h"
#include "spiegazione/svolgimento.h"

namespace spiegazione {

// Returns the discriminant Δ = b² − 4ac of `equazione`, a ≠ 0, with its
// numbers, as a formula on a line of its own; without "b² − 4ac" unless
// `conLettere`, where those letters would mean other numbers.
[[nodiscard]] std::vector<Riga> discriminante(
    const esercizio::SecondoGrado& equazione, bool conLettere = true);

// Returns the two solutions of `equazione`, Δ > 0, in the unknown
// `incognita`, with the solving formula on a line of its own:
// "x₁,₂ = (−b ± √Δ)/2a = (2 ± √8)/2 = 1 ± √2", or, when they are rational
// or long, each after it. The formula's letters are written for x only,
// where they are the equation's own.
[[nodiscard]] std::vector<Riga> soluzioni(
    const esercizio::SecondoGrado& equazione, std::string_view incognita = "x");

}  // namespace spiegazione
