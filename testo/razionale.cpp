#include "testo/razionale.h"

#include <cstddef>

#include "testo/numero.h"

namespace testo {

namespace {

// The base of the digits.
constexpr unsigned long kDieci = 10;

// Returns 10ⁿ.
mpz_class potenzaDiDieci(unsigned long n) {
  mpz_class potenza;
  mpz_ui_pow_ui(potenza.get_mpz_t(), kDieci, n);
  return potenza;
}

// Returns q·10ⁿ, for any sign of n.
mpq_class perPotenzaDiDieci(const mpq_class& q, long n) {
  const mpz_class potenza =
      potenzaDiDieci(static_cast<unsigned long>(n < 0 ? -n : n));
  mpq_class risultato = n < 0 ? mpq_class(q.get_num(), q.get_den() * potenza)
                              : mpq_class(q.get_num() * potenza, q.get_den());
  risultato.canonicalize();
  return risultato;
}

// Returns the e for which 10ᵉ ≤ q < 10ᵉ⁺¹, for q > 0.
long esponenteDi(const mpq_class& q) {
  // The sizes in base 10 are exact or one too many: start near and step.
  long esponente =
      static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), kDieci)) -
      static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), kDieci));
  while (cmp(perPotenzaDiDieci(q, -esponente), 1) < 0) {
    --esponente;
  }
  while (cmp(perPotenzaDiDieci(q, -esponente), kDieci) >= 0) {
    ++esponente;
  }
  return esponente;
}

// Returns the power of `primo` in `n`, and divides it out of `n`.
unsigned long togli(mpz_class& n, unsigned long primo) {
  unsigned long volte = 0;
  while (mpz_divisible_ui_p(n.get_mpz_t(), primo) != 0) {
    mpz_divexact_ui(n.get_mpz_t(), n.get_mpz_t(), primo);
    ++volte;
  }
  return volte;
}

}  // namespace

TestoDelValore testoDelRazionale(const mpq_class& valore) {
  if (sgn(valore) == 0) {
    return {"0", false};
  }
  const bool negativo = sgn(valore) < 0;
  const mpq_class modulo = abs(valore);
  const long esponente = esponenteDi(modulo);

  // The expansion ends when the denominator has no prime but 2 and 5; then
  // modulo·10ᵏ is an integer, and its digits are the expansion's.
  mpz_class resto = modulo.get_den();
  const unsigned long due = togli(resto, 2);
  const unsigned long cinque = togli(resto, 5);
  if (resto == 1) {
    const unsigned long k = due > cinque ? due : cinque;
    const mpz_class intero =
        modulo.get_num() * (potenzaDiDieci(k) / modulo.get_den());
    std::string cifre = intero.get_str();
    cifre.erase(cifre.find_last_not_of('0') + 1);
    if (cifre.size() <= static_cast<std::size_t>(kCifreDelRazionale)) {
      return {testoDelleCifre(negativo, cifre, static_cast<int>(esponente)),
              false};
    }
  }

  // modulo·10^(17 − 1 − e) lies in [10¹⁶, 10¹⁷): rounded, its digits.
  const mpq_class scalato =
      perPotenzaDiDieci(modulo, kCifreDelRazionale - 1 - esponente);
  mpz_class arrotondato =
      (2 * scalato.get_num() + scalato.get_den()) / (2 * scalato.get_den());
  long esponenteFinale = esponente;
  if (arrotondato == potenzaDiDieci(kCifreDelRazionale)) {
    // 9.99…95 rounds up into the next power of ten.
    arrotondato /= kDieci;
    ++esponenteFinale;
  }
  return {testoDelleCifre(negativo, arrotondato.get_str(),
                          static_cast<int>(esponenteFinale)),
          true};
}

}  // namespace testo
