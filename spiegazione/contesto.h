#pragma once

#include <string>

#include "curves/verifica.h"
#include "esercizio/calcoli.h"

namespace spiegazione {

// What the working of one exercise is about: the dialogue's doubles and
// verdicts, the numbers as typed, exactly, and every value they give.
struct Contesto {
  const Verifica& verifica;
  const esercizio::Dati& dati;
  const esercizio::Calcoli& calcoli;
};

}  // namespace spiegazione
