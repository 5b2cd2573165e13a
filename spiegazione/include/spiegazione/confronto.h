#pragma once

#include <gmpxx.h>

#include <string_view>
#include <vector>

#include "spiegazione/contesto.h"
#include "spiegazione/svolgimento.h"

namespace spiegazione {

// A membership test: the value that decides it, `grandezza` ("il primo
// membro"), `digitato` exactly from the numbers as typed, `deiDoppi`
// exactly from the computer's numbers, and `calcolato` as the computer
// finds it; and `appartiene`, the dialogue's verdict.
struct Prova {
  std::string_view grandezza;
  const mpq_class& digitato;
  // Whether |digitato| < 10⁻⁶, as the record has it.
  bool entro;
  const mpq_class& deiDoppi;
  double calcolato;
  bool appartiene;
};

// Returns the comparison of the typed value of `prova` with the tolerance
// and the verdict it gives about the curve `allaCurva` ("alla retta"); and,
// only when the dialogue's verdict is the other one, why the computer finds
// it.
[[nodiscard]] std::vector<Riga> confronto(const Prova& prova,
                                          std::string_view allaCurva,
                                          const Contesto& contesto);

}  // namespace spiegazione
