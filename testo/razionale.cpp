#include "testo/razionale.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "esercizio/numero.h"
#include "testo/caratteri.h"
#include "testo/meno.h"
#include "testo/numero.h"
#include "testo/separatori.h"

namespace testo {

namespace {

// The base of the digits, and its odd prime.
constexpr unsigned long kDieci = 10;
constexpr unsigned long kCinque = 5;

// The numerator and the denominator of a fraction, not reduced: reducing
// would cost a greatest common divisor of large numbers, and nothing here
// needs it.
struct Frazione {
  mpz_class numeratore;
  mpz_class denominatore;
};

// A number |q| ≠ 0 as f·10^(e + 1 − c), with 10^(c − 1) ≤ f < 10^c: the
// integer part of f holds its first c significant digits, and 10ᵉ is the
// power of ten of the first.
struct Scalato {
  Frazione cifre;
  long esponente = 0;
};

// Returns |q| ≠ 0 scaled to its first `cifre` digits, 1 ≤ cifre ≤ 19.
Scalato scalato(const mpq_class& q, int cifre) {
  assert(cifre >= 1 && cifre <= 19);
  // The sizes in base 10 are exact or one too many: start near, with one
  // power of ten, and step by tens.
  const long stima =
      static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), kDieci)) -
      static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), kDieci));
  const long scala = cifre - 1 - stima;
  const mpz_class potenza = esercizio::potenzaDiDieci(
      static_cast<unsigned long>(scala < 0 ? -scala : scala));
  Scalato risultato{scala < 0 ? Frazione{q.get_num(), q.get_den() * potenza}
                              : Frazione{q.get_num() * potenza, q.get_den()},
                    stima};
  mpz_class& numeratore = risultato.cifre.numeratore;
  mpz_class& denominatore = risultato.cifre.denominatore;
  mpz_abs(numeratore.get_mpz_t(), numeratore.get_mpz_t());
  // 10^(c − 1) fits in an unsigned long, up to 19 digits.
  unsigned long minimo = 1;
  for (int cifra = 1; cifra < cifre; ++cifra) {
    minimo *= kDieci;
  }
  mpz_class soglia = denominatore * minimo;
  while (numeratore < soglia) {
    numeratore *= kDieci;
    --risultato.esponente;
  }
  while (numeratore >= soglia * kDieci) {
    denominatore *= kDieci;
    soglia *= kDieci;
    ++risultato.esponente;
  }
  return risultato;
}

// The significant digits of a number whose decimal expansion ends, trailing
// zeros left out, and the power of ten of the first.
struct Decimali {
  std::string cifre;
  long esponente = 0;
};

// Returns the power of `primo` in `n`, and divides it out of `n`.
mp_bitcnt_t togli(mpz_class& n, unsigned long primo) {
  mp_bitcnt_t volte = 0;
  while (mpz_divisible_ui_p(n.get_mpz_t(), primo) != 0) {
    mpz_divexact_ui(n.get_mpz_t(), n.get_mpz_t(), primo);
    ++volte;
  }
  return volte;
}

// Returns the power of ten in `n` ≠ 0, and divides it out of `n`.
mp_bitcnt_t togliIZeri(mpz_class& n) {
  // By the most zeros that an unsigned long holds at a time: 10³⁰⁰ has
  // three hundred.
  constexpr unsigned long kDiciannove = 10'000'000'000'000'000'000UL;
  constexpr mp_bitcnt_t kZeri = 19;
  mp_bitcnt_t zeri = 0;
  if (mpz_divisible_ui_p(n.get_mpz_t(), kDieci) == 0) {
    return 0;
  }
  // 10ᵏ divides n only where 2ᵏ does: most often, as in 10³⁰⁰, the power
  // of 2 is that of ten, and one division takes all the zeros out.
  const mp_bitcnt_t due = mpz_scan1(n.get_mpz_t(), 0);
  const mpz_class tutti = esercizio::potenzaDiDieci(due);
  if (mpz_divisible_p(n.get_mpz_t(), tutti.get_mpz_t()) != 0) {
    mpz_divexact(n.get_mpz_t(), n.get_mpz_t(), tutti.get_mpz_t());
    return due;
  }
  while (mpz_divisible_ui_p(n.get_mpz_t(), kDiciannove) != 0) {
    mpz_divexact_ui(n.get_mpz_t(), n.get_mpz_t(), kDiciannove);
    zeri += kZeri;
  }
  return zeri + togli(n, kDieci);
}

