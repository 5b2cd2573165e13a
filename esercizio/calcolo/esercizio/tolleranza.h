#pragma once

#include <gmpxx.h>

namespace esercizio {

// Returns the tolerance as its decimal is written, 10⁻⁶ exactly, which the
// double nearest to it is not.
[[nodiscard]] const mpq_class& tolleranzaEsatta();

}  // namespace esercizio
