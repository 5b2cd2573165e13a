#pragma once

#include <gmpxx.h>

#include <string>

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

}  // namespace esercizio
