#pragma once

#include "spiegazione/contesto.h"
#include "spiegazione/svolgimento.h"

namespace spiegazione {

// Returns the part e) of the working, the tangents to the parabola from the
// point, for a ≠ 0: the lines through P, the condition of tangency as an
// equation in m, its solutions, and each tangent with its point of contact.
[[nodiscard]] Parte parteDelleTangenti(const Contesto& contesto);

}  // namespace spiegazione
