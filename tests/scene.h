#pragma once

#include "curves/verifica.h"
#include "esercizio/esercizio.h"
#include "esercizio/risolvi.h"
#include "esercizio/soluzione.h"

namespace plot {

// A picture's numbers, the doubles read, and the dialogue's verdicts; as
// typed, they are the doubles themselves.
using Scena = Verifica;

// Returns the exercise of `scena`, its numbers as typed the doubles
// themselves, solved for its picture.
inline esercizio::Soluzione soluzioneDi(const Scena& scena) {
  return esercizio::risolviEsercizio({scena, {}}, true);
}

}  // namespace plot
