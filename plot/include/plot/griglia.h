#pragma once

#include <vector>

#include "plot/etichette.h"
#include "plot/quadro.h"

namespace plot {

// The grid of the drawing area: its lines and their labels.
struct Griglia {
  // The lines, in pixels from the area's centre: the columns' u, the
  // rows' v.
  std::vector<double> colonne;
  std::vector<double> righe;
  // The labels of the columns, below the area, and of the rows, left of
  // it: in the page's margins, where no curve runs; both axes in one
  // notation.
  std::vector<Etichetta> tacchePerX;
  std::vector<Etichetta> tacchePerY;
};

// Returns the grid of `quadro`, whose column labels stay within `margine`
// pixels beside the area, and whose row labels stand in the `sinistro`
// pixels left of it.
[[nodiscard]] Griglia grigliaDi(const Quadro& quadro, double margine,
                                double sinistro);

}  // namespace plot
