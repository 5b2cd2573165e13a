#include "pagina_della_scheda.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/base64.h"
#include "app/html.h"
#include "curves/verifica.h"
#include "esercizio/soluzione.h"
#include "spiegazione/svolgimento.h"
#include "svolgimento.h"
#include "testo/caratteri.h"
#include "testo/coordinate.h"
#include "testo/equazione.h"

namespace app {

namespace {

// The page's title where the file of exercises does not open with one.
constexpr std::string_view kTitolo = "Retta e parabola";

// The print style. A4, black on white, so that it reads in greyscale too.
// The page's own margin boxes, the page number among them, take the place
// of the browser's header and footer, which Chromium leaves out wherever a
// page defines its own. A heading, the questions of a series, a part's
// answer and the line that leads into a formula stay with what follows
// them, and an exercise, the formulas displayed one under the other and a
// solution's picture with its title are not split across two pages or
// columns; the solutions follow one another, each from a new page only
// where its picture does not fit. The margins above and below are narrow,
// for a solution's working and its picture to share a page, the lower one
// still wide enough for the page number to stay clear of what a printer
// leaves white; and a solution's spacing is as tight as still reads well,
// its heading small, for its working to end on its picture's page wherever
// it can: with any tighter leading, the lines of 8 pt touch. The fonts
// named have superscript and subscript digits, and an italic.
constexpr std::string_view kStile = R"(@page {
  size: A4;
  margin: 10mm 18mm 12mm;
  @top-left { content: ""; }
  @top-center { content: ""; }
  @top-right { content: ""; }
  @bottom-left { content: ""; }
  @bottom-right { content: ""; }
  @bottom-center {
    content: counter(page);
    font: 9pt "DejaVu Serif", "Liberation Serif", serif;
  }
}
html { color: #000; background: #fff; }
body {
  margin: 0;
  font-family: "DejaVu Serif", "Liberation Serif", serif;
  font-size: 10.5pt;
  line-height: 1.3;
}
@media screen { body { max-width: 17.4cm; margin: 2em auto; } }
h1 { font-size: 17pt; margin: 0 0 0.3em; }
h2 { font-size: 14pt; margin: 0 0 0.5em; break-after: avoid; }
h3 { font-size: 11pt; margin: 0 0 0.3em; break-after: avoid; }
p { margin: 0; }
.intestazione { margin: 0 0 1.2em; }
ol { list-style: none; margin: 0; padding: 0; }
.serie { margin: 0 0 1.2em; }
.consegna { break-inside: avoid; break-after: avoid; margin: 0 0 0.4em; }
.esercizio { break-inside: avoid; margin: 0 0 0.2em; padding-left: 2.4em; }
.parti li { padding-left: 1.6em; }
.numero {
  display: inline-block;
  box-sizing: border-box;
  width: 2.4em;
  margin-left: -2.4em;
  padding-right: 0.45em;
  text-align: right;
  font-weight: bold;
}
.lettera { display: inline-block; width: 1.6em; margin-left: -1.6em; }
.formula { white-space: nowrap; }
.soluzioni { break-before: page; }
.soluzione {
  margin: 0 0 1.5em;
  font-size: 8pt;
  line-height: 1.1;
}
.svolgimento { columns: 2; column-gap: 5mm; }
.testa { break-inside: avoid; break-after: avoid; margin: 0 0 0.1em; }
.dati {
  display: flex;
  flex-wrap: wrap;
  align-items: baseline;
  column-gap: 1.5em;
  margin: 0;
}
.soluzione h3 { font-size: 10pt; margin: 0; }
.soluzione img { display: block; }
.parte { margin: 0 0 0.15em; }
.risposta { break-inside: avoid; break-after: avoid; }
.guida { break-inside: avoid; break-after: avoid; }
.mostrata { break-inside: avoid; padding-left: 1.5em; }
)";

// How high a letter of the picture prints at the least, in millimetres.
constexpr double kCorpoDellaFigura = 2.5;

// The width of the page's text, in millimetres: A4's less the margins of
// kStile's @page.
constexpr double kLarghezzaDelTesto = 210 - 2 * 18;

// The longest piece of mathematics, in characters, that a line keeps
// whole: a longer one may break, rather than run past the margin.
constexpr std::size_t kFormulaIntera = 32;

// Returns true if and only if `carattere` is a Latin letter, which
// mathematics sets in italics.
bool letteraLatina(char carattere) {
  return (carattere >= 'a' && carattere <= 'z') ||
         (carattere >= 'A' && carattere <= 'Z');
}

// Returns the mathematics `testo` in HTML, its Latin letters in italics,
// whole on its line where it is short.
std::string pezzoDiMatematica(std::string_view testo) {
  std::string html = testo::caratteri(testo) <= kFormulaIntera
                         ? "<span class=\"formula\">"
                         : "<span>";
  bool corsivo = false;
  for (const char carattere : testo) {
    if (letteraLatina(carattere) != corsivo) {
      corsivo = !corsivo;
      html += corsivo ? "<i>" : "</i>";
    }
    html += testoHtml(std::string_view(&carattere, 1));
  }
  if (corsivo) {
    html += "</i>";
  }
  return html + "</span>";
}

// Returns the mathematics `testo` in HTML, as pezzoDiMatematica writes it;
// a long one breaks first after a comma, as between the coordinates of a
// point, where it reads best.
std::string matematica(std::string_view testo) {
  constexpr std::string_view kVirgola = ", ";
  if (testo::caratteri(testo) <= kFormulaIntera) {
    return pezzoDiMatematica(testo);
  }
  std::string html = "<span>";
  for (std::size_t virgola = testo.find(kVirgola);
       virgola != std::string_view::npos; virgola = testo.find(kVirgola)) {
    html += pezzoDiMatematica(testo.substr(0, virgola + 1)) + " ";
    testo.remove_prefix(virgola + kVirgola.size());
  }
  return html + pezzoDiMatematica(testo) + "</span>";
}

// Returns the piece `pezzo` of a line of the working in HTML: mathematics,
// or words with typographic apostrophes, where the letter x or y that
// stands alone, the name of an axis, is set as mathematics is.
std::string pezzoHtml(const spiegazione::Pezzo& pezzo) {
  if (pezzo.genere == spiegazione::Genere::kMatematica) {
    return matematica(pezzo.testo);
  }
  const std::string& parole = pezzo.testo;
  std::string html;
  for (std::size_t i = 0; i < parole.size(); ++i) {
    const char carattere = parole[i];
    const bool sola =
        (carattere == 'x' || carattere == 'y') &&
        (i == 0 || !letteraLatina(parole[i - 1])) &&
        (i + 1 == parole.size() || !letteraLatina(parole[i + 1])) &&
        (i == 0 || parole[i - 1] != '\'');
    if (sola) {
      html += std::string("<i>") + carattere + "</i>";
    } else if (carattere == '\'') {
      html += "’";
    } else {
      html += testoHtml(std::string_view(&carattere, 1));
    }
  }
  return html;
}

// Returns what the part `quesito` of the exercises that give `curve` asks,
// in HTML, as a textbook words it for a series: in the infinitive.
std::string_view domanda(spiegazione::Quesito quesito, Curve curve) {
  switch (quesito) {
    case spiegazione::Quesito::kRetta:
      switch (curve) {
        case Curve::kRettaEParabola:
          return "verificare se <i>P</i> appartiene alla retta";
        case Curve::kDueRette:
          return "verificare se <i>P</i> appartiene alla prima retta";
        case Curve::kEquazioneERetta:
          break;
      }
      return "verificare se le coordinate di <i>P</i> soddisfano "
             "l’equazione";
    case spiegazione::Quesito::kParabola:
      switch (curve) {
        case Curve::kRettaEParabola:
          return "verificare se <i>P</i> appartiene alla parabola";
        case Curve::kDueRette:
          return "verificare se <i>P</i> appartiene alla seconda retta";
        case Curve::kEquazioneERetta:
          break;
      }
      return "verificare se <i>P</i> appartiene alla retta";
    case spiegazione::Quesito::kElementi:
      return "determinare vertice, asse di simmetria, fuoco e direttrice "
             "della parabola";
    case spiegazione::Quesito::kSistema:
      switch (curve) {
        case Curve::kRettaEParabola:
          return "stabilire se la retta è secante, tangente o esterna alla "
                 "parabola e trovare gli eventuali punti comuni";
        case Curve::kDueRette:
          // With a = 0 the first line is horizontal and the second, of
          // slope b ≠ 0, meets it: always in one point.
          return "determinare il punto di intersezione delle due rette";
        case Curve::kEquazioneERetta:
          break;
      }
      return "risolvere il sistema delle due equazioni";
    case spiegazione::Quesito::kTangenti:
      break;
  }
  return "determinare le eventuali tangenti alla parabola condotte da "
         "<i>P</i>";
}

// Returns what the exercises that give `curve` give, in HTML.
std::string_view dati(Curve curve) {
  switch (curve) {
    case Curve::kRettaEParabola:
      break;
    case Curve::kDueRette:
      return "un punto <i>P</i> e due rette";
    case Curve::kEquazioneERetta:
      return "un punto <i>P</i>, un’equazione e una retta";
  }
  return "un punto <i>P</i>, una retta e una parabola";
}

// How a sentence names some exercises: where they are, at its start, or
// whose, after "le stesse".
enum class Caso { kIn, kDi };

// Returns the exercises `primo` to `ultimo`, named in the case `caso` as
// Italian names them: "Nell’esercizio 14", "Negli esercizi 16 e 17",
// "Negli esercizi da 1 a 13" at the start of a sentence; "dell’esercizio
// 14", "degli esercizi 16 e 17", "degli esercizi da 1 a 13" after it.
std::string esercizi(std::size_t primo, std::size_t ultimo, Caso caso) {
  assert(primo >= 1 && primo <= ultimo);
  const bool inTesta = caso == Caso::kIn;
  if (primo == ultimo) {
    return std::string(inTesta ? "Nell’esercizio " : "dell’esercizio ") +
           std::to_string(primo);
  }
  const std::string fino = std::to_string(ultimo);
  const std::string gli = inTesta ? "Negli esercizi " : "degli esercizi ";
  if (ultimo == primo + 1) {
    return gli + std::to_string(primo) + " e " + fino;
  }
  return gli + "da " + std::to_string(primo) + " a " + fino;
}

// Returns the end of a series' questions, and the opening of the list of
// its exercises, from the `primo`-th on.
std::string listaDellaSerie(std::size_t primo) {
  return "</div>\n<ol class=\"esercizi\" start=\"" + std::to_string(primo) +
         "\">\n";
}

// Returns the number that `testo` starts with, or 0.
double numeroIniziale(std::string_view testo) {
  // As the picture writes its numbers, in any locale.
  double numero = 0.0;
  std::from_chars(testo.data(), testo.data() + testo.size(), numero);
  return numero;
}

// Returns the width, in millimetres, at which the picture `svg` prints its
// smallest letters kCorpoDellaFigura high, as far as the text's width: its
// viewBox's width against its smallest font-size, that of the root, of a
// group or of a text. A superscript's or a subscript's, in a <tspan>, is
// left aside: a textbook sets those smaller too.
double larghezzaDellaFigura(std::string_view svg) {
  constexpr std::string_view kVista = " viewBox=\"";
  constexpr std::string_view kCorpo = " font-size=\"";
  constexpr std::string_view kIndice = "<tspan";
  double larghezza = 0.0;
  if (const std::size_t vista = svg.find(kVista);
      vista != std::string_view::npos) {
    const std::size_t inizio = vista + kVista.size();
    std::string_view numeri =
        svg.substr(inizio, svg.find('"', inizio) - inizio);
    // "x y width height": the third number.
    for (int prima = 0; prima < 2; ++prima) {
      numeri.remove_prefix(std::min(numeri.find(' ') + 1, numeri.size()));
    }
    larghezza = numeroIniziale(numeri);
  }
  double corpo = 0.0;
  for (std::size_t dove = svg.find(kCorpo); dove != std::string_view::npos;
       dove = svg.find(kCorpo, dove + 1)) {
    if (svg.substr(svg.rfind('<', dove), kIndice.size()) == kIndice) {
      continue;
    }
    const double questo = numeroIniziale(svg.substr(dove + kCorpo.size()));
    if (questo > 0.0 && (corpo == 0.0 || questo < corpo)) {
      corpo = questo;
    }
  }
  if (larghezza <= 0.0 || corpo <= 0.0) {
    return kLarghezzaDelTesto;
  }
  return std::min(kLarghezzaDelTesto, kCorpoDellaFigura * larghezza / corpo);
}

// Returns `millimetri`, rounded up to a tenth, as CSS writes a length:
// "133.4mm".
std::string lunghezzaCss(double millimetri) {
  constexpr double kDecimi = 10;
  // More than a length of the page ever takes.
  constexpr std::size_t kCaratteri = 32;
  std::array<char, kCaratteri> cifre{};
  const std::to_chars_result scritte = std::to_chars(
      cifre.data(), cifre.data() + cifre.size(),
      std::ceil(millimetri * kDecimi) / kDecimi, std::chars_format::fixed, 1);
  return std::string(cifre.data(), scritte.ptr) + "mm";
}

// Returns the pieces of `riga` in HTML.
std::string rigaHtml(const spiegazione::Riga& riga) {
  std::string html;
  for (const spiegazione::Pezzo& pezzo : riga.pezzi) {
    html += pezzoHtml(pezzo);
  }
  return html;
}

// Returns the lines `righe` of the working in HTML: a sentence a
// paragraph, and a formula displayed on a line of its own, the formulas
// that follow one another, as the equations of a system, together in one
// column; a sentence that leads into a formula stays in the column of the
// formula. A line beyond what its part asks is left out: the sheet answers
// what it asks.
std::string righeHtml(const std::vector<spiegazione::Riga>& righe) {
  std::vector<const spiegazione::Riga*> mostrate;
  for (const spiegazione::Riga& riga : righe) {
    if (!riga.oltreIlQuesito) {
      mostrate.push_back(&riga);
    }
  }
  const auto formula = [&mostrate](std::size_t dove) {
    return dove < mostrate.size() &&
           mostrate[dove]->tipo == spiegazione::Tipo::kFormula;
  };
  std::string html;
  for (std::size_t i = 0; i < mostrate.size(); ++i) {
    if (!formula(i)) {
      html += std::string(formula(i + 1) ? "<p class=\"guida\">" : "<p>") +
              rigaHtml(*mostrate[i]) + "</p>\n";
      continue;
    }
    if (i == 0 || !formula(i - 1)) {
      html += "<div class=\"mostrata\">\n";
    }
    html += "<p>" + rigaHtml(*mostrate[i]) + "</p>\n";
    if (!formula(i + 1)) {
      html += "</div>\n";
    }
  }
  return html;
}

// Returns how many bytes of UTF-8 follow the first of a character,
// `primo`: 0 for ASCII; or std::string_view::npos where no character starts
// so.
std::size_t seguitoDi(unsigned char primo) {
  constexpr unsigned char kPrimoDiDue = 0xC2;
  constexpr unsigned char kPrimoDiTre = 0xE0;
  constexpr unsigned char kPrimoDiQuattro = 0xF0;
  constexpr unsigned char kOltre = 0xF5;
  constexpr unsigned char kContinua = 0x80;
  if (primo < kContinua) {
    return 0;
  }
  if (primo < kPrimoDiDue || primo >= kOltre) {
    return std::string_view::npos;
  }
  return primo < kPrimoDiTre ? 1 : primo < kPrimoDiQuattro ? 2 : 3;
}

// Returns the title `testo`, as far as it is UTF-8 with no control
// character: all of it, but for a character cut short at its end, as a
// comment that the reader kept in part may end; or "" where it is not.
std::string_view titoloScrivibile(std::string_view testo) {
  constexpr unsigned char kSpazio = 0x20;
  constexpr unsigned char kCancella = 0x7F;
  constexpr unsigned char kMaschera = 0xC0;
  constexpr unsigned char kContinua = 0x80;
  for (std::size_t i = 0; i < testo.size();) {
    const auto primo = static_cast<unsigned char>(testo[i]);
    const std::size_t seguito = seguitoDi(primo);
    if (primo < kSpazio || primo == kCancella ||
        seguito == std::string_view::npos) {
      return {};
    }
    if (i + seguito >= testo.size()) {
      return testo.substr(0, i);
    }
    for (std::size_t j = i + 1; j <= i + seguito; ++j) {
      if ((static_cast<unsigned char>(testo[j]) & kMaschera) != kContinua) {
        return {};
      }
    }
    i += seguito + 1;
  }
  return testo;
}

}  // namespace

