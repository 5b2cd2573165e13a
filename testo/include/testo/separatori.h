#pragma once

namespace testo {

// How the numbers that the program writes separate their decimals, and a
// point's two coordinates.
enum class Separatori {
  kPunto,    // "0.5" and "(0.5, 0.75)", as the "C" locale writes them
  kVirgola,  // "0,5" and "(0,5; 0,75)", as an Italian textbook writes them
};

// Returns the separators of every number that testo writes: kVirgola when
// the decimal separator of the LC_NUMERIC locale, as the environment names
// it (LC_ALL, then LC_NUMERIC, then LANG), is the comma, and kPunto
// otherwise, or when that locale is not installed. The locale is looked at
// once, when a number is first written, and never made the program's: the
// numbers are read in the "C" locale's format all the same, and the
// dialogue, which writes none of these numbers, writes the same bytes in
// any locale.
[[nodiscard]] Separatori separatori();

// Returns the separators of the LC_NUMERIC locale that the environment
// names now, as separatori() finds them the first time.
[[nodiscard]] Separatori separatoriDelLocale();

// Makes the separators `voluti` for the rest of the run, whatever the
// locale says: for the tests, which must not depend on the locale they
// run in.
void impostaSeparatori(Separatori voluti);

// Returns the decimal separator of the numbers written, '.' or ','.
[[nodiscard]] char separatoreDecimale();

// Returns what goes between a point's two coordinates, ", " or "; ".
[[nodiscard]] const char* separatoreDelleCoordinate();

}  // namespace testo
