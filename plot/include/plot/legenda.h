#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "esercizio/soluzione.h"
#include "plot/composizione.h"

// The legend, below the picture's area: each curve's equation and the
// dialogue's verdict on it, and the point.
namespace plot {

// The legend's entries: the lines of each curve's two sentences, its
// equation and its verdict, and of the point's; and what the picture's
// description says of them.
struct Legenda {
  std::array<std::vector<std::string>, 2> retta;
  std::array<std::vector<std::string>, 2> parabola;
  std::vector<std::string> punto;
  // The lines of each tangent's sentence, its name and its equation.
  std::vector<std::vector<std::string>> tangenti;
  // The lines of the sentences that name, with their coordinates, the
  // notable points that the picture draws on one spot, or does not mark.
  std::vector<std::string> altri;
  // "P(1, 2)", and the two verdicts in one sentence.
  std::string nomeDelPunto;
  std::string verdetti;
};

// Returns the legend of the picture of `soluzione`, laid out as
// `composizione`.
[[nodiscard]] Legenda legendaDi(const esercizio::Soluzione& soluzione,
                                const Composizione& composizione);

// Returns the height of a page whose legend is `legenda`, below the area.
[[nodiscard]] double altezzaDellaPagina(const Legenda& legenda);

// Writes the legend, below the area: each curve's equation and verdict, or
// why it is not drawn, beside a sample of its stroke when it is drawn; and
// the point.
void scriviLegenda(std::ostream& out, const Legenda& legenda,
                   const Composizione& composizione);

}  // namespace plot
