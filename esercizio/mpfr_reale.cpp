#include "mpfr_reale.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace esercizio {

namespace {

// A double has 53 bits down to 2⁻¹⁰²², and fewer below, down to its least
// subnormal, 2⁻¹⁰⁷⁴.
constexpr mpfr_prec_t kBitDelDoppio = 53;
constexpr mpfr_exp_t kEsponenteDellUltimoBit = -1074;

// Sets a number to a value, rounded its way.
using Imposta = std::function<void(mpfr_ptr, mpfr_rnd_t)>;

// Returns true if and only if the value that `imposta` sets is beyond half
// the least subnormal in magnitude, which rounds to 0 when it is less, and
// when it is equal too, to the even.
bool oltreMezzoMinimo(const Imposta& imposta) {
  RealeMpfr meta(2);
  mpfr_set_ui_2exp(meta.get(), 1, kEsponenteDellUltimoBit - 1, MPFR_RNDN);
  RealeMpfr versoZero(kBitDelDoppio);
  RealeMpfr lontano(kBitDelDoppio);
  imposta(versoZero.get(), MPFR_RNDZ);
  imposta(lontano.get(), MPFR_RNDA);
  mpfr_abs(versoZero.get(), versoZero.get(), MPFR_RNDN);
  mpfr_abs(lontano.get(), lontano.get(), MPFR_RNDN);
  return mpfr_cmp(versoZero.get(), meta.get()) > 0 ||
         mpfr_cmp(lontano.get(), meta.get()) > 0;
}

// Returns the double nearest to the value that `imposta` sets: rounded
// straight to the bits a double has at its size, so once.
double arrotondaUnaVolta(const Imposta& imposta) {
  RealeMpfr vicino(kBitDelDoppio);
  imposta(vicino.get(), MPFR_RNDN);
  // Rounding up into the next power of two changes neither the bits nor
  // the double.
  const mpfr_prec_t bit =
      mpfr_regular_p(vicino.get()) != 0
          ? mpfr_get_exp(vicino.get()) - kEsponenteDellUltimoBit
          : kBitDelDoppio;
  if (bit >= kBitDelDoppio) {
    return mpfr_get_d(vicino.get(), MPFR_RNDN);
  }
  if (bit >= 1) {
    RealeMpfr subnormale(bit);
    imposta(subnormale.get(), MPFR_RNDN);
    return mpfr_get_d(subnormale.get(), MPFR_RNDN);
  }
  constexpr double kMinimo = 0x1p-1074;
  const double modulo = oltreMezzoMinimo(imposta) ? kMinimo : 0.0;
  return mpfr_signbit(vicino.get()) != 0 ? -modulo : modulo;
}

}  // namespace

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): mpfr_init2 sets it.
RealeMpfr::RealeMpfr(mpfr_prec_t bit) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-array-to-pointer-decay)
  mpfr_init2(valore_, bit);
}

RealeMpfr::~RealeMpfr() {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-array-to-pointer-decay)
  mpfr_clear(valore_);
}

void ipotenusa(mpfr_ptr risultato, mpfr_srcptr x, mpfr_srcptr y) {
  // The squares and their sum exactly, then one square root correctly
  // rounded: the same result as mpfr_hypot, for a fraction of its cost,
  // wherever the two are near enough in size for the exact sum to be
  // short.
  if (mpfr_regular_p(x) == 0 || mpfr_regular_p(y) == 0) {
    mpfr_hypot(risultato, x, y, MPFR_RNDN);
    return;
  }
  const mpfr_prec_t bit = std::max(mpfr_get_prec(x), mpfr_get_prec(y));
  const mpfr_exp_t distacco = std::abs(mpfr_get_exp(x) - mpfr_get_exp(y));
  constexpr mpfr_exp_t kDistaccoMassimo = 1024;
  if (distacco > kDistaccoMassimo) {
    mpfr_hypot(risultato, x, y, MPFR_RNDN);
    return;
  }
  RealeMpfr quadratoX(2 * bit);
  RealeMpfr quadratoY(2 * bit);
  mpfr_sqr(quadratoX.get(), x, MPFR_RNDN);
  mpfr_sqr(quadratoY.get(), y, MPFR_RNDN);
  // Both squares exactly, and their sum: as many bits as both take, their
  // exponents apart, and a carry.
  RealeMpfr somma(2 * bit + 2 * distacco + 2);
  mpfr_add(somma.get(), quadratoX.get(), quadratoY.get(), MPFR_RNDN);
  mpfr_sqrt(risultato, somma.get(), MPFR_RNDN);
}

