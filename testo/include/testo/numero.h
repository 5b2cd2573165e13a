#pragma once

#include <optional>
#include <string>

#include "testo/valore.h"

// Numbers and formulas as text, as a textbook writes them.
namespace testo {

// Returns `valore`, finite, as a textbook writes it: with a true minus sign
// (U+2212), 0 for either zero, and a magnitude from 10⁶ up or below 10⁻⁴ as
// m·10ⁿ with superscript digits ("2·10¹²", "−1.5·10⁻⁷", "10⁶"). The digits
// are the shortest that read back as the same double or, when `cifre` is
// given, the value rounded to that many significant digits, trailing zeros
// left out. The decimal separator is the point, or the comma where the
// locale has it (testo/separatori.h), for every number that testo writes.
[[nodiscard]] std::string testoDelNumero(double valore,
                                         std::optional<int> cifre = {});

// Returns `valore` as testoDelNumero writes it, and what its text is.
[[nodiscard]] TestoDelValore testoDelDoppio(double valore,
                                            std::optional<int> cifre = {});

// Returns whether testoDelNumero writes `valore` with `cifre` as m·10ⁿ.
[[nodiscard]] bool scrittoConPotenza(double valore,
                                     std::optional<int> cifre = {});

// Returns `valore` as testoDelNumero writes it, but as m·10ⁿ whatever its
// size ("−8·10⁵"), as on an axis whose other labels need it; 0 as "0".
[[nodiscard]] std::string testoConPotenza(double valore,
                                          std::optional<int> cifre = {});

// Returns whether testoDelNumero writes a number of the power of ten
// `esponente`, 10^esponente ≤ |x| < 10^(esponente + 1), as m·10ⁿ.
[[nodiscard]] bool conPotenza(int esponente);

// Returns the number d₁.d₂d₃…·10^esponente, whose significant digits d₁d₂…
// are `significative` (ASCII, the first not 0), negative if `negativo`,
// written as testoDelNumero writes every number, so that numbers no double
// holds read as the others do; "0" when there are no digits but zeros.
// Not rounded: whoever rounded the digits says so.
[[nodiscard]] TestoDelValore testoDelleCifre(bool negativo,
                                             std::string significative,
                                             int esponente);

// Returns the number d₁.d₂d₃…·10^esponente, as testoDelleCifre writes it,
// whose `significative` are those of a value rounded to `cifre` ≥ 1 digits:
// with its zeros up to the last of them, but not beyond
// kCifreArrotondate, as a rounded value shows its four digits, d ≈ 0.8450,
// 8.000·10²⁰, and `arrotondato` set.
[[nodiscard]] TestoDelValore testoArrotondato(int cifre, bool negativo,
                                              std::string significative,
                                              int esponente);

}  // namespace testo
