#pragma once

#include <string>

namespace testo {

// What the text of a value is made of, for where it needs parentheses.
enum class Forma {
  kIntero,    // digits alone: "12", "0"
  kDecimale,  // digits and a point: "12.5"
  kPotenza,   // a power of ten alone: "10⁶"
  kProdotto,  // a number times a power of ten: "2.5·10⁶"
  kRadice,    // a square root and its factor: "√2", "3√10"
  kFrazione,  // a fraction: "2/3", "√2/2", "(−1 + √5)/2"
  kSomma,  // a sum of terms, or a formula of them: "1 − √2", "x² − 2x"
};

// A value as text, and what the text is, told where the text is written,
// so that a formula that holds it never reads it back.
struct TestoDelValore {
  std::string testo;
  // Whether the text is rounded.
  bool arrotondato = false;
  // The sign the text starts with: −1 when with a minus sign, the value's
  // or, in a sum, that of its first term; 0 when the text is "0"; 1
  // otherwise.
  int segno = 1;
  Forma forma = Forma::kIntero;
};

}  // namespace testo
