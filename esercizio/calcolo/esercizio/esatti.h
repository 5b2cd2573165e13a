#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "curves/verifica.h"
#include "esercizio/dati.h"
#include "esercizio/esercizio.h"
#include "esercizio/numero.h"

// The exact values of the numbers, as typed and as read.
namespace esercizio {

// The exact value of a typed number.
struct ValoreDigitato {
  mpq_class esatto;
  // True when the text is beyond the limits of a typed number (numero.h),
  // or empty, and `esatto` is the double's value instead of the text's.
  bool dalDoppio = false;
};

// Returns the value of the decimal `testo`, as formatted extraction reads a
// double ("-1.5e-3"), exactly: "0.1" is 1/10. `letto` is the double that
// was read from it, finite, whose value is taken instead where the text is
// empty, is not such a decimal, or is beyond the limits.
[[nodiscard]] ValoreDigitato valoreDigitato(std::string_view testo,
                                            double letto);

// The numbers as typed, and which were taken at their double's value.
struct DatiDigitati {
  Dati dati;
  // The names, among x, y, a, b and c and in that order, of the numbers
  // whose texts are beyond the limits of a typed number.
  std::string dalDoppio;
};

// Returns the numbers of `esercizio` as they were typed, finite doubles.
[[nodiscard]] DatiDigitati datiDigitati(const Esercizio& esercizio);

// Returns the doubles of `verifica`, finite, at their exact values: those
// that the dialogue's verdicts are about.
[[nodiscard]] Dati datiDeiDoppi(const Verifica& verifica);

}  // namespace esercizio
