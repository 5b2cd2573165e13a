#include "testo/numero.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "testo/meno.h"
#include "testo/razionale.h"
#include "testo/separatori.h"

namespace testo {

namespace {

// From this power of ten up, and below the other, a number is m·10ⁿ.
constexpr int kDaMilione = 6;
constexpr int kSottoDiecimillesimo = -4;

// A double has at most 17 significant digits.
constexpr int kCifreMassime = 17;

// Returns `esponente` in superscript digits, with a superscript minus.
std::string apice(int esponente) {
  constexpr std::array<std::string_view, 10> kCifre = {
      "\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
      "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
  const std::string decimale = std::to_string(std::abs(esponente));
  std::string testo(esponente < 0 ? "\u207b" : "");
  for (const char cifra : decimale) {
    testo += kCifre.at(static_cast<std::size_t>(cifra - '0'));
  }
  return testo;
}

// The significant digits of a number and its power of ten.
struct Cifre {
  bool negativo = false;
  std::string significative;
  int esponente = 0;
};

// Returns the digits of `valore`, not 0, as testoDelNumero takes them.
Cifre cifreDi(double valore, std::optional<int> cifre) {
  // The digits and the power of ten of |valore|, as d.ddde±n.
  // "1.7976931348623157e+308" is the longest.
  constexpr std::size_t kSpazio = 32;
  std::array<char, kSpazio> scientifica{};
  const std::to_chars_result risultato =
      cifre ? std::to_chars(scientifica.data(),
                            scientifica.data() + scientifica.size(),
                            std::fabs(valore), std::chars_format::scientific,
                            std::clamp(*cifre, 1, kCifreMassime) - 1)
            : std::to_chars(scientifica.data(),
                            scientifica.data() + scientifica.size(),
                            std::fabs(valore), std::chars_format::scientific);
  const std::string_view testo(
      scientifica.data(),
      static_cast<std::size_t>(risultato.ptr - scientifica.data()));
  const std::size_t lettera = testo.find('e');
  // from_chars takes a minus sign, but no plus.
  std::string_view potenza = testo.substr(lettera + 1);
  if (potenza.front() == '+') {
    potenza.remove_prefix(1);
  }
  int esponente = 0;
  std::from_chars(potenza.data(), potenza.data() + potenza.size(), esponente);
  std::string significative;
  for (const char carattere : testo.substr(0, lettera)) {
    if (carattere != '.') {
      significative += carattere;
    }
  }
  return {valore < 0, significative, esponente};
}

// Returns the number of `cifre`, m·10ⁿ if `potenza`, else positionally;
// with its trailing zeros only if `zeri`.
TestoDelValore scritto(Cifre cifre, bool potenza, bool zeri = false) {
  std::string& significative = cifre.significative;
  const int esponente = cifre.esponente;
  const std::size_t ultima = significative.find_last_not_of('0');
  if (ultima == std::string::npos) {
    return {"0", false, 0, Forma::kIntero};
  }
  if (!zeri) {
    significative.erase(ultima + 1);
  }
  std::string corpo;
  Forma forma = Forma::kIntero;
  if (potenza) {
    forma = Forma::kPotenza;
    if (significative != "1") {
      forma = Forma::kProdotto;
      corpo = significative.substr(0, 1);
      if (significative.size() > 1) {
        corpo += separatoreDecimale();
        corpo += significative.substr(1);
      }
      corpo += "\u00b7";
    }
    corpo += "10" + apice(esponente);
  } else if (esponente >= 0) {
    const auto intere = static_cast<std::size_t>(esponente) + 1;
    significative.resize(std::max(significative.size(), intere), '0');
    corpo = significative.substr(0, intere);
    if (significative.size() > intere) {
      forma = Forma::kDecimale;
      corpo += separatoreDecimale();
      corpo += significative.substr(intere);
    }
  } else {
    forma = Forma::kDecimale;
    corpo = {'0', separatoreDecimale()};
    corpo += std::string(static_cast<std::size_t>(-esponente - 1), '0') +
             significative;
  }
  if (cifre.negativo) {
    return {std::string(kMeno) + corpo, false, -1, forma};
  }
  return {std::move(corpo), false, 1, forma};
}

}  // namespace

bool conPotenza(int esponente) {
  return esponente >= kDaMilione || esponente < kSottoDiecimillesimo;
}

std::string testoDelNumero(double valore, std::optional<int> cifre) {
  return testoDelDoppio(valore, cifre).testo;
}

TestoDelValore testoDelDoppio(double valore, std::optional<int> cifre) {
  if (valore == 0.0) {
    return {"0", false, 0, Forma::kIntero};
  }
  const Cifre scelte = cifreDi(valore, cifre);
  return scritto(scelte, conPotenza(scelte.esponente));
}

bool scrittoConPotenza(double valore, std::optional<int> cifre) {
  return valore != 0.0 && conPotenza(cifreDi(valore, cifre).esponente);
}

std::string testoConPotenza(double valore, std::optional<int> cifre) {
  if (valore == 0.0) {
    return "0";
  }
  return scritto(cifreDi(valore, cifre), true).testo;
}

TestoDelValore testoDelleCifre(bool negativo, std::string significative,
                               int esponente) {
  return scritto({negativo, std::move(significative), esponente},
                 conPotenza(esponente));
}

TestoDelValore testoArrotondato(int cifre, bool negativo,
                                std::string significative, int esponente) {
  assert(cifre >= 1);
  // Zeros up to the four digits of a rounded value; beyond them, the digits
  // that tell it from another end where its own do.
  const std::size_t tenute =
      std::max(significative.find_last_not_of('0') + 1,
               static_cast<std::size_t>(std::min(cifre, kCifreArrotondate)));
  significative.resize(tenute, '0');
  // An integer longer than its digits would show zeros that are not
  // significant: 3.539·10⁵, not 353900.
  const bool potenza =
      conPotenza(esponente) || esponente >= static_cast<int>(tenute);
  TestoDelValore risultato =
      scritto({negativo, std::move(significative), esponente}, potenza, true);
  risultato.arrotondato = true;
  return risultato;
}

}  // namespace testo
