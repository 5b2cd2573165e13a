#pragma once

#include <optional>
#include <string>
#include <vector>

#include "piano/punto.h"
#include "plot/etichette.h"
#include "plot/lente.h"
#include "plot/quadro.h"
#include "plot/ritaglio.h"
#include "plot/scena.h"

// The size of every picture's drawing area, in pixels.
inline constexpr double kLarghezzaDellArea = 608;
inline constexpr double kAltezzaDellArea = 456;

// A marked point of the picture: the id of its circle, where it is in the
// plane and in the area, its radius, and its label, if one has room.
struct Segno {
  std::string id;
  piano::Punto punto;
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

// Returns the drawing area of the picture of `scena`: its window, seen
// through the area's pixels.
[[nodiscard]] Quadro quadroDellaFigura(const Scena& scena);

// Returns what the picture of `scena` shows in its area.
[[nodiscard]] Composizione componiFigura(const Scena& scena);
