#include "scheda.h"

#include <cstddef>
#include <new>
#include <sstream>
#include <string>
#include <string_view>

#include "base64.h"
#include "esercizio/risolvi.h"
#include "esercizio/soluzione.h"
#include "html.h"
#include "svolgimento.h"
#include "testo/coordinate.h"
#include "testo/equazione.h"

namespace {

// The page's title, and its first heading.
constexpr std::string_view kTitolo = "Retta e parabola";

// The print style: A4 with margins of 2 cm, black on white, so that it
// reads in greyscale too; no exercise or solution split across two pages
// where it fits on one. Fonts are named that have superscript and
// subscript digits.
constexpr std::string_view kStile = R"(@page { size: A4; margin: 2cm; }
html { color: #000; background: #fff; }
body {
  margin: 0;
  font-family: "DejaVu Serif", "Liberation Serif", serif;
  font-size: 12pt;
  line-height: 1.4;
}
@media screen { body { max-width: 17cm; margin: 2em auto; } }
h1 { font-size: 20pt; margin: 0 0 0.8em; }
h2 { font-size: 16pt; margin: 0 0 0.4em; break-after: avoid; }
h3 { font-size: 13pt; margin: 0 0 0.4em; break-after: avoid; }
ol { margin: 0; padding-left: 1.8em; }
li { margin-bottom: 0.6em; break-inside: avoid; }
.formula { white-space: nowrap; }
.soluzioni { break-before: page; }
.soluzione { break-inside: avoid; margin-bottom: 1.5em; }
.soluzione img { display: block; width: 8cm; margin: 0 0 0.5em; }
pre {
  margin: 0;
  font-family: "DejaVu Sans Mono", "Liberation Mono", monospace;
  font-size: 8pt;
  line-height: 1.15;
  white-space: pre-wrap;
}
)";

// Returns `testo` as HTML, kept on one line: a point or an equation.
std::string formula(std::string_view testo) {
  return "<span class=\"formula\">" + testoHtml(testo) + "</span>";
}

// Returns the exercise of `verifica` as a textbook words it, in HTML:
// "Verifica se il punto P(1, 2) appartiene alla retta x − y + 1 = 0 e alla
// parabola y = x² − x + 1.", the equations written as the legend writes
// them.
std::string consegna(const Verifica& verifica) {
  const double a = verifica.a;
  const double b = verifica.b;
  const double c = verifica.c;
  const std::string punto = formula(
      "P" + testo::testoDelleCoordinate(verifica.punto.x, verifica.punto.y));
  const std::string parabola =
      std::string(a == 0.0 ? "parabola degenere " : "parabola ") +
      formula(testo::equazioneDellaParabola(a, b, c));
  const std::string retta = formula(testo::equazioneDellaRetta(a, b, c));
  // With a = b = 0 the equation is no line's.
  if (a == 0.0 && b == 0.0) {
    return "Verifica se il punto " + punto + " soddisfa l'equazione " + retta +
           " e se appartiene alla " + parabola + ".";
  }
  return "Verifica se il punto " + punto + " appartiene alla retta " + retta +
         " e alla " + parabola + ".";
}

// Writes the solution of exercise `numero` on `out`: its picture and its
// working.
void scriviSoluzione(std::ostream& out, std::size_t numero,
                     const esercizio::Esercizio& esercizio) {
  // Solved once, for the working and the picture alike.
  const esercizio::Soluzione soluzione =
      esercizio::risolviEsercizio(esercizio, true);
  std::string calcoli = calcoliDellEsercizio(soluzione);
  // It starts with a blank line, which the page does not need.
  calcoli.erase(0, calcoli.find_first_not_of('\n'));
  out << "<section class=\"soluzione\">\n"
      << "<h3>Esercizio " << numero << "</h3>\n"
      << "<img src=\"data:image/svg+xml;base64,"
      << inBase64(figuraDellEsercizio(soluzione))
      << "\" alt=\"Il disegno dell'esercizio " << numero << "\">\n"
      << "<pre>" << testoHtml(calcoli) << "</pre>\n"
      << "</section>\n";
}

}  // namespace

std::string schedaHtml(const std::vector<EsercizioDellaScheda>& esercizi) {
  std::ostringstream out;
  out << "<!DOCTYPE html>\n"
      << "<html lang=\"it\">\n"
      << "<head>\n"
      << "<meta charset=\"utf-8\">\n"
      << "<title>" << kTitolo << "</title>\n"
      << "<style>\n"
      << kStile << "</style>\n"
      << "</head>\n"
      << "<body>\n"
      << "<h1>" << kTitolo << "</h1>\n";
  if (!esercizi.empty()) {
    out << "<ol>\n";
    for (const EsercizioDellaScheda& voce : esercizi) {
      out << "<li value=\"" << voce.numero << "\">"
          << consegna(voce.esercizio.verifica) << "</li>\n";
    }
    out << "</ol>\n"
        << "<section class=\"soluzioni\">\n"
        << "<h2>Soluzioni</h2>\n";
    for (const EsercizioDellaScheda& voce : esercizi) {
      scriviSoluzione(out, voce.numero, voce.esercizio);
    }
    out << "</section>\n";
  }
  out << "</body>\n"
      << "</html>\n";
  // A string stream that cannot grow fails, and keeps what it holds.
  if (!out) {
    throw std::bad_alloc();
  }
  return out.str();
}
