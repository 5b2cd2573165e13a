#include "testo/equazione.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "testo/numero.h"

namespace testo {

namespace {

constexpr std::string_view kMeno = "\u2212";

// A term of an equation: the sign of its coefficient (0 leaves it out), the
// coefficient's absolute value as text, and the letters it multiplies.
struct Termine {
  int segno;
  std::string modulo;
  std::string_view lettere;
};

// Returns the term of a coefficient that a double holds.
Termine termine(double coefficiente, std::string_view lettere) {
  const int segno = coefficiente > 0 ? 1 : coefficiente < 0 ? -1 : 0;
  return {segno, segno == 0 ? "" : testoDelNumero(std::fabs(coefficiente)),
          lettere};
}

// Returns the term of a rational coefficient, and records in `arrotondato`
// whether its text is rounded.
Termine termine(const mpq_class& coefficiente, std::string_view lettere,
                bool& arrotondato, int cifre = kCifreDelDecimale) {
  const TestoDelValore modulo =
      testo::testoDellaFrazione(abs(coefficiente), cifre);
  arrotondato = arrotondato || modulo.arrotondato;
  return {sgn(coefficiente), modulo.testo, lettere};
}

// Returns the sum of the terms that are not zero, or nothing if all are.
std::string somma(std::initializer_list<Termine> termini) {
  std::string testo;
  for (const Termine& termine : termini) {
    if (termine.segno == 0) {
      continue;
    }
    const bool negativo = termine.segno < 0;
    if (testo.empty()) {
      testo += negativo ? kMeno : "";
    } else {
      testo += " ";
      testo += negativo ? kMeno : "+";
      testo += " ";
    }
    if (termine.modulo != "1" || termine.lettere.empty()) {
      const std::string& numero = termine.modulo;
      testo += numero;
      // 2x, but 2·10¹²·x and 2/3·x: a power of ten, the one numeral that
      // is not all ASCII, or a fraction would run into the letter.
      const bool potenza =
          std::any_of(numero.begin(), numero.end(), [](char byte) {
            constexpr unsigned kPrimoNonAscii = 0x80;
            return static_cast<unsigned char>(byte) >= kPrimoNonAscii ||
                   byte == '/';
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
  const std::string membro =
      somma({termine(a, "x"), termine(b, "y"), termine(c, "")});
  return (membro.empty() ? "0" : membro) + " = 0";
}

std::string equazioneDellaParabola(double a, double b, double c) {
  const std::string membro =
      somma({termine(a, "x\u00b2"), termine(b, "x"), termine(c, "")});
  return "y = " + (membro.empty() ? std::string("0") : membro);
}

std::string equazioneDellaRetta(const mpq_class& a, const mpq_class& b,
                                const mpq_class& c, int cifre) {
  bool arrotondato = false;
  const std::string membro = somma({termine(a, "x", arrotondato, cifre),
                                    termine(b, "y", arrotondato, cifre),
                                    termine(c, "", arrotondato, cifre)});
  return (membro.empty() ? "0" : membro) + " = 0";
}

std::string equazioneDellaParabola(const mpq_class& a, const mpq_class& b,
                                   const mpq_class& c, int cifre) {
  bool arrotondato = false;
  const std::string membro = somma({termine(a, "x\u00b2", arrotondato, cifre),
                                    termine(b, "x", arrotondato, cifre),
                                    termine(c, "", arrotondato, cifre)});
  return "y = " + (membro.empty() ? std::string("0") : membro);
}

TestoDelValore equazioneDiSecondoGrado(const mpq_class& a, const mpq_class& b,
                                       const mpq_class& c,
                                       std::string_view incognita) {
  bool arrotondato = false;
  const std::string quadrato = std::string(incognita) + "\u00b2";
  const std::string membro =
      somma({termine(a, quadrato, arrotondato),
             termine(b, incognita, arrotondato), termine(c, "", arrotondato)});
  return {(membro.empty() ? "0" : membro) + " = 0", arrotondato};
}

TestoDelValore testoDelPolinomio(const mpq_class& a, const mpq_class& b,
                                 const mpq_class& c, int cifre) {
  bool arrotondato = false;
  const std::string membro = somma({termine(a, "x\u00b2", arrotondato, cifre),
                                    termine(b, "x", arrotondato, cifre),
                                    termine(c, "", arrotondato, cifre)});
  return {membro.empty() ? "0" : membro, arrotondato};
}

std::string motivoSenzaRetta(double c) {
  return c == 0.0 ? "l'equazione 0 = 0 è sempre vera"
                  : "l'equazione " + equazioneDellaRetta(0, 0, c) +
                        " è sempre falsa";
}

std::string motivoSenzaRetta(const mpq_class& c) {
  return sgn(c) == 0 ? "l'equazione 0 = 0 è sempre vera"
                     : "l'equazione " + equazioneDellaRetta(0, 0, c) +
                           " è sempre falsa";
}

}  // namespace testo
