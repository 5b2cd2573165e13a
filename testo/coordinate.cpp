#include "testo/coordinate.h"

#include "testo/numero.h"
#include "testo/separatori.h"

namespace testo {

std::string testoDellaCoppia(std::string_view x, std::string_view y) {
  std::string coppia = "(";
  coppia += x;
  coppia += separatoreDelleCoordinate();
  coppia += y;
  coppia += ')';
  return coppia;
}

std::string testoDelleCoordinate(double x, double y, std::optional<int> cifre) {
  return testoDellaCoppia(testoDelNumero(x, cifre), testoDelNumero(y, cifre));
}

}  // namespace testo
