#pragma once

#include <string>

// Returns `valore` as a person writes it: in the shortest form that reads
// back exactly, with a true minus sign (U+2212), and 0 for either zero.
[[nodiscard]] std::string testoDelNumero(double valore);

// Returns the line's equation as a person writes it, "x − y + 1 = 0" for
// (1, −1, 1): zero terms left out, 1 and −1 written as a sign.
[[nodiscard]] std::string equazioneDellaRetta(double a, double b, double c);

// Returns the parabola's equation, "y = x² − x + 1" for (1, −1, 1).
[[nodiscard]] std::string equazioneDellaParabola(double a, double b, double c);

// Returns the label of a grid line at `valore`, the lines being `passo`
// apart: as printf's %g writes it ("-2", "0.5", "1e+06"), with just the
// digits that tell neighbouring lines apart.
[[nodiscard]] std::string testoDellaTacca(double valore, double passo);
