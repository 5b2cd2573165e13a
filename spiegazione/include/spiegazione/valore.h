#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "esercizio/radicale.h"
#include "esercizio/reale.h"
#include "testo/razionale.h"

namespace spiegazione {

// Returns a rational as a textbook writes it: a decimal, a fraction in
// lowest terms, or, when that is long, rounded.
[[nodiscard]] testo::TestoDelValore esatto(const mpq_class& valore);

// Returns a surd as a textbook writes it, "3√10/10", or rounded when that
// is long.
[[nodiscard]] testo::TestoDelValore testoDelRadicale(
    const esercizio::Radicale& valore);

// Returns a real the exercise derives: exact where it is known, and
// otherwise rounded to `cifre` significant digits.
[[nodiscard]] testo::TestoDelValore testoDelCalcolato(
    const esercizio::Reale& valore, int cifre = testo::kCifreArrotondate);

// Returns "= testo", or "≈ testo" when it is rounded.
[[nodiscard]] std::string uguale(const testo::TestoDelValore& valore);

// Returns a value as a factor of a product: in parentheses when negative,
// written as m·10ⁿ or a sum, "(−2)", "(2.5·10⁶)".
[[nodiscard]] std::string fattore(const testo::TestoDelValore& valore);

// Returns a value as the second term of a difference: in parentheses when
// negative or a sum.
[[nodiscard]] std::string sottratto(const testo::TestoDelValore& valore);

// Returns a value as the base of a power, in parentheses unless it is a
// plain decimal, exact.
[[nodiscard]] std::string base(const testo::TestoDelValore& valore);

// Returns a value as a numerator or a denominator: in parentheses when it
// is a fraction, a product, a sum or negative.
[[nodiscard]] std::string termine(const testo::TestoDelValore& valore);

// Returns the line y = mx + q of slope `coefficienteAngolare` and intercept
// `ordinataAllOrigine`, "y = −2/3·x + 1", or with "≈" when one of them is
// rounded.
[[nodiscard]] std::string rettaEsplicita(const mpq_class& coefficienteAngolare,
                                         const mpq_class& ordinataAllOrigine);

// Returns the point `nome` with these coordinates, "H(1, 2)", or
// "N ≈ (0.5, 0.25)" when a coordinate is rounded; "(1, 2)" or
// "≈ (0.5, 0.25)" without a name.
[[nodiscard]] std::string puntoDiNome(std::string_view nome,
                                      const testo::TestoDelValore& x,
                                      const testo::TestoDelValore& y);

// Returns the square root of `radicando` as a formula: "√2", or "√(2.5)"
// for any number but a plain integer.
[[nodiscard]] std::string radice(const testo::TestoDelValore& radicando);

}  // namespace spiegazione
