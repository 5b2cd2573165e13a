#pragma once

#include <ostream>

#include "plot/composizione.h"
#include "plot/scena.h"

// Writes to `out` the picture of `scena` as a standalone SVG 1.1 document in
// UTF-8: the plane with its grid and axes, the point, the line and the
// parabola with their notable points, and a legend with each curve's
// equation and verdict.
void disegnaSvg(std::ostream& out, const Scena& scena);
