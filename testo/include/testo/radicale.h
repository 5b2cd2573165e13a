#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string>

#include "esercizio/radicale.h"
#include "testo/razionale.h"
#include "testo/valore.h"

namespace testo {

// A value with a square root is written exactly up to this many
// characters, each of its integers up to this many digits, and rounded
// beyond.
inline constexpr std::size_t kRadicaleMassimo = 24;
inline constexpr std::size_t kCifreDelRadicale = 6;

// Returns p + q·√d, q ≠ 0 and d > 1 free of squares, as a textbook writes
// it, over one denominator and with the root's factor before it:
// "1 − √2", "√2/2", "3√10/10", "(−1 + √5)/2"; nothing when that is longer
// than the limits above.
[[nodiscard]] std::optional<TestoDelValore> testoDelRadicale(
    const mpq_class& p, const mpq_class& q, const mpz_class& d);

// Returns `valore` as the working and the picture write it: exactly where
// that is short, a rational as testoDellaFrazione writes it with `cifre`
// and a surd as testoDelRadicale above, and otherwise rounded to
// kCifreArrotondate significant digits: "3/2", "3√10/10", "≈ 0.7639".
[[nodiscard]] TestoDelValore testoDelRadicale(const esercizio::Radicale& valore,
                                              int cifre = kCifreDelDecimale);

// Returns the two values p ± q·√d, q ≠ 0 and d > 1, as one: "1 ± √2",
// "(−1 ± √5)/2"; nothing when that is longer than the limits above.
[[nodiscard]] std::optional<std::string> testoDeiDueRadicali(
    const mpq_class& p, const mpq_class& q, const mpz_class& d);

}  // namespace testo
