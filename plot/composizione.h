#pragma once

#include <optional>
#include <string>
#include <vector>

#include "curves/retta.h"
#include "esercizio/esercizio.h"
#include "plot/etichette.h"
#include "plot/lente.h"
#include "plot/notevoli.h"
#include "plot/quadro.h"
#include "plot/ritaglio.h"

namespace plot {

// The size of every picture's drawing area, in pixels.
inline constexpr double kLarghezzaDellArea = 608;
inline constexpr double kAltezzaDellArea = 456;

// A marked point of the picture: the id of its circle, where it is in the
// plane and in the area, its radius, and its label, if one has room.
struct Segno {
  std::string id;
  Punto punto;
  Pixel pixel;
  double raggio = 0.0;
  std::optional<Etichetta> etichetta;
};

// What the picture of a scene shows in its drawing area, before it is
// written: the window, the curves clipped to it, the point and the notable
// points inside it, and their labels; and a magnifier where the scale
// hides a verdict.
struct Composizione {
  Quadro quadro;
  TrattoDiRetta retta;
  TrattoDiParabola parabola;
  Segno punto;
  // The vertex, the common points of the curves and the roots, in this
  // order, those inside the area.
  std::vector<Segno> notevoli;
  // What the scale hides about the verdicts, if anything.
  std::optional<Nascosto> nascosto;
};

// Returns the drawing area of the picture of the point and the curves of
// `verifica`, whose notable points are `notevoli`: its window, seen through
// the area's pixels.
[[nodiscard]] Quadro quadroDellaFigura(const Verifica& verifica,
                                       const Notevoli& notevoli);

// Returns what the picture of `esercizio` shows in its area: the point and
// the curves of the doubles read, the notable points of the numbers as
// typed.
[[nodiscard]] Composizione componiFigura(const esercizio::Esercizio& esercizio);

}  // namespace plot
