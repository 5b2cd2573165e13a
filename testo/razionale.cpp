#include "testo/razionale.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <optional>

#include "esercizio/numero.h"
#include "testo/caratteri.h"
#include "testo/meno.h"
#include "testo/numero.h"

namespace testo {

namespace {

// The base of the digits.
constexpr unsigned long kDieci = 10;

// The numerator and the denominator of q·10ⁿ, for any sign of n, not
// reduced: reducing would cost a greatest common divisor of large numbers,
// and nothing here needs it.
struct Frazione {
  mpz_class numeratore;
  mpz_class denominatore;
};
Frazione perPotenzaDiDieci(const mpq_class& q, long n) {
  const mpz_class potenza =
      esercizio::potenzaDiDieci(static_cast<unsigned long>(n < 0 ? -n : n));
  if (n < 0) {
    return {q.get_num(), q.get_den() * potenza};
  }
  return {q.get_num() * potenza, q.get_den()};
}

// Returns the e for which 10ᵉ ≤ q < 10ᵉ⁺¹, for q > 0.
long esponenteDi(const mpq_class& q) {
  // The sizes in base 10 are exact or one too many: start near and step.
  long esponente =
      static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), kDieci)) -
      static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), kDieci));
  // Returns whether q·10^−potenza ≥ 1.
  const auto almeno = [&](long potenza) {
    const Frazione scalato = perPotenzaDiDieci(q, -potenza);
    return scalato.numeratore >= scalato.denominatore;
  };
  while (!almeno(esponente)) {
    --esponente;
  }
  while (almeno(esponente + 1)) {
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

// Returns the significant digits of `modulo` > 0, trailing zeros left
// out, when its decimal expansion ends: when its denominator has no prime
// but 2 and 5, and modulo·10ᵏ is an integer.
std::optional<std::string> cifreFinite(const mpq_class& modulo) {
  mpz_class resto = modulo.get_den();
  const unsigned long due = togli(resto, 2);
  const unsigned long cinque = togli(resto, 5);
  if (resto != 1) {
    return std::nullopt;
  }
  const unsigned long k = due > cinque ? due : cinque;
  const mpz_class intero =
      modulo.get_num() * (esercizio::potenzaDiDieci(k) / modulo.get_den());
  std::string cifre = intero.get_str();
  cifre.erase(cifre.find_last_not_of('0') + 1);
  return cifre;
}

// Returns `valore` ≠ 0 rounded to `cifre` significant digits, half away
// from zero.
TestoDelValore arrotondato(const mpq_class& valore, int cifre) {
  const mpq_class modulo = abs(valore);
  const long esponente = esponenteDi(modulo);
  // modulo·10^(cifre − 1 − e) lies in [10^(cifre − 1), 10^cifre).
  const Frazione scalato = perPotenzaDiDieci(modulo, cifre - 1 - esponente);
  mpz_class intero = (2 * scalato.numeratore + scalato.denominatore) /
                     (2 * scalato.denominatore);
  long esponenteFinale = esponente;
  if (intero == esercizio::potenzaDiDieci(static_cast<unsigned long>(cifre))) {
    // 9.99…95 rounds up into the next power of ten.
    intero /= kDieci;
    ++esponenteFinale;
  }
  TestoDelValore scritto = testoDelleCifre(sgn(valore) < 0, intero.get_str(),
                                           static_cast<int>(esponenteFinale));
  scritto.arrotondato = true;
  return scritto;
}

// Returns `valore` exactly when its decimal expansion ends within `cifre`
// significant digits.
std::optional<TestoDelValore> decimale(const mpq_class& valore, int cifre) {
  if (sgn(valore) == 0) {
    return TestoDelValore{"0", false, 0, Forma::kIntero};
  }
  const mpq_class modulo = abs(valore);
  const std::optional<std::string> finite = cifreFinite(modulo);
  if (!finite || finite->size() > static_cast<std::size_t>(cifre)) {
    return std::nullopt;
  }
  return testoDelleCifre(sgn(valore) < 0, *finite,
                         static_cast<int>(esponenteDi(modulo)));
}

// Returns the number 0.d₁d₂…·10^(esponente + 1), the digits `cifre`, with
// every digit in its place.
TestoDelValore alPosto(bool negativo, const std::string& cifre,
                       long esponente) {
  std::string corpo;
  Forma forma = Forma::kDecimale;
  if (esponente < 0) {
    corpo = "0." + std::string(static_cast<std::size_t>(-esponente - 1), '0') +
            cifre;
  } else {
    const auto intere = static_cast<std::size_t>(esponente) + 1;
    std::string tutte = cifre;
    tutte.resize(std::max(tutte.size(), intere), '0');
    corpo = tutte.substr(0, intere);
    if (tutte.size() > intere) {
      corpo += "." + tutte.substr(intere);
    } else {
      forma = Forma::kIntero;
    }
  }
  if (negativo) {
    return {std::string(kMeno) + corpo, false, -1, forma};
  }
  return {std::move(corpo), false, 1, forma};
}

}  // namespace

