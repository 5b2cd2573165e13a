#pragma once

#include "curves/verifica.h"
#include "esercizio/esercizio.h"

namespace plot {

// A picture's numbers, the doubles read, and the dialogue's verdicts; as
// typed, they are the doubles themselves.
using Scena = Verifica;

// Returns the exercise of `scena`, its numbers as typed the doubles
// themselves.
inline esercizio::Esercizio esercizioDi(const Scena& scena) {
  return {scena, {}};
}

}  // namespace plot
