#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "spiegazione/contesto.h"
#include "spiegazione/svolgimento.h"

namespace spiegazione {

// Returns the parts b) and c) of the working, the parabola
// y = a·x² + b·x + c: its equation, the point's abscissa put into it, the
// deviation and the verdict; with a ≠ 0 the vertex, the axis, the focus,
// the directrix and the real roots, and with a = 0, without c), that it is
// a line; and last, beyond what the parts ask, the distance of the point
// and its nearest point.
[[nodiscard]] std::vector<Parte> partiDellaParabola(const Contesto& contesto);

// Returns the sentence, one wording wherever the working says it, that with
// a = 0 `soggetto`, "l'equazione", is of first degree and is the line
// `equazione`, not a parabola.
[[nodiscard]] Riga primoGrado(std::string_view soggetto,
                              const std::string& equazione);

}  // namespace spiegazione