TestoDelValore testoDelRazionale(const mpq_class& valore) {
  if (std::optional<TestoDelValore> esatto =
          decimale(valore, kCifreDelRazionale)) {
    return std::move(*esatto);
  }
  return arrotondato(valore, kCifreDelRazionale);
}

TestoDelValore testoDellaFrazione(const mpq_class& valore, int cifre) {
  if (std::optional<TestoDelValore> esatto = decimale(valore, cifre)) {
    return std::move(*esatto);
  }
  // The digits of an integer in full: 1234567/3, not 1.234567·10⁶/3.
  const bool negativo = sgn(valore) < 0;
  std::string frazione(negativo ? kMeno : "");
  frazione += mpz_class(abs(valore.get_num())).get_str() + "/" +
              valore.get_den().get_str();
  if (caratteri(frazione) <= kFrazioneMassima) {
    return {std::move(frazione), false, negativo ? -1 : 1, Forma::kFrazione};
  }
  return arrotondato(valore, kCifreArrotondate);
}

std::string testoTroncato(const mpq_class& valore, int cifre,
                          bool posizionale) {
  assert(cifre >= 1);
  if (sgn(valore) == 0) {
    return "0";
  }
  const mpq_class modulo = abs(valore);
  const std::optional<std::string> finite = cifreFinite(modulo);
  assert(finite.has_value());
  const int esponente = static_cast<int>(esponenteDi(modulo));
  const auto tenute = static_cast<std::size_t>(cifre);
  const bool negativo = sgn(valore) < 0;
  if (finite->size() <= tenute) {
    return posizionale ? alPosto(negativo, *finite, esponente).testo
                       : testoDelleCifre(negativo, *finite, esponente).testo;
  }
  // The "…" goes after the number's digits, zeros too, before any power
  // of ten.
  const std::string tenuteCifre = finite->substr(0, tenute);
  if (posizionale || !conPotenza(esponente)) {
    return alPosto(negativo, tenuteCifre, esponente).testo + "\u2026";
  }
  return std::string(negativo ? kMeno : "") + tenuteCifre.substr(0, 1) + "." +
         tenuteCifre.substr(1) + "\u2026\u00b7" +
         testoDelleCifre(false, "1", esponente).testo;
}

TestoDelValore testoDelDigitato(std::string_view digitato,
                                const mpq_class& valore, int cifre) {
  const bool potenza = digitato.find_first_of("eE") != std::string_view::npos;
  if (!digitato.empty() && !potenza && sgn(valore) != 0) {
    const mpq_class modulo = abs(valore);
    const std::optional<std::string> finite = cifreFinite(modulo);
    if (finite && finite->size() <= static_cast<std::size_t>(cifre)) {
      return alPosto(sgn(valore) < 0, *finite, esponenteDi(modulo));
    }
  }
  return testoDellaFrazione(valore, cifre);
}

}  // namespace testo
