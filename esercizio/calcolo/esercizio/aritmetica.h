#pragma once

#include <gmpxx.h>

#include "esercizio/radicale.h"
#include "esercizio/reale.h"

// Surds and reals made exactly, from rationals and from one another.
namespace esercizio {

// Returns the rational `valore` as a surd.
[[nodiscard]] Radicale razionale(const mpq_class& valore);

// Returns p + q·√r, r ≥ 0 rational, with √r simplified to s·√d.
[[nodiscard]] Radicale radicale(const mpq_class& p, const mpq_class& q,
                                const mpq_class& r);

// Returns a·valore + b, exactly.
[[nodiscard]] Radicale affine(const mpq_class& a, const Radicale& valore,
                              const mpq_class& b);

// Returns the surd `valore` as a real.
[[nodiscard]] Reale realeEsatto(const Radicale& valore);

}  // namespace esercizio
