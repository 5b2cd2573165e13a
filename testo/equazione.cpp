#include "testo/equazione.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "testo/numero.h"

namespace {

constexpr std::string_view kMeno = "\u2212";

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
      const std::string numero = testoDelNumero(modulo);
      testo += numero;
      // 2x, but 2·10¹²·x: a power of ten, the one numeral that is not all
      // ASCII, would run into the letter.
      const bool potenza =
          std::any_of(numero.begin(), numero.end(), [](char byte) {
            constexpr unsigned kPrimoNonAscii = 0x80;
            return static_cast<unsigned char>(byte) >= kPrimoNonAscii;
          });
      if (!termine.lettere.empty() && potenza) {
        testo += "\u00b7";
      }
    }
    testo += termine.lettere;
  }
  return testo;
}

}  // namespace

std::string equazioneDellaRetta(double a, double b, double c) {
  const std::string membro = somma({{a, "x"}, {b, "y"}, {c, ""}});
  return (membro.empty() ? "0" : membro) + " = 0";
}

std::string equazioneDellaParabola(double a, double b, double c) {
  const std::string membro = somma({{a, "x\u00b2"}, {b, "x"}, {c, ""}});
  return "y = " + (membro.empty() ? std::string("0") : membro);
}