bool operator==(const Domande& prime, const Domande& altre) {
  return prime.curve == altre.curve && prime.quesiti == altre.quesiti;
}

bool operator!=(const Domande& prime, const Domande& altre) {
  return !(prime == altre);
}

Domande domandeDellEsercizio(const esercizio::Soluzione& soluzione,
                             const spiegazione::Svolgimento& svolgimento) {
  Domande domande;
  bool conParabola = false;
  for (const spiegazione::Parte& parte : svolgimento.parti) {
    domande.quesiti.push_back(parte.quesito);
    conParabola =
        conParabola || parte.quesito == spiegazione::Quesito::kElementi;
  }
  if (domande.quesiti.empty() || conParabola) {
    return domande;
  }
  // A working in parts has the exact values, and judges the curves from
  // the numbers as typed.
  assert(soluzione.valori);
  domande.curve = soluzione.valori->calcoli.retta.esiste
                      ? Curve::kDueRette
                      : Curve::kEquazioneERetta;
  return domande;
}

std::string consegnaDellaSerie(const Domande& domande, std::size_t primo,
                               std::size_t ultimo) {
  std::string html =
      "<section class=\"serie\">\n<div class=\"consegna\">\n<p>" +
      esercizi(primo, ultimo, Caso::kIn) + " sono dati ";
  html.append(dati(domande.curve)).append(".");
  if (domande.quesiti.empty()) {
    // No working: the exercise as a whole.
    html += primo == ultimo ? " Verificare" : " Per ciascuno, verificare";
    html += " se <i>P</i> appartiene alla retta e alla parabola.</p>\n";
  } else {
    html += primo == ultimo ? " Si chiede di:" : " Per ciascuno:";
    html += "</p>\n<ol class=\"parti\">\n";
    char lettera = 'a';
    // Each part on a line of its own, as a textbook sets them.
    for (std::size_t i = 0; i < domande.quesiti.size(); ++i) {
      html += R"(<li><span class="lettera">)";
      html.push_back(lettera++);
      html.append(")</span>")
          .append(domanda(domande.quesiti[i], domande.curve))
          .append(i + 1 < domande.quesiti.size() ? ";" : ".")
          .append("</li>\n");
    }
    html += "</ol>\n";
  }
  return html + listaDellaSerie(primo);
}

