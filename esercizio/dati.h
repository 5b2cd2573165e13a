#pragma once

#include <gmpxx.h>

#include <string>

#include "curves/verifica.h"
#include "esercizio/esercizio.h"

namespace esercizio {

// The five numbers of an exercise, exactly: the point (x, y) and the
// coefficients of the line a·x + b·y + c = 0 and of the parabola
// y = a·x² + b·x + c.
struct Dati {
  mpq_class x;
  mpq_class y;
  mpq_class a;
  mpq_class b;
  mpq_class c;
};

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
