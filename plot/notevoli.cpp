#include "plot/notevoli.h"

#include <cstddef>

#include "piano/notevoli.h"

std::vector<Notevole> notevoliDellaScena(const Scena& scena) {
  const piano::PuntiNotevoli notevoli =
      piano::puntiNotevoli(scena.a, scena.b, scena.c);
  std::vector<Notevole> risultato;
  if (notevoli.vertice) {
    risultato.push_back({"vertice", "V", *notevoli.vertice});
  }
  // Two common points are Q₁ and Q₂; one is the point of tangency T, but
  // for a vertical line, or a parabola that is a line, where it is Q.
  const std::vector<piano::Punto>& comuni = notevoli.intersezioni;
  if (comuni.size() == 1) {
    const bool tangente = scena.a != 0.0 && scena.b != 0.0;
    risultato.push_back(
        {"intersezione-1", tangente ? "T" : "Q", comuni.front()});
  } else {
    for (std::size_t i = 0; i < comuni.size(); ++i) {
      risultato.push_back({"intersezione-" + std::to_string(i + 1),
                           i == 0 ? "Q\u2081" : "Q\u2082", comuni[i]});
    }
  }
  for (std::size_t i = 0; i < notevoli.radici.size(); ++i) {
    risultato.push_back(
        {"radice-" + std::to_string(i + 1), "", notevoli.radici[i]});
  }
  return risultato;
}