void conRazionale(mpfr_ptr risultato, mpfr_srcptr x, const mpq_class& q,
                  bool meno) {
  // With x = m·2^k and q = n/d, x ± q is the integer m·d·2^k ± n over d,
  // both scaled by 2^−k where k < 0, and one division rounds it. MPFR's
  // functions get there by approximating in turn, which costs several
  // times as much where q is long.
  constexpr mpfr_exp_t kScalaMassima = 1 << 16;
  mpz_class m;
  const mpfr_exp_t esponente =
      mpfr_regular_p(x) != 0 ? mpfr_get_z_2exp(m.get_mpz_t(), x) : 0;
  if (mpfr_regular_p(x) == 0 || q.get_den() == 1 ||
      std::abs(esponente) > kScalaMassima) {
    if (meno) {
      mpfr_sub_q(risultato, x, q.get_mpq_t(), MPFR_RNDN);
    } else {
      mpfr_add_q(risultato, x, q.get_mpq_t(), MPFR_RNDN);
    }
    return;
  }
  mpz_class numeratore = m * q.get_den();
  mpz_class n = q.get_num();
  if (esponente >= 0) {
    numeratore <<= static_cast<mp_bitcnt_t>(esponente);
  } else {
    n <<= static_cast<mp_bitcnt_t>(-esponente);
  }
  if (meno) {
    numeratore -= n;
  } else {
    numeratore += n;
  }
  frazione(risultato, numeratore, q.get_den(), MPFR_RNDN);
  if (esponente < 0) {
    mpfr_mul_2si(risultato, risultato, esponente, MPFR_RNDN);
  }
}

void frazione(mpfr_ptr risultato, const mpz_class& n, const mpz_class& d,
              mpfr_rnd_t verso) {
  // The numerator exactly, and one division rounds it: no common factor is
  // looked for, as making the quotient a rational would, which for long
  // integers costs more than the division.
  const std::size_t bit = mpz_sizeinbase(n.get_mpz_t(), 2);
  RealeMpfr esatto(
      std::max<mpfr_prec_t>(static_cast<mpfr_prec_t>(bit), MPFR_PREC_MIN));
  mpfr_set_z(esatto.get(), n.get_mpz_t(), MPFR_RNDN);
  mpfr_div_z(risultato, esatto.get(), d.get_mpz_t(), verso);
}

double doppioDi(mpfr_srcptr valore) {
  return arrotondaUnaVolta([valore](mpfr_ptr numero, mpfr_rnd_t verso) {
    mpfr_set(numero, valore, verso);
  });
}

double doppioDi(const mpq_class& valore) {
  // A numerator and a denominator that a double holds exactly, as those of
  // a textbook's numbers are: IEEE 754 rounds their quotient once, to
  // nearest, as MPFR does, and far more cheaply. It is no subnormal, being
  // at least 2⁻⁵³ where it is not 0.
  constexpr unsigned long kInteriEsatti = 1UL << kBitDelDoppio;
  if (mpz_cmpabs_ui(valore.get_num_mpz_t(), kInteriEsatti) <= 0 &&
      mpz_cmp_ui(valore.get_den_mpz_t(), kInteriEsatti) <= 0) {
    return mpz_get_d(valore.get_num_mpz_t()) /
           mpz_get_d(valore.get_den_mpz_t());
  }
  return arrotondaUnaVolta([&valore](mpfr_ptr numero, mpfr_rnd_t verso) {
    mpfr_set_q(numero, valore.get_mpq_t(), verso);
  });
}

mpf_class comeMpf(mpfr_srcptr valore) {
  mpf_class risultato(0, static_cast<mp_bitcnt_t>(mpfr_get_prec(valore)));
  mpfr_get_f(risultato.get_mpf_t(), valore, MPFR_RNDN);
  return risultato;
}

}  // namespace esercizio
