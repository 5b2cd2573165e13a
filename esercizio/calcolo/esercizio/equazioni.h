#pragma once

#include <gmpxx.h>

#include "esercizio/secondo_grado.h"

// Equations of the second degree, solved exactly.
namespace esercizio {

// Returns the real solutions of a·x² + b·x + c = 0, of any degree.
[[nodiscard]] SecondoGrado risolvi(const mpq_class& a, const mpq_class& b,
                                   const mpq_class& c);

// The least common denominator up to which an equation's coefficients are
// made integers.
inline constexpr unsigned long kDenominatorePiccolo = 1000;

// Returns the solutions of a·x² + b·x + c = 0 after multiplying it, as a
// textbook does, by the number that makes its first coefficient that is
// not 0 positive and, when their least common denominator is at most
// kDenominatorePiccolo, its coefficients integers with no common factor.
[[nodiscard]] SecondoGrado risolviSemplificata(const Coefficienti& equazione);

// Returns the number by which risolviSemplificata multiplies a·x² + b·x + c.
[[nodiscard]] mpq_class fattoreSemplificante(const Coefficienti& equazione);

// Returns the solutions of a·x² + b·x + c = 0 as risolviSemplificata does,
// `fattore` being the equation's fattoreSemplificante, already found.
[[nodiscard]] SecondoGrado risolviSemplificata(const Coefficienti& equazione,
                                               const mpq_class& fattore);

// Returns the solutions of a·x² + b·x + c = 0 as risolviSemplificata does.
[[nodiscard]] SecondoGrado risolviSemplificata(const mpq_class& a,
                                               const mpq_class& b,
                                               const mpq_class& c);

}  // namespace esercizio
