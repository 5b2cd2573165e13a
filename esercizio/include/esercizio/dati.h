#pragma once

#include <gmpxx.h>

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

}  // namespace esercizio
