#include "esercizio/reale.h"

#include "esercizio/aritmetica.h"

namespace esercizio {

namespace {

// The bits of an exact value's approximation: a double's 53 many times
// over, for any digits a text shows.
constexpr unsigned long kBitDellApprossimazione = 256;

}  // namespace

Reale realeEsatto(const Radicale& valore) { return {valore, {}, 0.0}; }

double doppio(const Reale& valore) {
  return valore.esatto ? doppio(*valore.esatto) : valore.doppio;
}

mpf_class approssimato(const Reale& valore) {
  return valore.esatto ? approssimato(*valore.esatto, kBitDellApprossimazione)
                       : valore.approssimato;
}

}  // namespace esercizio
