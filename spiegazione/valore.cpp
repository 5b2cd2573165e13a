/*
 * Formats exact numbers for the explanations and adds the signs and parentheses that their place
 * in a formula calls for. The first functions turn rationals, surds and reals into a text with a
 * rounded flag; the others read that pair to choose between "=" and "≈" or to decide on
 * parentheses. They inspect the characters of the text, so they depend on its conventions, such as
 * U+2212 for minus and "·" for products.
 */
#include "spiegazione/valore.h"

#include <algorithm>
#include <optional>

#include "testo/equazione.h"
#include "testo/radicale.h"
#include "testo/reale.h"

using testo::testoDelReale;
using testo::TestoDelValore;

namespace spiegazione {

namespace {

// The bits of a surd's approximation: far more than the digits need.
constexpr unsigned long kBit = 128;

// Returns true if and only if `testo` is a plain decimal, "12.5".
bool semplice(const std::string& testo) {
  return std::all_of(testo.begin(), testo.end(), [](char carattere) {
    return (carattere >= '0' && carattere <= '9') || carattere == '.';
  });
}

}  // namespace

TestoDelValore esatto(const mpq_class& valore) {
  return testo::testoDellaFrazione(valore);
}

TestoDelValore testoDelRadicale(const esercizio::Radicale& valore) {
  // The forms are tried from simplest to least exact: a rational, then a surd written in full, and
  // a rounded decimal only when the surd has no text.
  if (esercizio::eRazionale(valore)) {
    return esatto(valore.p);
  }
  if (std::optional<std::string> scritto =
          testo::testoDelRadicale(valore.p, valore.q, valore.d)) {
    return {*scritto, false};
  }
  return testoDelReale(esercizio::approssimato(valore, kBit),
                       testo::kCifreArrotondate);
}

TestoDelValore testoDelCalcolato(const esercizio::Reale& valore, int cifre) {
  // cifre matters only for reals without an exact form; the others follow the rules for surds.
  if (valore.esatto) {
    return testoDelRadicale(*valore.esatto);
  }
  return testoDelReale(esercizio::approssimato(valore), cifre);
}

std::string uguale(const TestoDelValore& valore) {
  return (valore.arrotondato ? "\u2248 " : "= ") + valore.testo;
}

std::string fattore(const TestoDelValore& valore) {
  // Every negative number's text starts with the minus sign.
  const bool negativo = valore.testo.rfind("\u2212", 0) == 0;
  // The dot marks a number like 2.5·10⁶, which would blend into the surrounding product. A
  // fraction such as 2/3 stays bare.
  const bool potenza = valore.testo.find("\u00b7") != std::string::npos;
  return negativo || potenza ? "(" + valore.testo + ")" : valore.testo;
}

std::string sottratto(const testo::TestoDelValore& valore) {
  // Only the sign matters after a minus: 2.5·10⁶ can stay bare, but −2 becomes "(−2)".
  const bool negativo = valore.testo.rfind("\u2212", 0) == 0;
  return negativo ? "(" + valore.testo + ")" : valore.testo;
}

std::string base(const TestoDelValore& valore) {
  // An exponent binds only to what it touches, so −2 and 2/3 need parentheses while 1.5 does not.
  // A rounded value gets them even when it is all digits.
  return !valore.arrotondato && semplice(valore.testo)
             ? valore.testo
             : "(" + valore.testo + ")";
}

std::string termine(const testo::TestoDelValore& valore) {
  // A fraction, a product, a sum or a negative number.
  const std::string& testo = valore.testo;
  // The space finds sums such as "1 + √2", and the slash finds fractions, which would be ambiguous
  // beside another "/". A lone "√2" stays bare.
  const bool composto = testo.find_first_of("/ ") != std::string::npos ||
                        testo.find("\u00b7") != std::string::npos ||
                        testo.rfind("\u2212", 0) == 0;
  return composto ? "(" + testo + ")" : testo;
}

std::string rettaEsplicita(const mpq_class& coefficienteAngolare,
                           const mpq_class& ordinataAllOrigine) {
  const testo::TestoDelValore membro =
      testo::testoDelPolinomio(0, coefficienteAngolare, ordinataAllOrigine);
  return (membro.arrotondato ? "y \u2248 " : "y = ") + membro.testo;
}

std::string puntoDiNome(std::string_view nome, const TestoDelValore& x,
                        const TestoDelValore& y) {
  const std::string coppia = "(" + x.testo + ", " + y.testo + ")";
  if (x.arrotondato || y.arrotondato) {
    return nome.empty() ? "\u2248 " + coppia
                        : std::string(nome) + " \u2248 " + coppia;
  }
  return std::string(nome) + coppia;
}

std::string radice(const TestoDelValore& radicando) {
  const std::string& testo = radicando.testo;
  // Unlike in semplice, a decimal point fails this test: 8 gives "√8", but 2.5 gives "√(2.5)".
  const bool intero =
      !radicando.arrotondato &&
      std::all_of(testo.begin(), testo.end(), [](char carattere) {
        return carattere >= '0' && carattere <= '9';
      });
  if (intero) {
    return "\u221a" + testo;
  }
  return "\u221a(" + testo + ")";
}

}  // namespace spiegazione
