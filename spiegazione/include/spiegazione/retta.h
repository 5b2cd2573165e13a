#pragma once

#include "spiegazione/contesto.h"
#include "spiegazione/svolgimento.h"

namespace spiegazione {

// Returns the part a) of the working, the line a·x + b·y + c = 0: its
// equation, the point's coordinates put into it, the verdict, its explicit
// form, the distance of the point and the foot of the perpendicular, from
// the perpendicular through the point and its system with the line; with
// a = b = 0, why there is no line.
[[nodiscard]] Parte parteDellaRetta(const Contesto& contesto);

}  // namespace spiegazione
