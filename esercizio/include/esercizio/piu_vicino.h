#pragma once

#include <vector>

#include "esercizio/reale.h"

namespace esercizio {

// The points of a curve nearest to a point, and their distance.
struct PiuVicini {
  // One, or two symmetric about the axis, by increasing x.
  std::vector<PuntoReale> punti;
  Reale distanza;
};

}  // namespace esercizio
