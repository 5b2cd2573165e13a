#include "spiegazione/valore.h"

#include <optional>
#include <utility>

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

TestoDelValore esatto(const mpq_class& valore) {
  return testo::testoDellaFrazione(valore);
}

TestoDelValore testoDelRadicale(const esercizio::Radicale& valore) {
  if (esercizio::eRazionale(valore)) {
    return esatto(valore.p);
  }
  if (std::optional<TestoDelValore> scritto =
          testo::testoDelRadicale(valore.p, valore.q, valore.d)) {
    return std::move(*scritto);
  }
  return testoDelReale(esercizio::approssimato(valore, kBit),
                       testo::kCifreArrotondate);
}

TestoDelValore testoDelCalcolato(const esercizio::Reale& valore, int cifre) {
  if (valore.esatto) {
    return testoDelRadicale(*valore.esatto);
  }
  return testoDelReale(esercizio::approssimato(valore), cifre);
}

std::string uguale(const TestoDelValore& valore) {
  return (valore.arrotondato ? "\u2248 " : "= ") + valore.testo;
}

std::string fattore(const TestoDelValore& valore) {
  return traParentesi(valore.testo, valore.segno < 0 ||
                                        valore.forma == Forma::kProdotto ||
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
  const bool intero = semplice(radicando) && radicando.forma == Forma::kIntero;
  return "\u221a" + traParentesi(radicando.testo, !intero);
}

}  // namespace spiegazione
