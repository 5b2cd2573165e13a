#include "spiegazione/radice_razionale.h"

std::optional<mpq_class> radiceRazionale(const mpq_class& q) {
  // In lowest terms, q is a square when its numerator and its denominator
  // are.
  if (sgn(q) < 0 || mpz_perfect_square_p(q.get_num_mpz_t()) == 0 ||
      mpz_perfect_square_p(q.get_den_mpz_t()) == 0) {
    return std::nullopt;
  }
  mpq_class radice(sqrt(q.get_num()), sqrt(q.get_den()));
  radice.canonicalize();
  return radice;
}
