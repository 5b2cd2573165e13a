/*
 * Splits the path at its last component's extension and joins it again around the number, working
 * on the text alone.
 */
#include "nome_numerato.h"

#include <string>

std::string nomeNumerato(std::string_view percorso, std::size_t numero) {
  const std::size_t barra = percorso.rfind('/');
  const std::size_t inizio = barra == std::string_view::npos ? 0 : barra + 1;
  const std::string_view ultimo = percorso.substr(inizio);
  if (ultimo.empty() || ultimo == "." || ultimo == "..") {
    return std::string(percorso);
  }
  // A leading dot hides a file; it starts no extension.
  const std::size_t punto = ultimo.rfind('.');
  // `punto` counts from `inizio`: in "d.x/fig.svg", 4 + 3 gives 7, and the folder's dot plays no
  // part.
  const std::size_t dove = punto == std::string_view::npos || punto == 0
                               ? percorso.size()
                               : inizio + punto;
  return std::string(percorso.substr(0, dove)) + "-" + std::to_string(numero) +
         std::string(percorso.substr(dove));
}