std::string rimandoDellaSerie(std::size_t primo, std::size_t ultimo,
                              std::size_t primoDetto, std::size_t ultimoDetto) {
  assert(ultimoDetto < primo);
  return "<section class=\"serie\">\n<div class=\"consegna\">\n<p>" +
         esercizi(primo, ultimo, Caso::kIn) + " le domande sono le stesse " +
         esercizi(primoDetto, ultimoDetto, Caso::kDi) + ".</p>\n" +
         listaDellaSerie(primo);
}

std::string esercizioDellaSerie(std::size_t progressivo, std::size_t riga,
                                const esercizio::Soluzione& soluzione,
                                Curve curve) {
  const Verifica& verifica = soluzione.esercizio.verifica;
  const double a = verifica.a;
  const double b = verifica.b;
  const double c = verifica.c;
  const std::string punto = matematica(
      "P" + testo::testoDelleCoordinate(verifica.punto.x, verifica.punto.y));
  const std::string retta = matematica(testo::equazioneDellaRetta(a, b, c));
  const std::string parabola =
      matematica(testo::equazioneDellaParabola(a, b, c));
  std::string html = R"(<li class="esercizio" id="riga-)" +
                     std::to_string(riga) + R"("><span class="numero">)" +
                     std::to_string(progressivo) + ".</span>" + punto;
  switch (curve) {
    case Curve::kRettaEParabola:
      html += ", retta " + retta + ", parabola " + parabola;
      break;
    case Curve::kDueRette:
      html += ", rette " + retta + " e " + parabola;
      break;
    case Curve::kEquazioneERetta:
      html += ", equazione " + retta + ", retta " + parabola;
      break;
  }
  return html + ".</li>\n";
}

