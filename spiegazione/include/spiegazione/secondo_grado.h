#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "esercizio/secondo_grado.h"
#include "spiegazione/svolgimento.h"

namespace spiegazione {

// Returns the discriminant of `equazione`, a ≠ 0, named `nome`, with its
// numbers in the notation `cifre` of valore.h, as a formula on a line of its
// own: "Δ = b² − 4ac = (−1)² − 4·1·1 = −3" with `conLettere`, for the
// parabola's own coefficients alone, and "Δₘ = (−18)² − 4·1·17 = 256"
// otherwise.
[[nodiscard]] std::vector<Riga> discriminante(
    const esercizio::SecondoGrado& equazione, std::string_view nome,
    bool conLettere, int cifre);

// Returns `equazione`, a ≠ 0, in the unknown `incognita`, solved as a
// textbook solves it: an incomplete one without a discriminant, a spuria
// one by factoring and a pura one directly; a complete one by its
// discriminant `nome` ("Δₓ"), which is written first unless `giaScritto`,
// where the equation is the parabola's own, and its formulas have the
// letters a, b and c too; its values in the notation `cifre` of valore.h.
// It ends with the solutions, each named: "da cui x₁ = 0 e x₂ = 2", or that
// there are none.
[[nodiscard]] std::vector<Riga> risoluzione(
    const esercizio::SecondoGrado& equazione, std::string_view incognita,
    std::string_view nome, bool giaScritto, int cifre);

// Returns `equazione`, a ≠ 0, with Δ = 0, as the square it is,
// "(m + 1)² = 0", "−2(x − 3)² = 0", in the unknown `incognita` and the
// notation `cifre`; nothing where Δ ≠ 0 or a value in it is rounded.
[[nodiscard]] std::optional<std::string> quadratoDi(
    const esercizio::SecondoGrado& equazione, std::string_view incognita,
    int cifre);

// Returns the sentence that ends an equation written as a square: "da cui
// m = −1 (soluzione doppia).", with `equazione`'s one solution.
[[nodiscard]] Riga soluzioneDoppia(const esercizio::SecondoGrado& equazione,
                                   std::string_view incognita, int cifre);

}  // namespace spiegazione
