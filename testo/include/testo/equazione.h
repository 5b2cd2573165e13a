#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>
#include <vector>

#include "testo/razionale.h"

namespace testo {

// Returns the line's equation as a person writes it, "x − y + 1 = 0" for
// (1, −1, 1): zero terms left out, 1 and −1 written as a sign, each number
// as testoDelNumero writes it.
[[nodiscard]] std::string equazioneDellaRetta(double a, double b, double c);

// Returns the parabola's equation, "y = x² − x + 1" for (1, −1, 1).
[[nodiscard]] std::string equazioneDellaParabola(double a, double b, double c);

// Returns the line's equation of rational coefficients, each as
// testo::testoDellaFrazione writes it with `cifre`: "(2/3)x + y − 1 = 0".
[[nodiscard]] std::string equazioneDellaRetta(const mpq_class& a,
                                              const mpq_class& b,
                                              const mpq_class& c,
                                              int cifre = kCifreDelDecimale);

// Returns the parabola's equation of rational coefficients, as the line's.
[[nodiscard]] std::string equazioneDellaParabola(const mpq_class& a,
                                                 const mpq_class& b,
                                                 const mpq_class& c,
                                                 int cifre = kCifreDelDecimale);

// Returns the equation a·x² + b·x + c = 0 written as the line's, "−x² + 2x
// = 0" for (−1, 2, 0), each coefficient as testo::testoDellaFrazione writes it
// with `cifre`, in the unknown `incognita`; `arrotondato` when one of them
// is rounded.
[[nodiscard]] TestoDelValore equazioneDiSecondoGrado(
    const mpq_class& a, const mpq_class& b, const mpq_class& c,
    std::string_view incognita = "x", int cifre = kCifreDelDecimale);

// Returns the polynomial a·x² + b·x + c as the equations write it, with
// `cifre`: "x² − 2x", or "0"; `arrotondato` when a coefficient is rounded.
[[nodiscard]] TestoDelValore testoDelPolinomio(const mpq_class& a,
                                               const mpq_class& b,
                                               const mpq_class& c,
                                               int cifre = kCifreDelDecimale);

// A term of a sum: its rational coefficient and the letters it multiplies,
// "m", "x²", or none for a number.
struct Monomio {
  mpq_class coefficiente;
  std::string lettere;
};

// Returns the sum of `monomi` as the equations write it, each coefficient
// with `cifre`, zero terms left out and 1 and −1 written as a sign:
// "mx − 5m + 5", or "0"; `arrotondato` when a coefficient is rounded.
[[nodiscard]] TestoDelValore testoDellaSomma(const std::vector<Monomio>& monomi,
                                             int cifre = kCifreDelDecimale);

// Returns `lettera` − `valore` as a textbook writes it: "y − 2", "x + 1"
// for −1, the letter alone for 0, and a sum taken away in parentheses.
[[nodiscard]] std::string differenza(std::string_view lettera,
                                     const TestoDelValore& valore);

// Returns the line y = mx + q of slope m and intercept q written as
// `coefficienteAngolare` and `ordinataAllOrigine`, of any kind, with "≈"
// when one of them is rounded; a slope that is a sum or a fraction in
// parentheses before x, "y = (2 − 2√2)x − 3 + 2√2", a root, a power of ten
// or a product before "·x", "y = 2√2·x", and a slope of 1 or −1 as a sign.
[[nodiscard]] std::string equazioneEsplicita(
    const TestoDelValore& coefficienteAngolare,
    const TestoDelValore& ordinataAllOrigine);

// Returns why a = b = 0 gives no line: "l'equazione 0 = 0 è un'identità"
// or, when c ≠ 0, that its equation is always false.
[[nodiscard]] std::string motivoSenzaRetta(double c);

// Returns why a = b = 0 gives no line, for a rational c.
[[nodiscard]] std::string motivoSenzaRetta(const mpq_class& c);

}  // namespace testo
