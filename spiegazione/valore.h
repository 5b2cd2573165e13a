#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "testo/razionale.h"

// The significant digits of a value computed in doubles and not shown to be
// exact: one more than the nine that its error leaves correct.
constexpr int kCifreCalcolate = 10;

// Returns `valore`, computed in doubles: exact when `verificato`, that is
// when exact arithmetic has shown it to be the value itself, and otherwise
// rounded to kCifreCalcolate digits.
[[nodiscard]] TestoDelValore calcolato(double valore, bool verificato);

// Returns a number as it was typed: the shortest decimal that reads back.
[[nodiscard]] TestoDelValore letto(double valore);

// Returns "= testo", or "≈ testo" when it is rounded.
[[nodiscard]] std::string uguale(const TestoDelValore& valore);

// Returns a number as typed, as a factor of a product: in parentheses when
// negative, "(−1)".
[[nodiscard]] std::string fattore(double valore);

// Returns a value as a factor of a product, in parentheses when negative.
[[nodiscard]] std::string fattore(const TestoDelValore& valore);

// Returns a number as typed, as the base of a power: in parentheses when
// negative or itself a power of ten, "(−1)", "(10⁶)".
[[nodiscard]] std::string base(double valore);

// Returns a value as the base of a power, in parentheses unless it is a
// plain decimal, exact.
[[nodiscard]] std::string base(const TestoDelValore& valore);

// Returns the point `nome` with these coordinates, "H(1, 2)", or
// "N ≈ (0.5, 0.25)" when a coordinate is rounded.
[[nodiscard]] std::string puntoDiNome(std::string_view nome,
                                      const TestoDelValore& x,
                                      const TestoDelValore& y);

// Returns the square root of `radicando` as a formula: "√2", or "√(2.5)"
// for any number but a plain integer.
[[nodiscard]] std::string radice(const TestoDelValore& radicando);