// Returns the decimal digits of `n` ≥ 0.
std::string cifreDi(const mpz_class& n) {
  // Most are small, and GMP's general conversion costs far more than
  // theirs.
  if (mpz_fits_ulong_p(n.get_mpz_t()) != 0) {
    return std::to_string(mpz_get_ui(n.get_mpz_t()));
  }
  return n.get_str();
}

// Returns the significant digits of |valore| ≠ 0 when its decimal expansion
// ends within `massime` of them: when its denominator has no prime but 2
// and 5, and |valore|·10ᵏ is an integer.
std::optional<Decimali> cifreFinite(const mpq_class& valore,
                                    std::size_t massime) {
  // |valore|·10ᵏ is an integer, k = max(u, v) where the denominator is
  // 2ᵘ·5ᵛ·resto with resto = 1; most values are integers, and skip it.
  mp_bitcnt_t k = 0;
  mpz_class intero = valore.get_num();
  if (valore.get_den() != 1) {
    mpz_class resto = valore.get_den();
    const mp_bitcnt_t due = mpz_scan1(resto.get_mpz_t(), 0);
    mpz_tdiv_q_2exp(resto.get_mpz_t(), resto.get_mpz_t(), due);
    const mp_bitcnt_t cinque = togli(resto, kCinque);
    if (resto != 1) {
      return std::nullopt;
    }
    // |valore|·10ᵏ is |numerator|·2^(k − u)·5^(k − v).
    k = std::max(due, cinque);
    mpz_ui_pow_ui(resto.get_mpz_t(), kCinque, k - cinque);
    intero *= resto;
    mpz_mul_2exp(intero.get_mpz_t(), intero.get_mpz_t(), k - due);
  }
  mpz_abs(intero.get_mpz_t(), intero.get_mpz_t());
  // Without its zeros first, so that 10³⁰⁰ has one digit to write, and its
  // digits written only when their number may be few enough.
  const mp_bitcnt_t zeri = togliIZeri(intero);
  if (mpz_sizeinbase(intero.get_mpz_t(), kDieci) - 1 > massime) {
    return std::nullopt;
  }
  Decimali decimali{cifreDi(intero), 0};
  if (decimali.cifre.size() > massime) {
    return std::nullopt;
  }
  decimali.esponente = static_cast<long>(decimali.cifre.size() + zeri) - 1 -
                       static_cast<long>(k);
  return decimali;
}

// Returns `valore` ≠ 0 rounded to `cifre` significant digits, half away
// from zero.
TestoDelValore arrotondato(const mpq_class& valore, int cifre) {
  Scalato scritto = scalato(valore, cifre);
  Frazione& frazione = scritto.cifre;
  // ⌊f + 1/2⌋ = ⌊(2f + 1)/2⌋, with f = n/d: (2n + d)/2d.
  mpz_mul_2exp(frazione.numeratore.get_mpz_t(), frazione.numeratore.get_mpz_t(),
               1);
  frazione.numeratore += frazione.denominatore;
  mpz_mul_2exp(frazione.denominatore.get_mpz_t(),
               frazione.denominatore.get_mpz_t(), 1);
  mpz_class intero = frazione.numeratore / frazione.denominatore;
  std::string significative = cifreDi(intero);
  if (significative.size() > static_cast<std::size_t>(cifre)) {
    // 9.99…95 rounds up into the next power of ten.
    significative.pop_back();
    ++scritto.esponente;
  }
  return testoArrotondato(cifre, sgn(valore) < 0, std::move(significative),
                          static_cast<int>(scritto.esponente));
}

