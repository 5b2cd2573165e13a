#pragma once

#include <optional>
#include <string>

// Returns `valore`, finite, as a textbook writes it: with a true minus sign
// (U+2212), 0 for either zero, and a magnitude from 10⁶ up or below 10⁻⁴ as
// m·10ⁿ with superscript digits ("2·10¹²", "−1.5·10⁻⁷", "10⁶"). The digits
// are the shortest that read back as the same double or, when `cifre` is
// given, the value rounded to that many significant digits, trailing zeros
// left out.
[[nodiscard]] std::string testoDelNumero(double valore,
                                         std::optional<int> cifre = {});
