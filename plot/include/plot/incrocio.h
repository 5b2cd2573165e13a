#pragma once

#include "plot/ritaglio.h"

namespace plot {

// Returns true if and only if the Bézier arc `arco` crosses or touches the
// straight piece `segmento`, which is longer than a point; an arc that runs
// along the piece's own line is not taken to cross it.
[[nodiscard]] bool siIncontrano(const Arco& arco, const Segmento& segmento);

}  // namespace plot
