#include "esercizio/numero.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <string>

namespace esercizio {

namespace {

// Returns whether `carattere` is a decimal digit, in any locale.
bool cifra(char carattere) { return carattere >= '0' && carattere <= '9'; }

// The exponent is read no further than this in size: it is either far
// beyond the limit or its digits are.
constexpr long kEsponenteSaturo = 1'000'000'000;

// Returns 10ⁿ, n ≥ 0.
mpz_class potenzaDiDieci(unsigned long n) {
  mpz_class potenza;
  mpz_ui_pow_ui(potenza.get_mpz_t(), 10, n);
  return potenza;
}

}  // namespace

ValoreDigitato valoreDigitato(std::string_view testo, double letto) {
  assert(std::isfinite(letto));
  const ValoreDigitato doppio{mpq_class(letto), true};
  std::size_t i = 0;
  const bool negativo = i < testo.size() && testo[i] == '-';
  if (i < testo.size() && (testo[i] == '-' || testo[i] == '+')) {
    ++i;
  }
  // The mantissa's digits are counted, not kept, since they can be a
  // million: k-th digit, the point after `intere` of them, the first and
  // the last that are not 0.
  const std::size_t inizio = i;
  long contate = 0;
  long intere = -1;
  long prima = -1;
  long ultima = -1;
  for (; i < testo.size(); ++i) {
    if (cifra(testo[i])) {
      if (testo[i] != '0') {
        prima = prima < 0 ? contate : prima;
        ultima = contate;
      }
      ++contate;
    } else if (testo[i] == '.' && intere < 0) {
      intere = contate;
    } else {
      break;
    }
  }
  if (contate == 0) {
    return doppio;
  }
  if (intere < 0) {
    intere = contate;
  }
  long scritto = 0;
  if (i < testo.size() && (testo[i] == 'e' || testo[i] == 'E')) {
    ++i;
    const bool esponenteNegativo = i < testo.size() && testo[i] == '-';
    if (i < testo.size() && (testo[i] == '-' || testo[i] == '+')) {
      ++i;
    }
    if (i == testo.size()) {
      return doppio;
    }
    for (; i < testo.size() && cifra(testo[i]); ++i) {
      if (scritto < kEsponenteSaturo) {
        scritto = scritto * 10 + (testo[i] - '0');
      }
    }
    scritto = esponenteNegativo ? -scritto : scritto;
  }
  if (i != testo.size()) {
    return doppio;
  }
  if (prima < 0) {
    return {mpq_class(0), false};
  }
  // The value is the integer of the digits from `prima` to `ultima`, times
  // 10^(intere − 1 − ultima + scritto); its first digit is worth
  // 10^grandezza.
  const long grandezza = intere - 1 - prima + scritto;
  if (ultima - prima + 1 > kCifreMassime || grandezza > kEsponenteMassimo ||
      grandezza < -kEsponenteMassimo) {
    return doppio;
  }
  std::string cifre;
  for (std::size_t k = inizio;
       cifre.size() < static_cast<std::size_t>(ultima - prima + 1); ++k) {
    const long posizione = static_cast<long>(k - inizio) -
                           (intere < static_cast<long>(k - inizio) ? 1 : 0);
    if (cifra(testo[k]) && posizione >= prima) {
      cifre += testo[k];
    }
  }
  const long esponente = intere - 1 - ultima + scritto;
  const mpz_class intero(cifre, 10);
  const mpz_class potenza =
      potenzaDiDieci(static_cast<unsigned long>(std::labs(esponente)));
  mpq_class valore = esponente < 0 ? mpq_class(intero, potenza)
                                   : mpq_class(intero * potenza, 1);
  valore.canonicalize();
  return {negativo ? mpq_class(-valore) : valore, false};
}

}  // namespace esercizio
