#include "esercizio/mpfr_reale.h"

namespace esercizio {

RealeMpfr::RealeMpfr(mpfr_prec_t bit) { mpfr_init2(valore_, bit); }

RealeMpfr::~RealeMpfr() { mpfr_clear(valore_); }

double doppioDi(mpfr_srcptr valore) {
  // A double's least subnormal is 2⁻¹⁰⁷⁴; below 2⁻¹⁰²² it has fewer than 53
  // bits, so the value is rounded to those it has, and converting it is
  // then exact.
  constexpr mpfr_exp_t kMinimoNormale = -1021;
  constexpr mpfr_exp_t kSottoIlMinimo = -1074;
  if (mpfr_regular_p(valore) == 0 || mpfr_get_exp(valore) >= kMinimoNormale) {
    return mpfr_get_d(valore, MPFR_RNDN);
  }
  const mpfr_exp_t esponente = mpfr_get_exp(valore);
  const mpfr_prec_t bit = esponente - kSottoIlMinimo;
  RealeMpfr arrotondato(bit >= 1 ? bit : 1);
  if (bit >= 1) {
    mpfr_set(arrotondato.get(), valore, MPFR_RNDN);
    return mpfr_get_d(arrotondato.get(), MPFR_RNDN);
  }
  // Below 2⁻¹⁰⁷⁴: the least subnormal when above half of it, else 0.
  RealeMpfr meta(2);
  mpfr_set_ui_2exp(meta.get(), 1, kSottoIlMinimo - 1, MPFR_RNDN);
  RealeMpfr modulo(mpfr_get_prec(valore));
  mpfr_abs(modulo.get(), valore, MPFR_RNDN);
  constexpr double minimo = 0x1p-1074;
  const double risultato =
      mpfr_cmp(modulo.get(), meta.get()) > 0 ? minimo : 0.0;
  return mpfr_signbit(valore) != 0 ? -risultato : risultato;
}

mpf_class comeMpf(mpfr_srcptr valore) {
  mpf_class risultato(0, static_cast<mp_bitcnt_t>(mpfr_get_prec(valore)));
  mpfr_get_f(risultato.get_mpf_t(), valore, MPFR_RNDN);
  return risultato;
}

}  // namespace esercizio
