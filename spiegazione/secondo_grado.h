#pragma once

#include <ostream>

#include "esercizio/secondo_grado.h"

namespace spiegazione {

// Writes the discriminant Δ = b² − 4ac of `equazione`, a ≠ 0, with its
// numbers, as a formula on a line of its own.
void scriviDiscriminante(std::ostream& out,
                         const esercizio::SecondoGrado& equazione);

// Writes the two solutions of `equazione`, Δ > 0, with the solving formula
// on a line of its own: "x₁,₂ = (−b ± √Δ)/2a = (2 ± √8)/2 = 1 ± √2", or,
// when they are rational or long, each after it.
void scriviSoluzioni(std::ostream& out,
                     const esercizio::SecondoGrado& equazione);

}  // namespace spiegazione
