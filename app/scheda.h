#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "esercizio/esercizio.h"

// One exercise of the worksheet, and its number in the table: the number
// of its line.
struct EsercizioDellaScheda {
  std::size_t numero = 0;
  esercizio::Esercizio esercizio;
};

// Returns the worksheet of `esercizi`, with their verdicts, as one HTML5
// page to print on A4: the title "Retta e parabola", the exercises, numbered as
// in the table, as a textbook words them, and then, from a new page,
// "Soluzioni": for each exercise its picture, as --svg draws it, and its
// working, as
// --spiega writes it. The page needs nothing from outside itself.
// Throws std::bad_alloc when memory runs out: a page cut short would read
// as whole.
[[nodiscard]] std::string schedaHtml(
    const std::vector<EsercizioDellaScheda>& esercizi);
