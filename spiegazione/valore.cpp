#include "spiegazione/valore.h"

#include <algorithm>

#include "testo/numero.h"
#include "testo/reale.h"

using testo::testoDelNumero;
using testo::testoDelRazionale;
using testo::testoDelReale;
using testo::TestoDelValore;

namespace spiegazione {

TestoDelValore letto(double valore) { return {testoDelNumero(valore), false}; }

TestoDelValore testoDelRadicale(const esercizio::Radicale& valore) {
  if (esercizio::eRazionale(valore)) {
    return testoDelRazionale(valore.p);
  }
  // Far more bits than the digits need, and computed without cancelling.
  constexpr unsigned long kBit = 128;
  return testoDelReale(esercizio::approssimato(valore, kBit), kCifreCalcolate);
}

TestoDelValore testoDelCalcolato(const esercizio::Reale& valore) {
  if (valore.esatto && esercizio::eRazionale(*valore.esatto)) {
    return testoDelRazionale(valore.esatto->p);
  }
  return testoDelReale(valore.approssimato, kCifreCalcolate);
}

std::string uguale(const TestoDelValore& valore) {
  return (valore.arrotondato ? "\u2248 " : "= ") + valore.testo;
}

std::string fattore(const TestoDelValore& valore) {
  // Every negative number's text starts with the minus sign.
  const bool negativo = valore.testo.rfind("\u2212", 0) == 0;
  return negativo ? "(" + valore.testo + ")" : valore.testo;
}

std::string base(const TestoDelValore& valore) {
  const std::string& testo = valore.testo;
  const bool semplice =
      !valore.arrotondato &&
      std::all_of(testo.begin(), testo.end(), [](char carattere) {
        return (carattere >= '0' && carattere <= '9') || carattere == '.';
      });
  return semplice ? testo : "(" + testo + ")";
}

std::string puntoDiNome(std::string_view nome, const TestoDelValore& x,
                        const TestoDelValore& y) {
  const std::string coppia = "(" + x.testo + ", " + y.testo + ")";
  if (x.arrotondato || y.arrotondato) {
    return std::string(nome) + " \u2248 " + coppia;
  }
  return std::string(nome) + coppia;
}

std::string radice(const TestoDelValore& radicando) {
  const std::string& testo = radicando.testo;
  const bool intero =
      !radicando.arrotondato &&
      std::all_of(testo.begin(), testo.end(), [](char carattere) {
        return carattere >= '0' && carattere <= '9';
      });
  if (intero) {
    return "\u221a" + testo;
  }
  return "\u221a(" + std::string(radicando.arrotondato ? "\u2248 " : "") +
         testo + ")";
}

}  // namespace spiegazione
