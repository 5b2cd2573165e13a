#pragma once

#include <gmpxx.h>

#include <optional>
#include <vector>

#include "esercizio/piu_vicino.h"
#include "esercizio/punto.h"
#include "esercizio/radicale.h"
#include "esercizio/secondo_grado.h"
#include "esercizio/tangenti.h"

namespace esercizio {

// What the line a·x + b·y + c = 0 gives.
struct DellaRetta {
  // r = a·x + b·y + c at the point, and whether |r| < 10⁻⁶, the tolerance
  // as its decimal is written: the verdict of the numbers as typed.
  mpq_class residuo;
  bool entro = false;
  // False when a = b = 0: there is no line, and nothing below.
  bool esiste = false;
  // With b ≠ 0, y = m·x + q: m = −a/b and q = −c/b.
  std::optional<mpq_class> m;
  std::optional<mpq_class> q;
  // With b = 0, x = k: k = −c/a.
  std::optional<mpq_class> k;
  // a² + b² and its root, |r| / √(a² + b²), and the foot H of the perpendicular
  // from the point.
  mpq_class normaQuadra;
  Radicale radiceDellaNorma;
  Radicale distanza;
  PuntoRazionale piede;
};

// The vertex, the axis, the focus and the directrix, for a ≠ 0.
struct Conica {
  // Δ = b² − 4ac.
  mpq_class delta;
  // V(−b/2a, −Δ/4a); the axis is x = −b/2a.
  PuntoRazionale vertice;
  // F(−b/2a, (1 − Δ)/4a), and the directrix y = −(1 + Δ)/4a.
  PuntoRazionale fuoco;
  mpq_class direttrice;
};

// What the parabola y = a·x² + b·x + c gives, but its nearest points.
struct DellaParabola {
  // f = a·x² + b·x + c at the point's abscissa, s = y − f, and whether
  // |s| < 10⁻⁶, the tolerance as its decimal is written: the verdict of the
  // numbers as typed.
  mpq_class valore;
  mpq_class scarto;
  bool entro = false;
  // With a ≠ 0.
  std::optional<Conica> conica;
  // Where it meets the y axis, (0, c), and the x axis: the solutions of
  // a·x² + b·x + c = 0.
  PuntoRazionale sullAsseY;
  SecondoGrado sullAsseX;
};

// How the line lies against the parabola.
enum class Posizione {
  kNessunaRetta,  // a = b = 0
  kVerticale,     // b = 0: one common point
  kDueRette,      // a = 0: the parabola is a line, one common point
  kSecante,
  kTangente,
  kEsterna,
};

// The system of the line and the parabola.
struct DelSistema {
  Posizione posizione = Posizione::kNessunaRetta;
  // For b ≠ 0, the resolving equation a·x² + (b − m)·x + (c − q) = 0, the
  // line's y = m·x + q put into the parabola's equation, as
  // risolviSemplificata makes it, with its solutions.
  std::optional<SecondoGrado> risolvente;
  // The same equation as the substitution gives it, before it is
  // multiplied by `fattore` to clear its denominators, or to make its first
  // coefficient positive; `fattore` is 1 when nothing is done.
  Coefficienti sostituita;
  mpq_class fattore{1};
  // The common points, by increasing x; none when a = b = 0.
  std::vector<PuntoRadicale> comuni;
};

// Every value of one exercise.
struct Calcoli {
  // The tolerance as its decimal is written, 10⁻⁶ exactly, which the
  // verdicts `entro` compare with.
  mpq_class tolleranza;
  DellaRetta retta;
  DellaParabola parabola;
  PiuVicini piuVicini;
  DelSistema sistema;
  // The tangents from the point, with a ≠ 0.
  std::optional<Tangenti> tangenti;
};

}  // namespace esercizio
