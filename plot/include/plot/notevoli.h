#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "curves/retta.h"
#include "esercizio/soluzione.h"

namespace plot {

// A tangent from the point, y = m·x + q, in doubles.
struct Tangente {
  double m = 0.0;
  double q = 0.0;
};

// The points a picture marks, and those its window holds, each rounded once
// to doubles from the exact values of the numbers as typed, so that the
// picture names the points the working names.
struct Notevoli {
  // The parabola's vertex, when a ≠ 0.
  std::optional<Punto> vertice;
  // The common points of the two curves, by increasing x: one where the
  // line is tangent; and the working's name of each ("Q₁", "Q₂", "T", "Q").
  std::vector<Punto> intersezioni;
  std::vector<std::string> nomiDelleIntersezioni;
  // Where the parabola meets the x axis, by increasing x.
  std::vector<Punto> radici;
  // The foot of the perpendicular from the point to the line, and the point
  // of the parabola on the point's vertical.
  std::optional<Punto> piede;
  std::optional<Punto> sullaVerticale;
  // The tangents from the point, y = m·x + q, by increasing m, as the
  // working has them, m or q infinite where a double cannot hold it; and
  // their points of contact T₁ and T₂, when they are two: the one tangent
  // touches the parabola at the point itself, or, where the point lies on
  // it within the tolerance only, at P′, the parabola's point of its
  // abscissa.
  std::vector<Tangente> tangenti;
  std::vector<Punto> contatti;
  // The number of the tangent of each point of contact, 1 for T₁ and 2 for
  // T₂, whichever of them doubles hold.
  std::vector<std::size_t> numeriDeiContatti;
  // The coordinates of the vertex, of each common point, root and point of
  // contact above, as the working writes them, "(1/2, 3/4)", where that is
  // short; empty where it is not, and a label writes them rounded.
  std::string coordinateDelVertice;
  std::vector<std::string> coordinateDelleIntersezioni;
  std::vector<std::string> coordinateDelleRadici;
  std::vector<std::string> coordinateDeiContatti;
};

// The name of the one tangent's point of contact where it is not the point:
// the parabola's point of the point's abscissa.
inline constexpr std::string_view kPPrimo = "P\u2032";

// A notable point that a picture marks: the id of its circle, its name as
// the working names it ("V", "Q₁", "Q₂", "T", "Q"; a root has none), where
// it is, and its coordinates as the working writes them, where they are
// short, or else empty.
struct Notevole {
  std::string id;
  std::string nome;
  Punto punto;
  std::string coordinate;
};

// Returns the notable points of `soluzione` that doubles hold.
[[nodiscard]] Notevoli notevoliDellEsercizio(
    const esercizio::Soluzione& soluzione);

// Returns the points of `notevoli` that a picture marks, in the order it
// marks them: the vertex, the common points by increasing x, the roots by
// increasing x, the points of contact of the tangents (T₁ and T₂, or P′);
// with the ids and names of the working's numbering.
[[nodiscard]] std::vector<Notevole> daSegnare(const Notevoli& notevoli);

}  // namespace plot
