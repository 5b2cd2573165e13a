#pragma once

#include <string>

// Returns the line's equation as a person writes it, "x − y + 1 = 0" for
// (1, −1, 1): zero terms left out, 1 and −1 written as a sign, each number
// as testoDelNumero writes it.
[[nodiscard]] std::string equazioneDellaRetta(double a, double b, double c);

// Returns the parabola's equation, "y = x² − x + 1" for (1, −1, 1).
[[nodiscard]] std::string equazioneDellaParabola(double a, double b, double c);