std::string_view fineDellaSerie() { return "</ol>\n</section>\n"; }

std::string soluzioneDellaScheda(std::size_t progressivo,
                                 const esercizio::Soluzione& soluzione,
                                 const spiegazione::Svolgimento& svolgimento) {
  const std::string n = std::to_string(progressivo);
  const std::string figura = figuraDellEsercizio(soluzione);
  const Verifica& verifica = soluzione.esercizio.verifica;
  std::string html =
      R"(<section class="soluzione">
<div class="testa">
<div class="dati">
<h3>Esercizio )" +
      n + "</h3>\n<p>" +
      matematica("P" + testo::testoDelleCoordinate(verifica.punto.x,
                                                   verifica.punto.y)) +
      "</p>\n<p>" +
      matematica(
          testo::equazioneDellaRetta(verifica.a, verifica.b, verifica.c)) +
      "</p>\n<p>" +
      matematica(
          testo::equazioneDellaParabola(verifica.a, verifica.b, verifica.c)) +
      "</p>\n</div>\n<img style=\"width: " +
      lunghezzaCss(larghezzaDellaFigura(figura)) +
      R"(" src="data:image/svg+xml;base64,)" + inBase64(figura) +
      "\" alt=\"Il disegno dell’esercizio " + n +
      "\">\n</div>\n<div class=\"svolgimento\">\n" +
      righeHtml(svolgimento.premessa);
  char lettera = 'a';
  for (const spiegazione::Parte& parte : svolgimento.parti) {
    html += "<section class=\"parte\">\n<p class=\"risposta\"><b>";
    html.push_back(lettera++);
    html += ")</b> " + rigaHtml(parte.risposta) + ".</p>\n" +
            righeHtml(parte.righe) + "</section>\n";
  }
  return html + "</div>\n</section>\n";
}

std::string inizioDellaScheda(std::string_view titolo) {
  const std::string_view scrivibile = titoloScrivibile(titolo);
  const std::string intestazione =
      testoHtml(scrivibile.empty() ? kTitolo : scrivibile);
  std::string inizio =
      "<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta "
      "charset=\"utf-8\">\n<title>";
  inizio.append(intestazione).append("</title>\n<style>\n");
  inizio.append(kStile).append("</style>\n</head>\n<body>\n<h1>");
  inizio.append(intestazione)
      .append(
          "</h1>\n<p class=\"intestazione\">Nome "
          "______________________________ Classe ________ Data "
          "______________</p>\n");
  return inizio;
}

}  // namespace app
