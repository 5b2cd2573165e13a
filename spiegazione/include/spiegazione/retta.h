#pragma once

#include <ostream>

#include "spiegazione/contesto.h"

namespace spiegazione {

// Writes the working of the line a·x + b·y + c = 0: its equation, the
// point's coordinates put into it, the verdict, its explicit form, the
// distance of the point and the foot of the perpendicular; with a = b = 0,
// why there is no line.
void spiegaLaRetta(std::ostream& out, const Contesto& contesto);

}  // namespace spiegazione
