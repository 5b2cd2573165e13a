#pragma once

#include <gmpxx.h>
#include <mpfr.h>

namespace esercizio {

// An MPFR number of a given precision, released at the end of its scope.
class RealeMpfr {
 public:
  // A new number of `bit` bits, not a number until set.
  explicit RealeMpfr(mpfr_prec_t bit);
  ~RealeMpfr();
  RealeMpfr(const RealeMpfr&) = delete;
  RealeMpfr& operator=(const RealeMpfr&) = delete;
  RealeMpfr(RealeMpfr&&) = delete;
  RealeMpfr& operator=(RealeMpfr&&) = delete;

  // Returns the number, for MPFR's functions.
  // NOLINTBEGIN(cppcoreguidelines-pro-bounds-array-to-pointer-decay)
  [[nodiscard]] mpfr_ptr get() { return valore_; }
  [[nodiscard]] mpfr_srcptr get() const { return valore_; }
  // NOLINTEND(cppcoreguidelines-pro-bounds-array-to-pointer-decay)

 private:
  mpfr_t valore_;
};

// Sets `risultato` to √(x² + y²) rounded to its precision, to nearest, as
// mpfr_hypot does.
void ipotenusa(mpfr_ptr risultato, mpfr_srcptr x, mpfr_srcptr y);

// Sets `risultato` to x + q, or to x − q with `meno`, rounded to its
// precision, to nearest, as mpfr_add_q and mpfr_sub_q do.
void conRazionale(mpfr_ptr risultato, mpfr_srcptr x, const mpq_class& q,
                  bool meno);

// Sets `risultato` to n/d, d > 0, rounded its way `verso`, as mpfr_set_q
// rounds the fraction.
void frazione(mpfr_ptr risultato, const mpz_class& n, const mpz_class& d,
              mpfr_rnd_t verso);

// Returns the double nearest to `valore`, rounded once, subnormals too.
[[nodiscard]] double doppioDi(mpfr_srcptr valore);

// Returns the double nearest to the rational `valore`, rounded once.
[[nodiscard]] double doppioDi(const mpq_class& valore);

// Returns `valore` as a GMP float of its precision.
[[nodiscard]] mpf_class comeMpf(mpfr_srcptr valore);

}  // namespace esercizio
