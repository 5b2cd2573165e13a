#include "spiegazione/valore.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "testo/coordinate.h"
#include "testo/equazione.h"
#include "testo/radicale.h"
#include "testo/reale.h"

using testo::Forma;
using testo::testoDelReale;
using testo::TestoDelValore;

namespace spiegazione {

namespace {

// The bits of a surd's approximation: far more than the digits need.
constexpr unsigned long kBit = 128;

// Returns true if and only if `valore` is exact and written with digits,
// and a point, alone: "12.5", not "−12.5" nor "10⁶".
bool semplice(const TestoDelValore& valore) {
  return !valore.arrotondato && valore.segno >= 0 &&
         (valore.forma == Forma::kIntero || valore.forma == Forma::kDecimale);
}

// Returns `testo` in parentheses when `parentesi`.
std::string traParentesi(const std::string& testo, bool parentesi) {
  return parentesi ? "(" + testo + ")" : testo;
}

}  // namespace

TestoDelValore esatto(const mpq_class& valore, int cifre) {
  return testo::testoDellaFrazione(valore, cifre);
}

TestoDelValore testoDelCalcolato(const esercizio::Reale& valore, int cifre,
                                 int arrotondate) {
  if (valore.esatto) {
    return testoDelRadicale(*valore.esatto, cifre);
  }
  return testoDelReale(esercizio::approssimato(valore), arrotondate);
}

TestoDelValore distinto(const mpq_class& valore, const mpq_class& altro,
                        int cifre) {
  TestoDelValore scritto = esatto(valore, cifre);
  if (!scritto.arrotondato || sgn(valore) == 0) {
    return scritto;
  }
  // Far from each other, the two read apart with any digits.
  const mpq_class modulo = abs(valore);
  const mpq_class riferimento = abs(altro);
  if (modulo > 2 * riferimento || 2 * modulo < riferimento) {
    return scritto;
  }
  const mpq_class scarto = abs(modulo - riferimento);
  if (sgn(scarto) == 0) {
    return scritto;
  }
  // The digits down to a tenth of the gap between the two, and one.
  const mpf_class rapporto(modulo / scarto, kBit);
  long esponente = 0;
  mpf_get_d_2exp(&esponente, rapporto.get_mpf_t());
  constexpr double kLog10Di2 = 0.302;
  constexpr int kInPiu = 2;
  constexpr int kCifreMassime = 60;
  const int arrotondate = std::clamp(
      static_cast<int>(static_cast<double>(esponente) * kLog10Di2) + kInPiu,
      testo::kCifreArrotondate, kCifreMassime);
  return testoDelReale(mpf_class(valore, kBit), arrotondate);
}

std::string uguale(const TestoDelValore& valore) {
  return (valore.arrotondato ? "\u2248 " : "= ") + valore.testo;
}

std::string fattore(const TestoDelValore& valore) {
  // A fraction too: "0·1/2" would read as a quotient of a product.
  return traParentesi(valore.testo, valore.segno < 0 ||
                                        valore.forma == Forma::kProdotto ||
                                        valore.forma == Forma::kFrazione ||
                                        valore.forma == Forma::kSomma);
}

std::string sottratto(const TestoDelValore& valore) {
  return traParentesi(valore.testo,
                      valore.segno < 0 || valore.forma == Forma::kSomma);
}

std::string base(const TestoDelValore& valore) {
  return traParentesi(valore.testo, !semplice(valore));
}

std::string termine(const TestoDelValore& valore) {
  return traParentesi(valore.testo, valore.segno < 0 ||
                                        valore.forma == Forma::kFrazione ||
                                        valore.forma == Forma::kProdotto ||
                                        valore.forma == Forma::kSomma);
}

std::string rettaEsplicita(const mpq_class& coefficienteAngolare,
                           const mpq_class& ordinataAllOrigine, int cifre) {
  const testo::TestoDelValore membro = testo::testoDelPolinomio(
      0, coefficienteAngolare, ordinataAllOrigine, cifre);
  return (membro.arrotondato ? "y \u2248 " : "y = ") + membro.testo;
}

std::string puntoDiNome(std::string_view nome, const TestoDelValore& x,
                        const TestoDelValore& y) {
  const std::string coppia = testo::testoDellaCoppia(x.testo, y.testo);
  if (x.arrotondato != y.arrotondato && !nome.empty()) {
    // One coordinate exact and one rounded: each with its own sign.
    return std::string(nome) + ", di coordinate x " + uguale(x) + " e y " +
           uguale(y);
  }
  if (x.arrotondato || y.arrotondato) {
    return nome.empty() ? "\u2248 " + coppia
                        : std::string(nome) + " \u2248 " + coppia;
  }
  return std::string(nome) + coppia;
}

std::string puntoEsatto(std::string_view nome, const esercizio::Radicale& x,
                        const esercizio::Radicale& y, int cifre) {
  const testo::Coordinate scritte = testo::coordinateEsatte(x, y, cifre);
  return puntoDiNome(nome, scritte.x, scritte.y);
}

std::string puntoEsatto(std::string_view nome, const mpq_class& x,
                        const mpq_class& y, int cifre) {
  return puntoEsatto(nome, esercizio::Radicale{x, 0, 1, true},
                     esercizio::Radicale{y, 0, 1, true}, cifre);
}

std::string radice(const TestoDelValore& radicando) {
  const bool intero = semplice(radicando) && radicando.forma == Forma::kIntero;
  return "\u221a" + traParentesi(radicando.testo, !intero);
}

}  // namespace spiegazione
