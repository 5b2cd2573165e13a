#pragma once

#include "plot/quadro.h"

namespace plot {

// The drawing areas that the clipping's tests cut their curves to.

// The window [-4, 4] × [-3, 3], one pixel a unit: u = x and v = -y.
inline const Quadro kQuadro{{0, 0, 4, 3}, 8, 6};
// A window far from the origin, at ten pixels a unit.
inline const Quadro kLontano{{1e6, -1e6, 4, 3}, 80, 60};
// A window as large as doubles allow, at 1e-300 pixels a unit.
inline const Quadro kEnorme{{0, 0, 4e300, 3e300}, 8, 6};
// A window 1.6·10¹⁵⁵ across, at 5·10⁻¹⁵⁵ pixels a unit.
inline const Quadro kOltre{{-5e154, 0, 8e154, 6e154}, 8, 6};

// Returns whether `pixel` lies on an edge of the area, to 10⁻⁹ px.
[[nodiscard]] bool onEdge(const Quadro& quadro, Pixel pixel);

}  // namespace plot
