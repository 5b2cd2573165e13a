#pragma once

#include <string>

#include "curves/verifica.h"

// What the program shows of an exercise besides its verdicts, each made in
// this one place for the dialogue, the table and the worksheet alike.

// Returns the working of `verifica`, as --spiega writes it: after a blank
// line, in lines that fit a terminal.
[[nodiscard]] std::string calcoliDellEsercizio(const Verifica& verifica);

// Returns the picture of `verifica`, as --svg writes it: a whole SVG 1.1
// document.
[[nodiscard]] std::string figuraDellEsercizio(const Verifica& verifica);
