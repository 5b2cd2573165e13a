#pragma once

#include "spiegazione/contesto.h"
#include "spiegazione/svolgimento.h"

namespace spiegazione {

// Returns the part d) of the working, the system of the line and the
// parabola: the resolving equation, its discriminant decided exactly and
// whether the line is secant, tangent or external, and the common points;
// or, without a quadratic, the case in words with its common points.
[[nodiscard]] Parte parteDelSistema(const Contesto& contesto);

}  // namespace spiegazione
