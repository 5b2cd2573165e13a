#pragma once

#include <gmpxx.h>

#include <optional>

#include "esercizio/radicale.h"

namespace esercizio {

// A real number that the exercise derives: exact where it is known as a
// surd, and always approximated.
struct Reale {
  // The value exactly, when it is known to be a quadratic surd.
  std::optional<Radicale> esatto;
  // The value to far more digits than any text or pixel needs.
  mpf_class approssimato;
  // The double nearest to the value.
  double doppio = 0.0;
};

// Returns the surd `valore` as a real.
[[nodiscard]] Reale realeEsatto(const Radicale& valore);

// A point whose coordinates are reals.
struct PuntoReale {
  Reale x;
  Reale y;
};

}  // namespace esercizio
