#include "spiegazione/valore.h"

#include <algorithm>

#include "testo/numero.h"

TestoDelValore calcolato(double valore, bool verificato) {
  if (verificato) {
    return testoDelRazionale(mpq_class(valore));
  }
  return {testoDelNumero(valore, kCifreCalcolate), true};
}

TestoDelValore letto(double valore) { return {testoDelNumero(valore), false}; }

std::string uguale(const TestoDelValore& valore) {
  return (valore.arrotondato ? "\u2248 " : "= ") + valore.testo;
}

std::string fattore(double valore) {
  const std::string testo = testoDelNumero(valore);
  return valore < 0 ? "(" + testo + ")" : testo;
}

std::string fattore(const TestoDelValore& valore) {
  // Every negative number's text starts with the minus sign.
  const bool negativo = valore.testo.rfind("\u2212", 0) == 0;
  return negativo ? "(" + valore.testo + ")" : valore.testo;
}

std::string base(double valore) { return base(letto(valore)); }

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
