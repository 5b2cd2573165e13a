#pragma once

#include <optional>
#include <vector>

#include "curves/retta.h"
#include "esercizio/esercizio.h"

namespace plot {

// The points a picture marks, and those its window holds, each rounded once
// to doubles from the exact values of the numbers as typed, so that the
// picture names the points the working names.
struct Notevoli {
  // The parabola's vertex, when a ≠ 0.
  std::optional<Punto> vertice;
  // The common points of the two curves, by increasing x: one where the
  // line is tangent.
  std::vector<Punto> intersezioni;
  bool tangente = false;
  // Where the parabola meets the x axis, by increasing x.
  std::vector<Punto> radici;
  // The foot of the perpendicular from the point to the line, and the point
  // of the parabola on the point's vertical.
  std::optional<Punto> piede;
  std::optional<Punto> sullaVerticale;
};

// Returns the notable points of `esercizio` that doubles hold.
[[nodiscard]] Notevoli notevoliDellEsercizio(
    const esercizio::Esercizio& esercizio);

}  // namespace plot
