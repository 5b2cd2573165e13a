#pragma once

#include <string>
#include <vector>

#include "esercizio/esercizio.h"

// Returns the worksheet of `esercizi`, with their verdicts, as one HTML5
// page to print on A4: the title "Retta e parabola", the exercises numbered
// from 1 as a textbook words them, and then, from a new page, "Soluzioni":
// for each exercise its picture, as --svg draws it, and its working, as
// --spiega writes it. The page needs nothing from outside itself.
[[nodiscard]] std::string schedaHtml(
    const std::vector<esercizio::Esercizio>& esercizi);
