/*
 * Leaves signs, rounding and powers of ten to testoDelNumero, adding only punctuation.
 */
#include "testo/coordinate.h"

#include "testo/numero.h"

namespace testo {

std::string testoDelleCoordinate(double x, double y, std::optional<int> cifre) {
  return "(" + testoDelNumero(x, cifre) + ", " + testoDelNumero(y, cifre) + ")";
}

}  // namespace testo
