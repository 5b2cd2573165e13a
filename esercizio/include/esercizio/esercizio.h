#pragma once

#include <string>

#include "curves/verifica.h"

// The exercise's mathematics, exactly: every point and number that the
// working and the picture show, derived once from exact rationals.
namespace esercizio {

// The five numbers as they were typed, in the dialogue's order. An empty
// text stands for the double that was read, taken exactly.
struct Testi {
  std::string x;
  std::string y;
  std::string a;
  std::string b;
  std::string c;
};

// One exercise as the dialogue read it: the doubles it decided with and its
// verdicts, and each number as it was typed.
struct Esercizio {
  Verifica verifica;
  Testi testi;
};

}  // namespace esercizio
