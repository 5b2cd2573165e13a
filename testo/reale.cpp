#include "testo/reale.h"

#include <string>

#include "testo/numero.h"

namespace testo {

TestoDelValore testoDelReale(const mpf_class& valore, int cifre) {
  if (sgn(valore) == 0) {
    return {"0", true, 0, Forma::kIntero};
  }
  // The digits of |valore| = 0.d₁d₂…·10^esponente, rounded to `cifre`.
  mp_exp_t esponente = 0;
  const mpf_class modulo = abs(valore);
  const std::string significative =
      modulo.get_str(esponente, 10, static_cast<std::size_t>(cifre));
  return testoArrotondato(cifre, sgn(valore) < 0, significative,
                          static_cast<int>(esponente - 1));
}

}  // namespace testo
