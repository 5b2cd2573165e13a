#pragma once

#include <optional>

#include "esercizio/esercizio.h"
#include "ingresso.h"
#include "lettore.h"

namespace app {

// What one dialogue was told and answered.
struct EsitoDialogo {
  esercizio::Esercizio esercizio;
  // The first value that could not be read, if any: then the numbers of
  // `esercizio` are not all the ones typed.
  std::optional<LetturaFallita> fallimento;
  // True if the dialogue has written the error line of `fallimento`
  // already, as it does at a terminal.
  bool fallimentoScritto = false;
};

// Runs the whole dialogue on std::cout, reading the five numbers from
// `ingresso`: the prompts, the two verdicts and the two "oggetto eliminato"
// lines, whatever is read. At a terminal, a question whose numbers could
// not be read is asked again; when the numbers cannot all be read, the
// dialogue writes why and no verdicts; and the rest of the last number's
// line, read or not, is thrown away.
EsitoDialogo eseguiDialogo(Ingresso& ingresso);

}  // namespace app
