#pragma once

#include <gmpxx.h>

#include "esercizio/radicale.h"

namespace esercizio {

// A point with rational coordinates.
struct PuntoRazionale {
  mpq_class x;
  mpq_class y;
};

// A point whose coordinates are quadratic surds.
struct PuntoRadicale {
  Radicale x;
  Radicale y;
};

}  // namespace esercizio
