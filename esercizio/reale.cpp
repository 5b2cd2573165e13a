#include "esercizio/reale.h"

namespace esercizio {

namespace {

// The bits of an exact value's approximation: a double's 53 many times
// over, for any digits a text shows.
constexpr unsigned long kBitDellApprossimazione = 256;

}  // namespace

Reale realeEsatto(const Radicale& valore) {
  return {valore, approssimato(valore, kBitDellApprossimazione),
          doppio(valore)};
}

}  // namespace esercizio
