#include "clip_areas.h"

#include <cmath>

namespace plot {

bool onEdge(const Quadro& quadro, Pixel pixel) {
  constexpr double kEps = 1e-9;
  return std::fabs(std::fabs(pixel.u) - quadro.larghezza / 2) < kEps ||
         std::fabs(std::fabs(pixel.v) - quadro.altezza / 2) < kEps;
}

}  // namespace plot
