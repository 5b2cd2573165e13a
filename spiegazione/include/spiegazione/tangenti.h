#pragma once

#include <ostream>

#include "spiegazione/contesto.h"

namespace spiegazione {

// Writes the working of the tangents to the parabola from the point, for
// a ≠ 0: the lines through P, the condition Δ = 0 as an equation in m, its
// solutions, and each tangent with its point of contact.
void spiegaLeTangenti(std::ostream& out, const Contesto& contesto);

}  // namespace spiegazione
