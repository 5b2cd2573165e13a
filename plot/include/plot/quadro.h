#pragma once

#include "curves/retta.h"
#include "plot/finestra.h"

namespace plot {

// A place in the drawing area, in pixels from its centre, y downwards.
struct Pixel {
  double u = 0.0;
  double v = 0.0;
};

// The drawing area: a window seen through `larghezza` × `altezza` pixels.
// It is the one place that maps the plane to pixels.
struct Quadro {
  Finestra finestra;
  double larghezza = 0.0;
  double altezza = 0.0;
};

// Returns the pixels per unit of the plane, the same on both axes.
[[nodiscard]] double scala(const Quadro& quadro);

// Returns the pixel of the plane's point (x, y), relative to the centre.
[[nodiscard]] Pixel pixelDi(const Quadro& quadro, double x, double y);

// Returns the plane's point at `pixel`.
[[nodiscard]] Punto puntoDi(const Quadro& quadro, Pixel pixel);

}  // namespace plot
