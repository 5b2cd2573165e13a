#include "piano/discriminante.h"

#include <gmpxx.h>

namespace piano {

namespace {

// Returns the sign of b² − 4·a·c.
int segno(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
  return sgn(mpq_class(b * b - 4 * a * c));
}

}  // namespace

int segnoDelDiscriminante(double a, double b, double c) {
  return segno(mpq_class(a), mpq_class(b), mpq_class(c));
}

}  // namespace piano
