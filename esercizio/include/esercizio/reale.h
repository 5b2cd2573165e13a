#pragma once

#include <gmpxx.h>

#include <optional>

#include "esercizio/radicale.h"

namespace esercizio {

// A real number that the exercise derives: exact where it is known as a
// surd, and otherwise approximated.
struct Reale {
  // The value exactly, when it is known to be a quadratic surd.
  std::optional<Radicale> esatto;
  // Otherwise, the value to far more digits than any text or pixel needs,
  // and the double nearest to it.
  mpf_class approssimato;
  double doppio = 0.0;
};

// Returns the double nearest to `valore`.
[[nodiscard]] double doppio(const Reale& valore);

// Returns `valore` to far more digits than any text needs.
[[nodiscard]] mpf_class approssimato(const Reale& valore);

// A point whose coordinates are reals.
struct PuntoReale {
  Reale x;
  Reale y;
};

}  // namespace esercizio
