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

int segnoDelDiscriminanteRisolvente(double a, double b, double c, double p,
                                    double q, double r) {
  const mpq_class retta(b);
  return segno(retta * mpq_class(p), retta * mpq_class(q) + mpq_class(a),
               retta * mpq_class(r) + mpq_class(c));
}

}  // namespace piano
