#pragma once

#include <ostream>

#include "spiegazione/contesto.h"

namespace spiegazione {

// Writes the working of the parabola y = a·x² + b·x + c: its equation, the
// point's abscissa put into it, the deviation and the verdict, the distance
// of the point and its nearest point; with a ≠ 0 the vertex, the axis, the
// focus, the directrix and the real roots, and with a = 0 that it is a
// line.
void spiegaLaParabola(std::ostream& out, const Contesto& contesto);

}  // namespace spiegazione
