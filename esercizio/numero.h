#pragma once

#include <gmpxx.h>

#include <string_view>

namespace esercizio {

// A typed number longer than this many significant digits, or whose value
// lies beyond 10^±kEsponenteMassimo, is taken at the value of its double,
// so that no input can make the arithmetic grow without bound.
inline constexpr int kCifreMassime = 50;
inline constexpr long kEsponenteMassimo = 1000;

// The exact value of a typed number.
struct ValoreDigitato {
  mpq_class esatto;
  // True when the text is beyond the limits above, or empty, and `esatto`
  // is the double's value instead of the text's.
  bool dalDoppio = false;
};

// Returns the value of the decimal `testo`, as formatted extraction reads a
// double ("-1.5e-3"), exactly: "0.1" is 1/10. `letto` is the double that
// was read from it, finite, whose value is taken instead where the text is
// empty, is not such a decimal, or is beyond the limits.
[[nodiscard]] ValoreDigitato valoreDigitato(std::string_view testo,
                                            double letto);

}  // namespace esercizio
