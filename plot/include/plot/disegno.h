#pragma once

#include <ostream>

#include "esercizio/soluzione.h"
#include "plot/composizione.h"

// The picture of an exercise: its window, its curves clipped to it, its
// marks and labels, and their SVG.
namespace plot {

// Writes to `out` the picture of `soluzione`, solved with its distances, as
// a standalone SVG 1.1 document in UTF-8: the plane with its grid and axes,
// the point, the line and the parabola of the doubles read, with the notable
// points of the numbers as typed, and a legend with each curve's equation
// and the dialogue's verdict.
void disegnaSvg(std::ostream& out, const esercizio::Soluzione& soluzione);

}  // namespace plot
