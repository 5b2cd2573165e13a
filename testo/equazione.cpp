#include "testo/equazione.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "testo/meno.h"
#include "testo/numero.h"

namespace testo {

namespace {

// A term of an equation: the sign of its coefficient (0 leaves it out), the
// coefficient's absolute value as text, and the letters it multiplies.
struct Termine {
  int segno;
  TestoDelValore modulo;
  std::string_view lettere;
};

// Returns the term of a coefficient that a double holds.
Termine termine(double coefficiente, std::string_view lettere) {
  const int segno = coefficiente > 0 ? 1 : coefficiente < 0 ? -1 : 0;
  return {segno, testoDelDoppio(std::fabs(coefficiente)), lettere};
}

// Returns the term of a rational coefficient.
Termine termine(const mpq_class& coefficiente, std::string_view lettere,
                int cifre = kCifreDelDecimale) {
  return {sgn(coefficiente),
          testo::testoDellaFrazione(abs(coefficiente), cifre), lettere};
}

// A rational coefficient and the letters it multiplies, to be written as a
// term.
struct Razionale {
  const mpq_class& coefficiente;
  std::string_view lettere;
};

// Returns the terms of `razionali` with `cifre`, in one notation: where one
// coefficient is a fraction, a decimal one is written as a fraction too,
// "(1/2)x² − (19/6)x", not "0.5x² − (19/6)x", unless that is too long.
std::vector<Termine> termini(const std::vector<Razionale>& razionali,
                             int cifre) {
  std::vector<Termine> scritti;
  scritti.reserve(razionali.size());
  bool frazione = false;
  for (const Razionale& razionale : razionali) {
    scritti.push_back(
        termine(razionale.coefficiente, razionale.lettere, cifre));
    const TestoDelValore& modulo = scritti.back().modulo;
    frazione =
        frazione || (modulo.forma == Forma::kFrazione && !modulo.arrotondato);
  }
  if (!frazione) {
    return scritti;
  }
  for (std::size_t i = 0; i < scritti.size(); ++i) {
    const mpq_class& valore = razionali[i].coefficiente;
    const Forma forma = scritti[i].modulo.forma;
    if (valore.get_den() == 1 ||
        (forma != Forma::kDecimale && forma != Forma::kProdotto)) {
      continue;
    }
    const Termine comeFrazione =
        termine(valore, razionali[i].lettere, kSoloFrazioni);
    if (!comeFrazione.modulo.arrotondato) {
      scritti[i] = comeFrazione;
    }
  }
  return scritti;
}

// Returns the text of `valore` after the minus sign that starts it, if any:
// the writers of testo put the sign first, and nowhere else.
std::string_view senzaSegno(const TestoDelValore& valore) {
  std::string_view testo = valore.testo;
  if (valore.segno < 0) {
    testo.remove_prefix(kMeno.size());
  }
  return testo;
}

// Returns whether `valore` is written 1 or −1, whose 1 a coefficient leaves
// out.
bool uno(const TestoDelValore& valore) {
  return valore.forma == Forma::kIntero && senzaSegno(valore) == "1";
}

// Returns whether a number of this form needs "·" before a letter: 2x, but
// 2·10¹²·x, where the letter would run into a power of ten.
bool conPunto(Forma forma) {
  return forma == Forma::kPotenza || forma == Forma::kProdotto;
}

// Returns the number of `termine` as it goes before its letters: none for
// 1, "2", "2·10¹²·", and "(2/3)", as a textbook writes it, for a
// denominator would take the letter in.
std::string coefficiente(const Termine& termine) {
  const TestoDelValore& modulo = termine.modulo;
  if (termine.lettere.empty()) {
    return modulo.testo;
  }
  if (uno(modulo)) {
    return "";
  }
  if (modulo.forma == Forma::kFrazione) {
    return "(" + modulo.testo + ")";
  }
  return conPunto(modulo.forma) ? modulo.testo + "\u00b7" : modulo.testo;
}

// Returns the sum of the terms that are not zero, or "0" if all are; rounded
// when one of the coefficients is.
// Any range of terms: a list written out, or a vector.
template <typename Termini>
TestoDelValore membro(const Termini& termini) {
  TestoDelValore somma{"", false, 0, Forma::kSomma};
  const Termine* solo = nullptr;
  int quanti = 0;
  for (const Termine& termine : termini) {
    if (termine.segno == 0) {
      continue;
    }
    const bool negativo = termine.segno < 0;
    if (quanti == 0) {
      somma.segno = termine.segno;
      somma.testo += negativo ? kMeno : "";
    } else {
      somma.testo += " ";
      somma.testo += negativo ? kMeno : "+";
      somma.testo += " ";
    }
    solo = &termine;
    ++quanti;
    somma.arrotondato = somma.arrotondato || termine.modulo.arrotondato;
    somma.testo += coefficiente(termine);
    somma.testo += termine.lettere;
  }
  if (quanti == 0) {
    return {"0", false, 0, Forma::kIntero};
  }
  // A number alone is what its text is.
  if (quanti == 1 && solo->lettere.empty()) {
    somma.forma = solo->modulo.forma;
  }
  return somma;
}

// Returns the sum of `termini`, as membro above does.
TestoDelValore membro(std::initializer_list<Termine> termini) {
  return membro<std::initializer_list<Termine>>(termini);
}

// Returns `valore` as a term that follows another: " + 2", " − 2" for −2,
// " − 1 + √2" for −1 + √2.
std::string seguito(const TestoDelValore& valore) {
  return " " + std::string(valore.segno < 0 ? kMeno : "+") + " " +
         std::string(senzaSegno(valore));
}

// Returns the term of x of slope `pendenza`, as a line's explicit equation
// has it: "(2 − 2√2)x", "2x", "−x".
std::string perX(const TestoDelValore& pendenza) {
  const std::string& testo = pendenza.testo;
  if (pendenza.forma == Forma::kSomma || pendenza.forma == Forma::kFrazione) {
    // (2 − 2√2)x: a sum, or a denominator, would take the letter in.
    return "(" + testo + ")x";
  }
  if (pendenza.forma == Forma::kProdotto || pendenza.forma == Forma::kPotenza ||
      pendenza.forma == Forma::kRadice) {
    // 2.6·10³⁰⁶·x and 10¹³·x, as every equation writes them; 2√2·x, which
    // would read as 2√(2x) without the dot.
    return testo + "\u00b7x";
  }
  if (uno(pendenza)) {
    // Rounded to 1 or −1, the slope is written as a textbook writes it.
    return std::string(pendenza.segno < 0 ? kMeno : "") + "x";
  }
  return testo + "x";
}

}  // namespace

std::string equazioneDellaRetta(double a, double b, double c) {
  return membro({termine(a, "x"), termine(b, "y"), termine(c, "")}).testo +
         " = 0";
}

std::string equazioneDellaParabola(double a, double b, double c) {
  return "y = " +
         membro({termine(a, "x\u00b2"), termine(b, "x"), termine(c, "")}).testo;
}

std::string equazioneDellaRetta(const mpq_class& a, const mpq_class& b,
                                const mpq_class& c, int cifre) {
  return membro(termini({{a, "x"}, {b, "y"}, {c, ""}}, cifre)).testo + " = 0";
}

std::string equazioneDellaParabola(const mpq_class& a, const mpq_class& b,
                                   const mpq_class& c, int cifre) {
  return "y = " + testoDelPolinomio(a, b, c, cifre).testo;
}

TestoDelValore equazioneDiSecondoGrado(const mpq_class& a, const mpq_class& b,
                                       const mpq_class& c,
                                       std::string_view incognita, int cifre) {
  const std::string quadrato = std::string(incognita) + "\u00b2";
  TestoDelValore equazione =
      membro(termini({{a, quadrato}, {b, incognita}, {c, ""}}, cifre));
  equazione.testo += " = 0";
  equazione.forma = Forma::kSomma;
  return equazione;
}

TestoDelValore testoDelPolinomio(const mpq_class& a, const mpq_class& b,
                                 const mpq_class& c, int cifre) {
  return membro(termini({{a, "x\u00b2"}, {b, "x"}, {c, ""}}, cifre));
}

TestoDelValore testoDellaSomma(const std::vector<Monomio>& monomi, int cifre) {
  std::vector<Razionale> razionali;
  razionali.reserve(monomi.size());
  for (const Monomio& monomio : monomi) {
    razionali.push_back({monomio.coefficiente, monomio.lettere});
  }
  return membro(termini(razionali, cifre));
}

std::string differenza(std::string_view lettera, const TestoDelValore& valore) {
  if (valore.segno == 0) {
    return std::string(lettera);
  }
  const std::string meno = " " + std::string(kMeno) + " ";
  if (valore.forma == Forma::kSomma) {
    // A sum is taken away whole.
    return std::string(lettera) + meno + "(" + valore.testo + ")";
  }
  // x − (−1) is x + 1.
  return std::string(lettera) + (valore.segno < 0 ? " + " : meno) +
         std::string(senzaSegno(valore));
}

std::string equazioneEsplicita(const TestoDelValore& coefficienteAngolare,
                               const TestoDelValore& ordinataAllOrigine) {
  const bool arrotondata =
      coefficienteAngolare.arrotondato || ordinataAllOrigine.arrotondato;
  return (arrotondata ? "y \u2248 " : "y = ") + perX(coefficienteAngolare) +
         (ordinataAllOrigine.segno == 0 ? "" : seguito(ordinataAllOrigine));
}

std::string motivoSenzaRetta(double c) {
  return c == 0.0
             ? "l'equazione 0 = 0 è un'identità"
             : "l'equazione " + equazioneDellaRetta(0, 0, c) + " è impossibile";
}

std::string motivoSenzaRetta(const mpq_class& c) {
  return sgn(c) == 0
             ? "l'equazione 0 = 0 è un'identità"
             : "l'equazione " + equazioneDellaRetta(0, 0, c) + " è impossibile";
}

}  // namespace testo
