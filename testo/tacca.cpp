#include "testo/tacca.h"

#include <algorithm>
#include <cmath>

#include "testo/numero.h"

namespace testo {

std::string testoDellaTacca(double valore, double passo) {
  if (valore == 0.0) {
    return "0";
  }
  // The digits down to the place of the step's first digit.
  const int cifre =
      static_cast<int>(std::floor(std::log10(std::fabs(valore)))) -
      static_cast<int>(std::floor(std::log10(passo))) + 1;
  return testoDelNumero(valore, std::max(cifre, 1));
}

}  // namespace testo
