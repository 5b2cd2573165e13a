#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "esercizio/radicale.h"
#include "esercizio/reale.h"
#include "testo/radicale.h"
#include "testo/razionale.h"

namespace spiegazione {

// The working's notation of exact values, the digits of
// testo::testoDellaFrazione: testo::kCifreDelDecimale, where a decimal that
// ends stays a decimal, or testo::kSoloFrazioni, where every typed number
// is an integer and every value that is not one is a fraction or a surd.

// Returns a rational as a textbook writes it in the notation `cifre`: a
// decimal, a fraction in lowest terms, or, when that is long, rounded.
[[nodiscard]] testo::TestoDelValore esatto(const mpq_class& valore, int cifre);

// A surd as a textbook writes it, "3√10/10", or rounded when that is long,
// as the picture writes it too.
using testo::testoDelRadicale;

// Returns a real the exercise derives: exact where it is known, in the
// notation `cifre`, and otherwise rounded to `arrotondate` significant
// digits.
[[nodiscard]] testo::TestoDelValore testoDelCalcolato(
    const esercizio::Reale& valore, int cifre,
    int arrotondate = testo::kCifreArrotondate);

// Returns `valore` as esatto() writes it, but, where it is rounded, with
// as many digits as tell its absolute value from that of `altro`, which
// the working compares it with.
[[nodiscard]] testo::TestoDelValore distinto(const mpq_class& valore,
                                             const mpq_class& altro, int cifre);

// Returns "= testo", or "≈ testo" when it is rounded.
[[nodiscard]] std::string uguale(const testo::TestoDelValore& valore);

// Returns a value as a factor of a product: in parentheses when negative,
// written as m·10ⁿ, a fraction or a sum, "(−2)", "(2.5·10⁶)", "(1/2)".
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
// `ordinataAllOrigine`, "y = −(2/3)x + 1", or with "≈" when one of them is
// rounded.
[[nodiscard]] std::string rettaEsplicita(const mpq_class& coefficienteAngolare,
                                         const mpq_class& ordinataAllOrigine,
                                         int cifre);

// Returns the point `nome` with these coordinates, "H(1, 2)", or
// "N ≈ (0.5, 0.25)" when both are rounded, or "N, di coordinate x = 0 e
// y ≈ 0.25," when one only is; "(1, 2)" or "≈ (0.5, 0.25)" without a
// name.
[[nodiscard]] std::string puntoDiNome(std::string_view nome,
                                      const testo::TestoDelValore& x,
                                      const testo::TestoDelValore& y);

// Returns the point `nome` of these coordinates as puntoDiNome writes it,
// but with a fraction or a root beside a rounded coordinate rounded too.
[[nodiscard]] std::string puntoEsatto(std::string_view nome,
                                      const esercizio::Radicale& x,
                                      const esercizio::Radicale& y, int cifre);
[[nodiscard]] std::string puntoEsatto(std::string_view nome, const mpq_class& x,
                                      const mpq_class& y, int cifre);

// Returns the square root of `radicando` as a formula: "√2", or "√(2.5)"
// for any number but a plain integer.
[[nodiscard]] std::string radice(const testo::TestoDelValore& radicando);

}  // namespace spiegazione
