#include "esercizio/radicale.h"

#include <array>
#include <cassert>
#include <cstddef>

#include "esercizio/aritmetica.h"
#include "mpfr_reale.h"

namespace esercizio {

namespace {

// A radicand that is shown square-free when, once the squares of the primes
// below kSenzaQuadrati are out, what is left is below this and no square.
// A machine integer, not a GMP one: a constant of GMP would be made at the
// start of every run, a plain dialogue too.
constexpr unsigned long kLiberoSotto =
    kSenzaQuadrati * kSenzaQuadrati * kSenzaQuadrati;

// The bits of a surd's first approximation to a double, and the most.
constexpr mpfr_prec_t kBitDelDoppio = 192;
constexpr mpfr_prec_t kBitMassimi = mpfr_prec_t{1} << 16;

// calcola() errs by less than 2^(4 − bit) of the value.
constexpr mpfr_exp_t kBitDellErrore = 4;

// Radicands of more bits than this are only tried as whole squares:
// dividing out small primes costs more there than a text gains.
constexpr std::size_t kBitDaSemplificare = 1024;

// Returns whether `numero` is a prime, by trial division.
constexpr bool ePrimo(unsigned long numero) {
  if (numero < 2) {
    return false;
  }
  for (unsigned long divisore = 2; divisore * divisore <= numero; ++divisore) {
    if (numero % divisore == 0) {
      return false;
    }
  }
  return true;
}

// Returns how many primes are below kSenzaQuadrati.
constexpr std::size_t quantiPrimi() {
  std::size_t quanti = 0;
  for (unsigned long numero = 2; numero < kSenzaQuadrati; ++numero) {
    if (ePrimo(numero)) {
      ++quanti;
    }
  }
  return quanti;
}

// The primes below kSenzaQuadrati, increasing; found when the program is
// compiled, so that no run spends time on them.
constexpr std::array<unsigned long, quantiPrimi()> kPrimi = [] {
  std::array<unsigned long, quantiPrimi()> elenco{};
  std::size_t trovati = 0;
  for (unsigned long numero = 2; numero < kSenzaQuadrati; ++numero) {
    if (ePrimo(numero)) {
      elenco.at(trovati++) = numero;
    }
  }
  return elenco;
}();

// A root √n written as s·√d.
struct Semplificata {
  mpz_class s{1};
  mpz_class d{1};
  // Whether d is shown to be square-free.
  bool libero = true;
};

// Returns √n = s·√d, n > 0, with the squares found in n taken out into s.
Semplificata semplifica(const mpz_class& n) {
  Semplificata radice;
  mpz_class& s = radice.s;
  if (mpz_perfect_square_p(n.get_mpz_t()) != 0) {
    s = sqrt(n);
    return radice;
  }
  if (mpz_sizeinbase(n.get_mpz_t(), 2) > kBitDaSemplificare) {
    radice.d = n;
    radice.libero = false;
    return radice;
  }
  // Each prime below kSenzaQuadrati goes out of n whole, and half of its
  // power into s: in machine integers where n fits one, as a textbook's
  // numbers do.
  mpz_class resto = n;
  if (mpz_fits_ulong_p(n.get_mpz_t()) != 0) {
    unsigned long piccolo = n.get_ui();
    unsigned long fuori = 1;
    for (const unsigned long primo : kPrimi) {
      if (primo * primo > piccolo) {
        break;
      }
      while (piccolo % (primo * primo) == 0) {
        piccolo /= primo * primo;
        fuori *= primo;
      }
      while (piccolo % primo == 0) {
        piccolo /= primo;
      }
    }
    s = fuori;
    resto = piccolo;
  } else {
    for (const unsigned long primo : kPrimi) {
      unsigned long volte = 0;
      while (mpz_divisible_ui_p(resto.get_mpz_t(), primo) != 0) {
        mpz_divexact_ui(resto.get_mpz_t(), resto.get_mpz_t(), primo);
        ++volte;
      }
      for (unsigned long meta = 0; meta < volte / 2; ++meta) {
        s *= primo;
      }
    }
  }
  // What is left has no prime below kSenzaQuadrati. A square is taken out
  // whole; below kSenzaQuadrati³ anything else is one prime or two distinct
  // ones.
  if (mpz_perfect_square_p(resto.get_mpz_t()) != 0) {
    s *= sqrt(resto);
  } else {
    radice.libero = resto < kLiberoSotto;
  }
  radice.d = n / (s * s);
  return radice;
}

// Returns p + q·√d to `bit` bits, so that p and q·√d of opposite signs do
// not cancel: then it is (p² − q²·d)/(p − q·√d), whose denominator adds
// two numbers of one sign.
void calcola(RealeMpfr& risultato, const Radicale& valore) {
  const mpfr_prec_t bit = mpfr_get_prec(risultato.get());
  if (sgn(valore.q) == 0) {
    mpfr_set_q(risultato.get(), valore.p.get_mpq_t(), MPFR_RNDN);
    return;
  }
  RealeMpfr radice(bit);
  mpfr_set_z(radice.get(), valore.d.get_mpz_t(), MPFR_RNDN);
  mpfr_sqrt(radice.get(), radice.get(), MPFR_RNDN);
  mpfr_mul_q(radice.get(), radice.get(), valore.q.get_mpq_t(), MPFR_RNDN);
  if (sgn(valore.p) * sgn(valore.q) >= 0) {
    mpfr_add_q(risultato.get(), radice.get(), valore.p.get_mpq_t(), MPFR_RNDN);
    return;
  }
  const mpq_class numeratore(valore.p * valore.p -
                             valore.q * valore.q * valore.d);
  RealeMpfr denominatore(bit);
  mpfr_neg(radice.get(), radice.get(), MPFR_RNDN);
  mpfr_add_q(denominatore.get(), radice.get(), valore.p.get_mpq_t(), MPFR_RNDN);
  mpfr_set_q(risultato.get(), numeratore.get_mpq_t(), MPFR_RNDN);
  mpfr_div(risultato.get(), risultato.get(), denominatore.get(), MPFR_RNDN);
}

}  // namespace

Radicale razionale(const mpq_class& valore) { return {valore, 0, 1, true}; }

Radicale radicale(const mpq_class& p, const mpq_class& q, const mpq_class& r) {
  assert(sgn(r) >= 0);
  if (sgn(q) == 0 || sgn(r) == 0) {
    return razionale(p);
  }
  // √(n/m) = √(n·m)/m.
  const Semplificata radice = semplifica(r.get_num() * r.get_den());
  Radicale risultato{p, q * mpq_class(radice.s, r.get_den()), radice.d,
                     radice.libero};
  risultato.q.canonicalize();
  if (risultato.d == 1) {
    return razionale(p + risultato.q);
  }
  return risultato;
}

bool eRazionale(const Radicale& valore) { return sgn(valore.q) == 0; }

Radicale affine(const mpq_class& a, const Radicale& valore,
                const mpq_class& b) {
  if (sgn(a) == 0) {
    return razionale(b);
  }
  return {a * valore.p + b, a * valore.q, valore.d, valore.libero};
}

mpf_class approssimato(const Radicale& valore, unsigned long bit) {
  RealeMpfr risultato(static_cast<mpfr_prec_t>(bit));
  calcola(risultato, valore);
  return comeMpf(risultato.get());
}

double doppio(const Radicale& valore) {
  if (eRazionale(valore)) {
    return doppio(valore.p);
  }
  // Irrational, the value is no tie between two doubles: once precise
  // enough, both ends of its error round to the same double.
  for (mpfr_prec_t bit = kBitDelDoppio;; bit *= 2) {
    RealeMpfr risultato(bit);
    calcola(risultato, valore);
    RealeMpfr sotto(bit);
    RealeMpfr sopra(bit);
    mpfr_mul_2si(sotto.get(), risultato.get(), kBitDellErrore - bit, MPFR_RNDN);
    mpfr_add(sopra.get(), risultato.get(), sotto.get(), MPFR_RNDN);
    mpfr_sub(sotto.get(), risultato.get(), sotto.get(), MPFR_RNDN);
    const double primo = doppioDi(sotto.get());
    if (primo == doppioDi(sopra.get()) || bit >= kBitMassimi) {
      return doppioDi(risultato.get());
    }
  }
}

double doppio(const mpq_class& valore) { return doppioDi(valore); }

}  // namespace esercizio
