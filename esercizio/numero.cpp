#include "esercizio/numero.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "curves/tolleranza.h"
#include "esercizio/esatti.h"
#include "esercizio/tolleranza.h"

namespace esercizio {

namespace {

// The base of the digits.
constexpr unsigned long kDieci = 10;

// The exponent is read no further than this in size: it is either far
// beyond the limit or its digits are.
constexpr long kEsponenteSaturo = 1'000'000'000;

// Returns whether `carattere` is a decimal digit, in any locale.
bool cifra(char carattere) { return carattere >= '0' && carattere <= '9'; }

// The digits of a mantissa, counted rather than kept, since they can be a
// million: how many, how many before the point, and the places of the first
// and the last that are not 0 (−1 when all are).
struct Mantissa {
  long contate = 0;
  long intere = 0;
  long prima = -1;
  long ultima = -1;
};

// Reads the mantissa of `testo` from `posizione`, and moves it past.
Mantissa leggiMantissa(std::string_view testo, std::size_t& posizione) {
  Mantissa mantissa;
  bool punto = false;
  for (; posizione < testo.size(); ++posizione) {
    const char carattere = testo[posizione];
    if (cifra(carattere)) {
      if (carattere != '0') {
        mantissa.prima = mantissa.prima < 0 ? mantissa.contate : mantissa.prima;
        mantissa.ultima = mantissa.contate;
      }
      ++mantissa.contate;
    } else if (carattere == '.' && !punto) {
      punto = true;
      mantissa.intere = mantissa.contate;
    } else {
      break;
    }
  }
  if (!punto) {
    mantissa.intere = mantissa.contate;
  }
  return mantissa;
}

// Reads the exponent of `testo` from `posizione`, "e-5" or none, and moves
// it past; nothing when "e" has no digits.
std::optional<long> leggiEsponente(std::string_view testo,
                                   std::size_t& posizione) {
  if (posizione == testo.size() ||
      (testo[posizione] != 'e' && testo[posizione] != 'E')) {
    return 0;
  }
  ++posizione;
  const bool negativo = posizione < testo.size() && testo[posizione] == '-';
  if (posizione < testo.size() &&
      (testo[posizione] == '-' || testo[posizione] == '+')) {
    ++posizione;
  }
  const std::size_t inizio = posizione;
  long scritto = 0;
  for (; posizione < testo.size() && cifra(testo[posizione]); ++posizione) {
    if (scritto < kEsponenteSaturo) {
      scritto = scritto * static_cast<long>(kDieci) + (testo[posizione] - '0');
    }
  }
  if (posizione == inizio) {
    return std::nullopt;
  }
  return negativo ? -scritto : scritto;
}

// Returns the significant digits of the mantissa at `inizio` of `testo`,
// from its first not 0 to its last.
std::string significative(std::string_view testo, std::size_t inizio,
                          const Mantissa& mantissa) {
  std::string cifre;
  long indice = 0;
  for (std::size_t posizione = inizio; indice <= mantissa.ultima; ++posizione) {
    if (cifra(testo[posizione])) {
      if (indice >= mantissa.prima) {
        cifre += testo[posizione];
      }
      ++indice;
    }
  }
  return cifre;
}

// Returns the integer of the significant digits of the mantissa at `inizio`
// of `testo`: in a machine word where they fit one, as a textbook's numbers
// do, without spelling them out and reading them back.
mpz_class interoDelleCifre(std::string_view testo, std::size_t inizio,
                           const Mantissa& mantissa) {
  if (mantissa.ultima - mantissa.prima + 1 >
      std::numeric_limits<unsigned long>::digits10) {
    return mpz_class(significative(testo, inizio, mantissa),
                     static_cast<int>(kDieci));
  }
  unsigned long intero = 0;
  long indice = 0;
  for (std::size_t posizione = inizio; indice <= mantissa.ultima; ++posizione) {
    if (cifra(testo[posizione])) {
      if (indice >= mantissa.prima) {
        intero = intero * kDieci +
                 static_cast<unsigned long>(testo[posizione] - '0');
      }
      ++indice;
    }
  }
  return intero;
}

// Returns ±intero·10^esponente, made in place: each rational that GMP
// copies or moves costs an allocation.
mpq_class conEsponente(bool negativo, mpz_class intero, long esponente) {
  mpq_class valore;
  valore.get_num() = std::move(intero);
  const auto potenza = static_cast<unsigned long>(std::labs(esponente));
  if (esponente < 0) {
    mpz_ui_pow_ui(valore.get_den_mpz_t(), kDieci, potenza);
    valore.canonicalize();
  } else if (esponente > 0) {
    valore.get_num() *= potenzaDiDieci(potenza);
  }
  if (negativo) {
    mpq_neg(valore.get_mpq_t(), valore.get_mpq_t());
  }
  return valore;
}

}  // namespace

ValoreDigitato valoreDigitato(std::string_view testo, double letto) {
  assert(std::isfinite(letto));
  std::size_t posizione = 0;
  const bool negativo = !testo.empty() && testo.front() == '-';
  if (!testo.empty() && (testo.front() == '-' || testo.front() == '+')) {
    ++posizione;
  }
  const std::size_t inizio = posizione;
  const Mantissa mantissa = leggiMantissa(testo, posizione);
  const std::optional<long> scritto = leggiEsponente(testo, posizione);
  if (mantissa.contate == 0 || !scritto || posizione != testo.size()) {
    return {mpq_class(letto), true};
  }
  if (mantissa.prima < 0) {
    return {mpq_class(0), false};
  }
  // The value is the integer of the digits from `prima` to `ultima`, times
  // 10^(intere − 1 − ultima + scritto); its first digit is worth
  // 10^grandezza.
  const long grandezza = mantissa.intere - 1 - mantissa.prima + *scritto;
  if (mantissa.ultima - mantissa.prima + 1 > kCifreMassime ||
      grandezza > kEsponenteMassimo || grandezza < -kEsponenteMassimo) {
    return {mpq_class(letto), true};
  }
  return {conEsponente(negativo, interoDelleCifre(testo, inizio, mantissa),
                       mantissa.intere - 1 - mantissa.ultima + *scritto),
          false};
}

mpz_class potenzaDiDieci(unsigned long n) {
  mpz_class potenza;
  mpz_ui_pow_ui(potenza.get_mpz_t(), kDieci, n);
  return potenza;
}

const mpq_class& tolleranzaEsatta() {
  // Its shortest decimal, read as a typed number is.
  static const mpq_class kEsatta = [] {
    constexpr std::size_t kSpazio = 32;
    std::array<char, kSpazio> testo{};
    const std::to_chars_result scritto =
        std::to_chars(testo.data(), testo.data() + testo.size(), kTolleranza);
    return valoreDigitato(
               std::string_view(testo.data(), static_cast<std::size_t>(
                                                  scritto.ptr - testo.data())),
               kTolleranza)
        .esatto;
  }();
  return kEsatta;
}

}  // namespace esercizio
