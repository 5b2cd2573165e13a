#pragma once

#include <gmpxx.h>

#include "testo/razionale.h"

namespace testo {

// Returns `valore`, an approximation of a real number, rounded to `cifre`
// significant digits and written as testoDelNumero writes a number, with
// `arrotondato` set and its trailing zeros kept, as testoArrotondato
// writes it; any exponent, beyond the range of a double too.
[[nodiscard]] TestoDelValore testoDelReale(const mpf_class& valore, int cifre);

}  // namespace testo
