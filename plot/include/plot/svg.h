#pragma once

#include <string>
#include <string_view>

#include "plot/documento.h"
#include "plot/etichette.h"
#include "plot/riquadro.h"

// The SVG text of the picture's pieces.
namespace plot {

// Returns a pixel position, absolute or relative, with two decimals.
[[nodiscard]] std::string numero(double valore);

// Returns `testo` as the content of a <text> of size `corpo`: each
// exponent's superscript characters as ordinary ones, raised and smaller in
// a <tspan>, which every renderer draws whatever its font has; the text
// after it back on the baseline.
[[nodiscard]] std::string testoSvg(std::string_view testo, double corpo);

// The rectangle `riquadro` of the area, to be written as the attributes of
// a rect straight to a document.
struct Rettangolo {
  Riquadro riquadro;
};

// Writes the attributes x, y, width and height of `rettangolo`.
Documento& operator<<(Documento& out, const Rettangolo& rettangolo);

// Writes `etichetta`, of size `corpo`, over a white ground as large as its
// box: nothing drawn before it shows through, so that no line turns its
// minus into a plus. Its text has the id `nome`, unless that is "".
void scriviSuFondo(Documento& out, const Etichetta& etichetta, double corpo,
                   std::string_view nome = "");

// Writes `etichetta`, of size `corpo`, where nothing is drawn under it, its
// text with the id `nome` unless that is "".
void scriviTesto(Documento& out, const Etichetta& etichetta, double corpo,
                 std::string_view nome = "");

}  // namespace plot
