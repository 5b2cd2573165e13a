#pragma once

#include <optional>
#include <string>
#include <vector>

#include "curves/retta.h"
#include "esercizio/soluzione.h"
#include "plot/etichette.h"
#include "plot/griglia.h"
#include "plot/lente.h"
#include "plot/notevoli.h"
#include "plot/quadro.h"
#include "plot/ritaglio.h"

namespace plot {

// The size of every picture's drawing area, and the page's margin around
// it, in pixels.
inline constexpr double kLarghezzaDellArea = 608;
inline constexpr double kAltezzaDellArea = 456;
inline constexpr double kMargineDellArea = 16;
// The room left of the area for the numbers of the y axis, which no curve
// crosses: as wide as "−1.25·10⁻³⁰⁷" and a gap.
inline constexpr double kMargineDelleTacche = 74;

// The points drawn on one spot whose coordinates read the same: their
// names ("Q₁, Q₂"; "" for a root) and their coordinates, "(0, 1)", or
// "≈ (1.236, 0.7639)" where they are rounded.
struct Gruppo {
  std::string nomi;
  std::string coordinate;
};

// Returns the names and the coordinates of `gruppo` as a label or the
// legend writes them: "Q₁(0, 1)", "Q₂ ≈ (1.236, 0.7639)", "≈ (1.414, 0)".
[[nodiscard]] std::string scritto(const Gruppo& gruppo);

// A marked point of the picture: the id of its circle, the names of the
// points on its spot ("P", "Q₁, Q₂"; "" for a root), where it is in the
// plane and in the area, its radius, and its label, if one has room; and
// the points on its spot, a group for each text of their coordinates.
struct Segno {
  std::string id;
  std::string nome;
  Punto punto;
  Pixel pixel;
  double raggio = 0.0;
  std::optional<Etichetta> etichetta;
  std::vector<Gruppo> gruppi;
};

// What the picture of an exercise shows in its drawing area, before it is
// written: the window, its grid, the curves clipped to it, the point and
// the notable points inside it, and their labels; and a magnifier where
// the scale hides a verdict.
struct Composizione {
  Quadro quadro;
  Griglia griglia;
  // The names x and y beside the arrows of the axes that cross the area.
  std::vector<Etichetta> nomiDegliAssi;
  TrattoDiRetta retta;
  TrattoDiParabola parabola;
  // The tangents from the point, in the order of the working's.
  std::vector<TrattoDiRetta> tangenti;
  // The point, which carries the names of the notable points that it is.
  Segno punto;
  // The vertex, the common points of the curves and the roots, in this
  // order, those inside the area; one mark, and one label, for the points
  // drawn on one spot.
  std::vector<Segno> notevoli;
  // The notable points that the window does not hold, those whose mark
  // found no room for a label and those whose label found room for their
  // names alone, which the legend writes with their coordinates.
  std::vector<Gruppo> fuori;
  std::vector<Gruppo> senzaPosto;
  std::vector<Gruppo> soloNome;
  // What the scale hides about the verdicts, if anything.
  std::optional<Nascosto> nascosto;
  // The line from the point to the magnifier's inset, if any.
  std::optional<Segmento> filo;
};

// Returns the drawing area of the picture of the point and the curves of
// `verifica`, whose notable points are `notevoli`: its window, seen
// through the area's pixels.
[[nodiscard]] Quadro quadroDellaFigura(const Verifica& verifica,
                                       const Notevoli& notevoli);

// Returns what the picture of `soluzione`, solved with its distances, shows
// in its area: the point and the curves of the doubles read, and the
// notable points of the numbers as typed.
[[nodiscard]] Composizione componiFigura(const esercizio::Soluzione& soluzione);

// Returns what the picture of `soluzione` shows in its area, its window
// holding `notevoli` and marking them as daSegnare names them.
[[nodiscard]] Composizione componiFigura(const esercizio::Soluzione& soluzione,
                                         const Notevoli& notevoli);

}  // namespace plot
