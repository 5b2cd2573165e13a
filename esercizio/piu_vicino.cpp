#include "esercizio/piu_vicino.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <optional>

#include "esercizio/aritmetica.h"
#include "esercizio/calcola.h"
#include "mpfr_reale.h"

namespace esercizio {

namespace {

// The first precision tried, and the last: each is twice the one before,
// until two in a row agree on every result.
constexpr mpfr_prec_t kBitIniziali = 128;
constexpr mpfr_prec_t kBitMassimi = mpfr_prec_t{1} << 15;

// Two precisions agree when their results differ by less than this many
// bits' part of them: more than a double and any text need.
constexpr mpfr_exp_t kBitConcordi = 80;

// About the vertex V, a point of the parabola is V + (u, a·u²), and P is
// V + (X, Y). The squared distance (u − X)² + (a·u² − Y)² is least where
// its derivative is 0: 2a²·u³ + (1 − 2a·Y)·u − X = 0.
struct Cubica {
  mpq_class xv;  // the vertex
  mpq_class yv;
  mpq_class a;
  mpq_class grandeX;  // X and Y, P about the vertex
  mpq_class grandeY;
};

// The cubic in w = |u| on P's side of the axis, A·w³ + p·w − Q with
// A = 2a², p = 1 − 2a·Y and Q = |X|: made once, not at each precision,
// since the rationals of a large P are long.
struct CubicaInW {
  mpq_class grandeA;
  mpq_class p;
  mpq_class grandeQ;
  // The same cubic times the product of the three denominators, which is
  // positive: its sign at a rational then takes products of integers
  // alone, which look for no common factor as those of rationals do.
  mpz_class interoA;
  mpz_class interoP;
  mpz_class interoQ;
};

// Returns the cubic A·w³ + p·w − Q, A > 0, in both its forms.
CubicaInW cubicaInW(const mpq_class& grandeA, const mpq_class& p,
                    const mpq_class& grandeQ) {
  const mpz_class& denA = grandeA.get_den();
  const mpz_class& denP = p.get_den();
  const mpz_class& denQ = grandeQ.get_den();
  return {grandeA,
          p,
          grandeQ,
          grandeA.get_num() * denP * denQ,
          p.get_num() * denA * denQ,
          grandeQ.get_num() * denA * denP};
}

// Returns the sign of the cubic at w = n/d, d > 0, as that of its integer
// form times d³: A′·n³ + p′·n·d² − Q′·d³.
int segnoDellaCubica(const CubicaInW& cubica, const mpq_class& w) {
  const mpz_class& n = w.get_num();
  const mpz_class& d = w.get_den();
  const mpz_class quadrato = d * d;
  const mpz_class valore = cubica.interoA * n * n * n +
                           cubica.interoP * n * quadrato -
                           cubica.interoQ * quadrato * d;
  return sgn(valore);
}

// The nearest point and its distance to one precision.
struct Approssimazione {
  mpfr_prec_t bit;
  mpf_class x;
  mpf_class y;
  mpf_class distanza;
  double doppioX;
  double doppioY;
  double doppioDistanza;
  // True when no result has lost to cancellation the digits it needs.
  bool preciso;
};

// Returns the bits of `risultato`, found at `bit` bits from terms whose
// largest magnitude is about 2^esponente, that cancellation has left.
mpfr_exp_t bitRimasti(mpfr_srcptr risultato, mpfr_exp_t esponente,
                      mpfr_prec_t bit) {
  if (mpfr_zero_p(risultato) != 0) {
    return 0;
  }
  return bit - (esponente - mpfr_get_exp(risultato));
}

// Returns the exponent of the largest of `valori` that is not 0.
mpfr_exp_t esponenteMassimo(std::initializer_list<mpfr_srcptr> valori) {
  mpfr_exp_t massimo = mpfr_get_emin();
  for (mpfr_srcptr valore : valori) {
    if (mpfr_zero_p(valore) == 0) {
      massimo = std::max(massimo, mpfr_get_exp(valore));
    }
  }
  return massimo;
}

// Returns true if and only if `uno` and `altro` agree to kBitConcordi bits.
bool concordi(mpfr_srcptr uno, const mpf_class& altro) {
  const mpfr_prec_t bit = mpfr_get_prec(uno);
  RealeMpfr differenza(bit);
  mpfr_set_f(differenza.get(), altro.get_mpf_t(), MPFR_RNDN);
  if (mpfr_zero_p(uno) != 0 || mpfr_zero_p(differenza.get()) != 0) {
    return mpfr_equal_p(uno, differenza.get()) != 0;
  }
  mpfr_sub(differenza.get(), differenza.get(), uno, MPFR_RNDN);
  return mpfr_zero_p(differenza.get()) != 0 ||
         mpfr_get_exp(differenza.get()) + kBitConcordi <= mpfr_get_exp(uno);
}

// The terms of a step of Newton's method, to one precision: made once for
// all the steps, not for each.
struct TerminiDelPasso {
  RealeMpfr termine;
  RealeMpfr valore;
  RealeMpfr derivata;
};

// Writes into `passo` the step k(w)/k′(w) of Newton's method for
// k(w) = (A·w² + p)·w − Q, and returns true, when it goes down: where
// k′(w) > 0 and k(w) > 0.
bool passoDiNewton(const RealeMpfr& w, const RealeMpfr& grandeA,
                   const RealeMpfr& p, const RealeMpfr& grandeQ,
                   TerminiDelPasso& termini, RealeMpfr& passo) {
  RealeMpfr& termine = termini.termine;
  RealeMpfr& valore = termini.valore;
  RealeMpfr& derivata = termini.derivata;
  mpfr_sqr(termine.get(), w.get(), MPFR_RNDN);
  mpfr_mul(termine.get(), termine.get(), grandeA.get(), MPFR_RNDN);
  mpfr_add(valore.get(), termine.get(), p.get(), MPFR_RNDN);
  mpfr_mul(valore.get(), valore.get(), w.get(), MPFR_RNDN);
  mpfr_sub(valore.get(), valore.get(), grandeQ.get(), MPFR_RNDN);
  // k′(w) = 3A·w² + p.
  mpfr_mul_ui(derivata.get(), termine.get(), 3, MPFR_RNDN);
  mpfr_add(derivata.get(), derivata.get(), p.get(), MPFR_RNDN);
  mpfr_div(passo.get(), valore.get(), derivata.get(), MPFR_RNDN);
  return mpfr_sgn(derivata.get()) > 0 && mpfr_sgn(passo.get()) > 0;
}

// Takes `w`, above the positive root of A·w³ + p·w − Q, down to it by
// Newton's method, to the precision of `w`.
void scendi(RealeMpfr& w, const CubicaInW& cubica) {
  const mpfr_prec_t bit = mpfr_get_prec(w.get());
  // A step no smaller than the one before is rounding: the root is found.
  RealeMpfr passo(bit);
  RealeMpfr passoPrima(bit);
  mpfr_set_inf(passoPrima.get(), 1);
  // The coefficients rounded once to this precision, so that no step
  // divides their numerators and denominators again.
  RealeMpfr realeA(bit);
  RealeMpfr realeP(bit);
  RealeMpfr realeQ(bit);
  mpfr_set_q(realeA.get(), cubica.grandeA.get_mpq_t(), MPFR_RNDN);
  mpfr_set_q(realeP.get(), cubica.p.get_mpq_t(), MPFR_RNDN);
  mpfr_set_q(realeQ.get(), cubica.grandeQ.get_mpq_t(), MPFR_RNDN);
  TerminiDelPasso termini{RealeMpfr(bit), RealeMpfr(bit), RealeMpfr(bit)};
  const int kPassiMassimi = static_cast<int>(4 * bit);
  for (int i = 0; i < kPassiMassimi; ++i) {
    if (!passoDiNewton(w, realeA, realeP, realeQ, termini, passo) ||
        mpfr_cmp(passo.get(), passoPrima.get()) >= 0) {
      break;
    }
    mpfr_sub(w.get(), w.get(), passo.get(), MPFR_RNDN);
    // The step is made afresh by the next one: kept, not copied.
    mpfr_swap(passoPrima.get(), passo.get());
  }
}

// Sets `valore`, positive, to 2^⌈e/3⌉, e its exponent: since valore < 2^e,
// a bound above its cube root within a factor of 2, which costs a fraction
// of the root itself, and a start from which Newton's method takes only a
// few steps more.
void potenzaSopraLaRadiceCubica(mpfr_ptr valore) {
  assert(mpfr_sgn(valore) > 0);
  const mpfr_exp_t esponente = mpfr_get_exp(valore);
  const mpfr_exp_t terzo =
      esponente >= 0 ? (esponente + 2) / 3 : -(-esponente / 3);
  mpfr_set_ui_2exp(valore, 1, terzo, MPFR_RNDU);
}

// Returns the positive root of A·w³ + p·w − Q, A > 0 and Q > 0, to `bit`
// bits. The cubic is convex for w > 0 and negative at 0, so it has one
// positive root, and Newton's method from above it goes down to it without
// passing it.
void radicePositiva(RealeMpfr& w, const CubicaInW& cubica,
                    const mpq_class& vicina, mpfr_prec_t bitDellaVicina) {
  const mpfr_prec_t bit = mpfr_get_prec(w.get());
  RealeMpfr termine(bit);
  RealeMpfr altro(bit);
  // Just above `vicina`, the root found to fewer bits, when the cubic says
  // that it is above: from there a few steps reach this precision.
  if (sgn(vicina) > 0) {
    const mpq_class sopra(
        vicina + vicina / (mpz_class(1)
                           << static_cast<mp_bitcnt_t>(bitDellaVicina / 2)));
    if (segnoDellaCubica(cubica, sopra) > 0) {
      mpfr_set_q(w.get(), sopra.get_mpq_t(), MPFR_RNDU);
      scendi(w, cubica);
      return;
    }
  }
  // Above the root: ∛(Q/A) when p ≥ 0, and no more than Q/p either; when
  // p < 0, the root is beyond √(−p/A) by at most ∛(Q/A) and Q/(−2p). The
  // cube root is taken as a power of two above it. Each quotient is of the
  // numerators and denominators, A and p > 0 or −p > 0 in the denominator.
  const mpq_class& grandeA = cubica.grandeA;
  const mpq_class& p = cubica.p;
  const mpq_class& grandeQ = cubica.grandeQ;
  const mpz_class& numA = grandeA.get_num();
  const mpz_class& denA = grandeA.get_den();
  const mpz_class& numP = p.get_num();
  const mpz_class& denP = p.get_den();
  const mpz_class& numQ = grandeQ.get_num();
  const mpz_class& denQ = grandeQ.get_den();
  frazione(termine.get(), numQ * denA, denQ * numA, MPFR_RNDU);
  potenzaSopraLaRadiceCubica(termine.get());
  if (sgn(p) > 0) {
    frazione(altro.get(), numQ * denP, denQ * numP, MPFR_RNDU);
    mpfr_min(w.get(), termine.get(), altro.get(), MPFR_RNDU);
  } else if (sgn(p) == 0) {
    mpfr_set(w.get(), termine.get(), MPFR_RNDU);
  } else {
    frazione(altro.get(), numQ * denP, -2 * denQ * numP, MPFR_RNDU);
    mpfr_min(termine.get(), termine.get(), altro.get(), MPFR_RNDU);
    frazione(altro.get(), -numP * denA, denP * numA, MPFR_RNDU);
    mpfr_sqrt(altro.get(), altro.get(), MPFR_RNDU);
    mpfr_add(w.get(), altro.get(), termine.get(), MPFR_RNDU);
  }
  scendi(w, cubica);
}

// Returns the nearest point and its distance for u = σ·w, w the positive
// root of the cubic, to the bits of `w`.
Approssimazione approssima(const Cubica& cubica, const RealeMpfr& w) {
  const mpfr_prec_t bit = mpfr_get_prec(w.get());
  const int sigma = sgn(cubica.grandeX);
  RealeMpfr u(bit);
  mpfr_mul_si(u.get(), w.get(), sigma, MPFR_RNDN);
  RealeMpfr x(bit);
  conRazionale(x.get(), u.get(), cubica.xv, false);
  // a·u², about the vertex and about P.
  RealeMpfr alto(bit);
  mpfr_sqr(alto.get(), u.get(), MPFR_RNDN);
  mpfr_mul_q(alto.get(), alto.get(), cubica.a.get_mpq_t(), MPFR_RNDN);
  RealeMpfr y(bit);
  conRazionale(y.get(), alto.get(), cubica.yv, false);
  RealeMpfr versoY(bit);
  conRazionale(versoY.get(), alto.get(), cubica.grandeY, true);
  RealeMpfr versoX(bit);
  conRazionale(versoX.get(), u.get(), cubica.grandeX, true);
  RealeMpfr distanza(bit);
  ipotenusa(distanza.get(), versoX.get(), versoY.get());
  // Each result is a sum of terms that can cancel: of the vertex and u for
  // x, and of P and the point found for the distance.
  RealeMpfr vertice(bit);
  mpfr_set_q(vertice.get(), cubica.xv.get_mpq_t(), MPFR_RNDN);
  RealeMpfr grandeX(bit);
  mpfr_set_q(grandeX.get(), cubica.grandeX.get_mpq_t(), MPFR_RNDN);
  RealeMpfr grandeY(bit);
  mpfr_set_q(grandeY.get(), cubica.grandeY.get_mpq_t(), MPFR_RNDN);
  RealeMpfr altezza(bit);
  mpfr_set_q(altezza.get(), cubica.yv.get_mpq_t(), MPFR_RNDN);
  const auto bastano = [&](mpfr_srcptr valore,
                           std::initializer_list<mpfr_srcptr> termini) {
    return bitRimasti(valore, esponenteMassimo(termini), bit) >= kBitConcordi;
  };
  const bool preciso = bastano(x.get(), {vertice.get(), u.get()}) &&
                       bastano(y.get(), {altezza.get(), alto.get()}) &&
                       bastano(distanza.get(), {u.get(), grandeX.get(),
                                                alto.get(), grandeY.get()});
  Approssimazione risultato{bit,
                            comeMpf(x.get()),
                            comeMpf(y.get()),
                            comeMpf(distanza.get()),
                            doppioDi(x.get()),
                            doppioDi(y.get()),
                            doppioDi(distanza.get()),
                            preciso};
  return risultato;
}

// Returns true if and only if `prima` and `dopo` agree on every result.
bool stabile(const Approssimazione& prima, const Approssimazione& dopo) {
  const auto uguali = [&](const mpf_class& uno, const mpf_class& altro) {
    RealeMpfr valore(dopo.bit);
    mpfr_set_f(valore.get(), altro.get_mpf_t(), MPFR_RNDN);
    return concordi(valore.get(), uno);
  };
  return uguali(prima.x, dopo.x) && uguali(prima.y, dopo.y) &&
         uguali(prima.distanza, dopo.distanza);
}

// Returns the root w when it is rational. By the rational root theorem its
// denominator divides the leading coefficient of the cubic cleared of
// denominators; and once `approssimata` is close enough, w is one of its
// convergents.
std::optional<mpq_class> radiceRazionale(const CubicaInW& cubica,
                                         const mpq_class& approssimata) {
  const mpq_class& grandeA = cubica.grandeA;
  mpz_class comune;
  mpz_lcm(comune.get_mpz_t(), grandeA.get_den_mpz_t(),
          cubica.p.get_den_mpz_t());
  mpz_lcm(comune.get_mpz_t(), comune.get_mpz_t(),
          cubica.grandeQ.get_den_mpz_t());
  const mpz_class primo =
      abs(mpz_class(grandeA.get_num() * (comune / grandeA.get_den())));
  // A denominator of more bits than this is not looked for: the convergents
  // would cost more than any text gains.
  constexpr std::size_t kBitDelDenominatore = 256;
  if (mpz_sizeinbase(primo.get_mpz_t(), 2) > kBitDelDenominatore) {
    return std::nullopt;
  }
  // The convergents h/k of the continued fraction of the approximation.
  mpz_class altoPrima = 0;
  mpz_class alto = 1;
  mpz_class bassoPrima = 1;
  mpz_class basso = 0;
  mpz_class numeratore = approssimata.get_num();
  mpz_class denominatore = approssimata.get_den();
  while (denominatore != 0) {
    const mpz_class quoto = numeratore / denominatore;
    const mpz_class altoNuovo = quoto * alto + altoPrima;
    const mpz_class bassoNuovo = quoto * basso + bassoPrima;
    if (bassoNuovo > primo) {
      break;
    }
    // A root h/k, in lowest terms as every convergent is, has h dividing
    // the constant term of the cubic's integer form too: a division that
    // costs less than the cubic's value.
    if (sgn(altoNuovo) > 0 &&
        mpz_divisible_p(primo.get_mpz_t(), bassoNuovo.get_mpz_t()) != 0 &&
        mpz_divisible_p(cubica.interoQ.get_mpz_t(), altoNuovo.get_mpz_t()) !=
            0) {
      mpq_class w(altoNuovo, bassoNuovo);
      w.canonicalize();
      if (segnoDellaCubica(cubica, w) == 0) {
        return w;
      }
    }
    altoPrima = alto;
    alto = altoNuovo;
    bassoPrima = basso;
    basso = bassoNuovo;
    const mpz_class resto = numeratore - quoto * denominatore;
    numeratore = denominatore;
    denominatore = resto;
  }
  return std::nullopt;
}

// Returns the nearest point V + (u, a·u²) and its distance, u rational.
PiuVicini esattiDaU(const Cubica& cubica, const mpq_class& u) {
  const mpq_class alto = cubica.a * u * u;
  const mpq_class versoX = u - cubica.grandeX;
  const mpq_class versoY = alto - cubica.grandeY;
  return {{{realeEsatto(razionale(cubica.xv + u)),
            realeEsatto(razionale(cubica.yv + alto))}},
          realeEsatto(radicale(0, 1, versoX * versoX + versoY * versoY))};
}

}  // namespace

PiuVicini piuViciniDellaParabola(const mpq_class& x, const mpq_class& y,
                                 const mpq_class& a, const mpq_class& b,
                                 const mpq_class& c) {
  assert(sgn(a) != 0);
  const PuntoRazionale vertice = verticeDellaParabola(a, b, c);
  const mpq_class& xv = vertice.x;
  const mpq_class& yv = vertice.y;
  const Cubica cubica{xv, yv, a, x - xv, y - yv};
  const mpq_class& grandeX = cubica.grandeX;
  const mpq_class& grandeY = cubica.grandeY;
  if (sgn(mpq_class(grandeY - a * grandeX * grandeX)) == 0) {
    // P is on the parabola.
    return esattiDaU(cubica, grandeX);
  }
  if (sgn(grandeX) == 0) {
    // On the axis: the vertex, or beyond the centre of curvature of the
    // vertex, where 2a·Y > 1, the two points u = ±√((2a·Y − 1)/(2a²)).
    const mpq_class sotto = (2 * a * grandeY - 1) / (2 * a * a);
    if (sgn(sotto) <= 0) {
      return esattiDaU(cubica, 0);
    }
    const mpq_class alto = a * sotto;
    const Reale ordinata = realeEsatto(razionale(yv + alto));
    const mpq_class versoY = alto - grandeY;
    return {{{realeEsatto(radicale(xv, -1, sotto)), ordinata},
             {realeEsatto(radicale(xv, 1, sotto)), ordinata}},
            realeEsatto(radicale(0, 1, sotto + versoY * versoY))};
  }
  // Off the axis, the nearest point is on P's side of it, where the cubic
  // has one root.
  const CubicaInW inW = cubicaInW(2 * a * a, 1 - 2 * a * grandeY, abs(grandeX));
  std::optional<Approssimazione> prima;
  // The root found to fewer bits, as the binary number found, and how many.
  mpq_class vicina = 0;
  mpfr_prec_t bitDellaVicina = 0;
  for (mpfr_prec_t bit = kBitIniziali;; bit *= 2) {
    // The root first: where it is rational, nothing else is approximated.
    RealeMpfr w(bit);
    radicePositiva(w, inW, vicina, bitDellaVicina);
    mpq_class radice;
    mpfr_get_q(radice.get_mpq_t(), w.get());
    if (const std::optional<mpq_class> razionale =
            radiceRazionale(inW, radice)) {
      return esattiDaU(cubica, sgn(grandeX) * *razionale);
    }
    Approssimazione ora = approssima(cubica, w);
    if (bit >= kBitMassimi || (ora.preciso && prima && stabile(*prima, ora))) {
      return {{{Reale{std::nullopt, ora.x, ora.doppioX},
                Reale{std::nullopt, ora.y, ora.doppioY}}},
              Reale{std::nullopt, ora.distanza, ora.doppioDistanza}};
    }
    prima = std::move(ora);
    vicina = std::move(radice);
    bitDellaVicina = bit;
  }
}

}  // namespace esercizio
