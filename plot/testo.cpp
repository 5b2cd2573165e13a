#include "plot/testo.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kMeno = "\u2212";

// The shortest text of a positive finite number that reads back exactly.
std::string senzaSegno(double valore) {
  // The longest shortest double: "-2.2250738585072014e-308" and a NUL.
  constexpr std::size_t kSpazio = 32;
  std::array<char, kSpazio> testo{};
  const auto [fine, errore] =
      std::to_chars(testo.data(), testo.data() + testo.size(), valore);
  return {testo.data(), fine};
}

// A term of an equation: a coefficient and the letters it multiplies.
struct Termine {
  double coefficiente;
  std::string_view lettere;
};

// Returns the sum of the terms that are not zero, or nothing if all are.
std::string somma(std::initializer_list<Termine> termini) {
  std::string testo;
  for (const Termine& termine : termini) {
    if (termine.coefficiente == 0.0) {
      continue;
    }
    const bool negativo = termine.coefficiente < 0;
    if (testo.empty()) {
      testo += negativo ? kMeno : "";
    } else {
      testo += " ";
      testo += negativo ? kMeno : "+";
      testo += " ";
    }
    const double modulo = std::fabs(termine.coefficiente);
    if (modulo != 1.0 || termine.lettere.empty()) {
      const std::string numero = senzaSegno(modulo);
      testo += numero;
      // 2x, but 1e+300·x: an exponent runs into the letter.
      if (!termine.lettere.empty() && numero.find('e') != std::string::npos) {
        testo += "\u00b7";
      }
    }
    testo += termine.lettere;
  }
  return testo;
}

}  // namespace

std::string testoDelNumero(double valore) {
  if (valore == 0.0) {
    return "0";
  }
  const std::string numero = senzaSegno(std::fabs(valore));
  return valore < 0 ? std::string(kMeno) + numero : numero;
}

std::string equazioneDellaRetta(double a, double b, double c) {
  const std::string membro = somma({{a, "x"}, {b, "y"}, {c, ""}});
  return (membro.empty() ? "0" : membro) + " = 0";
}

std::string equazioneDellaParabola(double a, double b, double c) {
  const std::string membro = somma({{a, "x\u00b2"}, {b, "x"}, {c, ""}});
  return "y = " + (membro.empty() ? std::string("0") : membro);
}

std::string testoDellaTacca(double valore, double passo) {
  if (valore == 0.0) {
    return "0";
  }
  const int esponente =
      static_cast<int>(std::floor(std::log10(std::fabs(valore))));
  const int cifre =
      esponente - static_cast<int>(std::floor(std::log10(passo))) + 1;
  // %g writes an exponent once the integer part has as many digits as the
  // precision: 20, not 2e+01, but 1e+06, as %g writes a million.
  constexpr int kCifreIntere = 6;
  const int precisione = std::max(cifre, std::min(esponente + 1, kCifreIntere));
  // A double has at most 17 significant digits.
  constexpr int kMassimo = 17;
  constexpr std::size_t kSpazio = 32;
  std::array<char, kSpazio> testo{};
  // As printf's %.*g.
  const auto [fine, errore] = std::to_chars(
      testo.data(), testo.data() + testo.size(), valore,
      std::chars_format::general, std::clamp(precisione, 1, kMassimo));
  return {testo.data(), fine};
}
