#pragma once

#include <ostream>

#include "curves/verifica.h"

// Writes the working of the system of the line and the parabola: the
// resolving equation, its discriminant decided exactly and whether the line
// is secant, tangent or external, and the common points; or, without a
// quadratic, the case in words with its common points.
void spiegaIlSistema(std::ostream& out, const Verifica& esercizio);
