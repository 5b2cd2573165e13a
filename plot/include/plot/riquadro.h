#pragma once

#include "plot/quadro.h"
#include "plot/ritaglio.h"

namespace plot {

// A rectangle of the drawing area, in pixels from its centre, y downwards:
// `alto` < `basso`.
struct Riquadro {
  double sinistra = 0.0;
  double alto = 0.0;
  double destra = 0.0;
  double basso = 0.0;
};

// Returns `riquadro` grown by `margine` pixels on each side.
[[nodiscard]] Riquadro allargato(const Riquadro& riquadro, double margine);

// Returns true if and only if `pixel` lies in `riquadro`, its edges
// included.
[[nodiscard]] bool contiene(const Riquadro& riquadro, Pixel pixel);

// Returns true if and only if the two rectangles share a point.
[[nodiscard]] bool siToccano(const Riquadro& uno, const Riquadro& altro);

// Returns true if and only if the Bézier arc `arco` has a point in
// `riquadro`.
[[nodiscard]] bool attraversa(const Arco& arco, const Riquadro& riquadro);

}  // namespace plot
