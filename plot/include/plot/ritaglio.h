#pragma once

#include <vector>

#include "esercizio/soluzione.h"
#include "plot/notevoli.h"
#include "plot/quadro.h"

namespace plot {

// A straight piece of a curve, from one edge of the area to another.
struct Segmento {
  Pixel inizio;
  Pixel fine;
};

// An arc of a parabola from one edge of the area to another, as the
// quadratic Bézier curve that it exactly is: its control point is where the
// tangents at its ends meet.
struct Arco {
  Pixel inizio;
  Pixel controllo;
  Pixel fine;
};

// Whether a curve could be drawn.
enum class Posa {
  kDentro,        // it crosses the area
  kFuori,         // it misses the area
  kTroppoGrande,  // its position in pixels overflows a double
  kNessunaCurva,  // there is no curve: a line with a = b = 0
};

struct TrattoDiRetta {
  Posa posa = Posa::kNessunaCurva;
  Segmento segmento;  // when kDentro
};

struct TrattoDiParabola {
  Posa posa = Posa::kNessunaCurva;
  std::vector<Arco> archi;  // one or two, when kDentro
};

// Returns the piece of the line a·x + b·y + c = 0 inside the area. With
// a = b = 0 there is no line, and it is kNessunaCurva.
[[nodiscard]] TrattoDiRetta ritagliaRetta(const Quadro& quadro, double a,
                                          double b, double c);

// Returns the pieces inside the area of the tangents `tangenti`, in their
// order, each kTroppoGrande where a double cannot hold its slope or its
// intercept.
[[nodiscard]] std::vector<TrattoDiRetta> ritagliaTangenti(
    const Quadro& quadro, const std::vector<Tangente>& tangenti);

// Returns the arcs inside the area of the parabola of `soluzione`, that of
// the doubles read, y = a·x² + b·x + c: one, or two when it leaves the area
// and comes back. With a = 0 it is the line y = b·x + c, one straight arc.
// Its vertex, and its points nearest to the exercise's point, are the
// record's, rounded to doubles.
[[nodiscard]] TrattoDiParabola ritagliaParabola(
    const Quadro& quadro, const esercizio::Soluzione& soluzione);

}  // namespace plot