// Returns `valore` exactly when its decimal expansion ends within `cifre`
// significant digits.
std::optional<TestoDelValore> decimale(const mpq_class& valore, int cifre) {
  if (sgn(valore) == 0) {
    return TestoDelValore{"0", false, 0, Forma::kIntero};
  }
  std::optional<Decimali> finite =
      cifreFinite(valore, static_cast<std::size_t>(cifre));
  if (!finite) {
    return std::nullopt;
  }
  return testoDelleCifre(sgn(valore) < 0, std::move(finite->cifre),
                         static_cast<int>(finite->esponente));
}

// Returns the number 0.d₁d₂…·10^(esponente + 1), the digits `cifre`, with
// every digit in its place.
TestoDelValore alPosto(bool negativo, const std::string& cifre,
                       long esponente) {
  std::string corpo;
  Forma forma = Forma::kDecimale;
  if (esponente < 0) {
    corpo = {'0', separatoreDecimale()};
    corpo += std::string(static_cast<std::size_t>(-esponente - 1), '0') + cifre;
  } else {
    const auto intere = static_cast<std::size_t>(esponente) + 1;
    std::string tutte = cifre;
    tutte.resize(std::max(tutte.size(), intere), '0');
    corpo = tutte.substr(0, intere);
    if (tutte.size() > intere) {
      corpo += separatoreDecimale();
      corpo += tutte.substr(intere);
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
  const bool soloFrazioni = cifre == kSoloFrazioni;
  if (std::optional<TestoDelValore> esatto =
          decimale(valore, soloFrazioni ? kCifreDelDecimale : cifre)) {
    if (!soloFrazioni || valore.get_den() == 1) {
      return std::move(*esatto);
    }
  }
  // The digits of an integer in full: 1234567/3, not 1.234567·10⁶/3; but
  // not written at all when their sizes tell that they are too many.
  const bool negativo = sgn(valore) < 0;
  const std::size_t almeno = (negativo ? 1 : 0) +
                             mpz_sizeinbase(valore.get_num_mpz_t(), kDieci) +
                             mpz_sizeinbase(valore.get_den_mpz_t(), kDieci) - 1;
  if (almeno > kFrazioneMassima) {
    return arrotondato(valore, kCifreArrotondate);
  }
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
  const std::optional<Decimali> finite = cifreFinite(valore, std::string::npos);
  assert(finite.has_value());
  const std::string& tutte = finite->cifre;
  const auto esponente = static_cast<int>(finite->esponente);
  const auto tenute = static_cast<std::size_t>(cifre);
  const bool negativo = sgn(valore) < 0;
  if (tutte.size() <= tenute) {
    return posizionale ? alPosto(negativo, tutte, esponente).testo
                       : testoDelleCifre(negativo, tutte, esponente).testo;
  }
  // The "…" goes after the number's digits, zeros too, before any power
  // of ten.
  const std::string tenuteCifre = tutte.substr(0, tenute);
  if (posizionale || !conPotenza(esponente)) {
    return alPosto(negativo, tenuteCifre, esponente).testo + "\u2026";
  }
  return std::string(negativo ? kMeno : "") + tenuteCifre.substr(0, 1) +
         separatoreDecimale() + tenuteCifre.substr(1) + "\u2026\u00b7" +
         testoDelleCifre(false, "1", esponente).testo;
}

TestoDelValore testoDelDigitato(std::string_view digitato,
                                const mpq_class& valore, int cifre) {
  const bool potenza = digitato.find_first_of("eE") != std::string_view::npos;
  if (!digitato.empty() && !potenza && sgn(valore) != 0) {
    if (const std::optional<Decimali> finite =
            cifreFinite(valore, static_cast<std::size_t>(cifre))) {
      return alPosto(sgn(valore) < 0, finite->cifre, finite->esponente);
    }
  }
  return testoDellaFrazione(valore, cifre);
}

}  // namespace testo
