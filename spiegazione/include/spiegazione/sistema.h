#pragma once

#include <ostream>

#include "spiegazione/contesto.h"

namespace spiegazione {

// Writes the working of the system of the line and the parabola: the
// resolving equation, its discriminant decided exactly and whether the line
// is secant, tangent or external, and the common points; or, without a
// quadratic, the case in words with its common points.
void spiegaIlSistema(std::ostream& out, const Contesto& contesto);

}  // namespace spiegazione
