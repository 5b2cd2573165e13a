#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "esercizio/radicale.h"
#include "esercizio/reale.h"
#include "testo/razionale.h"

namespace spiegazione {

// The significant digits of a value that is not rational: one more than
// the nine that a reader checks by hand.
constexpr int kCifreCalcolate = 10;

// Returns a number as the double it is: the shortest decimal that reads
// back.
[[nodiscard]] testo::TestoDelValore letto(double valore);

// Returns a surd: exact when it is rational, and otherwise rounded to
// kCifreCalcolate digits.
[[nodiscard]] testo::TestoDelValore testoDelRadicale(
    const esercizio::Radicale& valore);

// Returns a real the exercise derives: exact when it is rational, and
// otherwise rounded to kCifreCalcolate digits.
[[nodiscard]] testo::TestoDelValore testoDelCalcolato(
    const esercizio::Reale& valore);

// Returns "= testo", or "≈ testo" when it is rounded.
[[nodiscard]] std::string uguale(const testo::TestoDelValore& valore);

// Returns a value as a factor of a product, in parentheses when negative.
[[nodiscard]] std::string fattore(const testo::TestoDelValore& valore);

// Returns a value as the base of a power, in parentheses unless it is a
// plain decimal, exact.
[[nodiscard]] std::string base(const testo::TestoDelValore& valore);

// Returns the point `nome` with these coordinates, "H(1, 2)", or
// "N ≈ (0.5, 0.25)" when a coordinate is rounded.
[[nodiscard]] std::string puntoDiNome(std::string_view nome,
                                      const testo::TestoDelValore& x,
                                      const testo::TestoDelValore& y);

// Returns the square root of `radicando` as a formula: "√2", or "√(2.5)"
// for any number but a plain integer.
[[nodiscard]] std::string radice(const testo::TestoDelValore& radicando);

}  // namespace spiegazione
