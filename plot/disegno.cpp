#include "plot/disegno.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "esercizio/radicale.h"
#include "esercizio/soluzione.h"
#include "plot/composizione.h"
#include "plot/finestra.h"
#include "plot/ritaglio.h"
#include "testo/a_capo.h"
#include "testo/coordinate.h"
#include "testo/equazione.h"
#include "testo/numero.h"
#include "testo/tacca.h"

using testo::equazioneDellaParabola;
using testo::equazioneDellaRetta;
using testo::motivoSenzaRetta;
using testo::testoDellaTacca;
using testo::testoDelleCoordinate;
using testo::testoDelNumero;
using testo::vaiACapo;

namespace plot {

namespace {

// The page's least width, and where the drawing area is in it, in pixels.
constexpr double kPaginaLarghezza = 640;
constexpr double kSinistra = kMargineDellArea;
constexpr double kAlto = kMargineDellArea;
constexpr double kLarghezza = kLarghezzaDellArea;
constexpr double kAltezza = kAltezzaDellArea;

// Okabe–Ito colours, told apart in greyscale by the dashes too.
constexpr std::string_view kStileRetta =
    R"(stroke="#0072B2" stroke-width="2.5" stroke-dasharray="10 5")";
constexpr std::string_view kStileParabola =
    R"(stroke="#D55E00" stroke-width="2.5")";

// The size of the text, and how far above a line of the legend its sample
// is drawn, at the middle of the small letters.
constexpr double kCorpo = 14;
constexpr double kMezzaRiga = 5;

// The legend, below the area: where its samples and texts begin, and how
// far apart its lines are.
constexpr double kCampione = 16;
constexpr double kLunghezzaDelCampione = 40;
constexpr double kTestoDellaLegenda = 68;
constexpr double kPrimaRiga = kAlto + kAltezza + 46;
constexpr double kRiga = 18;
constexpr double kFraVoci = 28;
// Below the legend's last line.
constexpr double kFondo = 10;

// The width of the legend's characters, on average over a line, in
// pixels; the size of the grid's labels and of the scale bar's.
constexpr double kCarattereGrande = 8;
constexpr double kCorpoPiccolo = 12;

// Returns a pixel position, absolute or relative, with two decimals.
std::string numero(double valore) {
  constexpr double kCentesimi = 100;
  // + 0.0 turns -0 into 0.
  const double arrotondato = std::round(valore * kCentesimi) / kCentesimi + 0.0;
  // Room for any double: the positions are near the page, but a fault
  // must not also cut a number short.
  constexpr std::size_t kSpazio = 400;
  std::array<char, kSpazio> testo{};
  const auto [fine, errore] =
      std::to_chars(testo.data(), testo.data() + testo.size(), arrotondato,
                    std::chars_format::fixed, 2);
  return {testo.data(), fine};
}

// The absolute coordinates of a pixel of the drawing area.
double ascissa(Pixel pixel) { return kSinistra + kLarghezza / 2 + pixel.u; }
double ordinata(Pixel pixel) { return kAlto + kAltezza / 2 + pixel.v; }

// Returns the legend's words on whether the point lies on a curve.
std::string soggetto(bool appartiene) {
  return appartiene ? "il punto appartiene" : "il punto non appartiene";
}

// Returns the legend's sentence on whether the point lies on `curva`, "alla
// retta" or "alla parabola".
std::string verdetto(bool appartiene, std::string_view curva) {
  return soggetto(appartiene) + " " + std::string(curva);
}

// Returns why a curve that exists is not drawn, as the end of the sentence
// of its verdict, or nothing if it is drawn.
std::string_view assenza(Posa posa) {
  switch (posa) {
    case Posa::kDentro:
      return "";
    case Posa::kFuori:
      return ", che cade fuori dalla finestra";
    case Posa::kTroppoGrande:
      break;
    case Posa::kNessunaCurva:
      // The legend says so in the curve's name.
      return "";
  }
  return ", che non si può disegnare perché i numeri sono troppo grandi";
}

// Enough digits to tell the size of a distance or of a residual.
constexpr int kCifreDellaNota = 2;

// Returns the words that tell what the picture cannot show of the point
// and a curve `distanza` away, when it cannot, or nothing: that a point off
// the curve is off it; or why a point that lies on it within the
// tolerance, whose equation's two sides differ exactly by `differenza`, is
// drawn apart: the tolerance bounds that difference, not the distance.
std::string notaNascosta(std::optional<double> distanza, bool appartiene,
                         const mpq_class& differenza) {
  if (!distanza) {
    return "";
  }
  if (appartiene) {
    std::string nota = " entro la tolleranza";
    if (const double scarto = esercizio::doppio(differenza);
        std::isfinite(scarto)) {
      nota += ": i due membri dell'equazione differiscono di " +
              testoDelNumero(std::fabs(scarto), kCifreDellaNota) + ",";
    }
    return nota + " anche se ne dista " +
           testoDelNumero(*distanza, kCifreDellaNota);
  }
  // A point off the curve is not 0 away from it, even where a double
  // cannot tell how far.
  return " (a questa scala non si vede: ne dista " +
         (*distanza > 0.0 ? testoDelNumero(*distanza, kCifreDellaNota)
                          : std::string("pochissimo")) +
         ")";
}

// Returns the two sentences of the legend for the line of `scena`, whose
// residual is `residuo`: its name, and the verdict, with what the picture
// cannot show of it.
std::array<std::string, 2> vociDellaRetta(const Verifica& scena,
                                          const mpq_class& residuo, Posa posa,
                                          std::optional<double> nascosta) {
  const std::string equazione = equazioneDellaRetta(scena.a, scena.b, scena.c);
  if (posa != Posa::kNessunaCurva) {
    return {"Retta: " + equazione,
            verdetto(scena.sullaRetta, "alla retta") +
                std::string(assenza(posa)) +
                notaNascosta(nascosta, scena.sullaRetta, residuo)};
  }
  // Without a and b, the equation c = 0 holds everywhere or nowhere; the
  // dialogue's tolerance may still count a tiny c as 0.
  const bool ovunque = scena.c == 0.0;
  std::string perche = motivoSenzaRetta(scena.c);
  if (scena.sullaRetta == ovunque) {
    perche += ", quindi " + soggetto(ovunque);
  } else {
    perche += ", ma " + soggetto(scena.sullaRetta) + " entro la tolleranza";
  }
  return {"Retta: nessuna, perché a = b = 0", perche};
}

// Returns the two sentences of the legend for the parabola of `scena`,
// from which the point's ordinate differs by `scarto`.
std::array<std::string, 2> vociDellaParabola(const Verifica& scena,
                                             const mpq_class& scarto, Posa posa,
                                             std::optional<double> nascosta) {
  return {"Parabola: " + equazioneDellaParabola(scena.a, scena.b, scena.c) +
              (scena.a == 0.0 ? " (con a = 0 la parabola è una retta)" : ""),
          verdetto(scena.sullaParabola, "alla parabola") +
              std::string(assenza(posa)) +
              notaNascosta(nascosta, scena.sullaParabola, scarto)};
}

// Returns `testo` escaped for the content of an XML element.
std::string perXml(std::string_view testo) {
  std::string risultato;
  for (const char carattere : testo) {
    switch (carattere) {
      case '&':
        risultato += "&amp;";
        break;
      case '<':
        risultato += "&lt;";
        break;
      case '>':
        risultato += "&gt;";
        break;
      default:
        risultato += carattere;
    }
  }
  return risultato;
}

// Returns the ASCII character that the superscript at the start of `testo`
// raises, "−" for its minus, or nothing when it starts with none, and how
// many bytes the superscript takes.
std::optional<std::pair<std::string_view, std::size_t>> apice(
    std::string_view testo) {
  struct Apice {
    std::string_view alzato;
    std::string_view piano;
  };
  static constexpr std::array<Apice, 11> kApici{{{"\u2070", "0"},
                                                 {"\u00b9", "1"},
                                                 {"\u00b2", "2"},
                                                 {"\u00b3", "3"},
                                                 {"\u2074", "4"},
                                                 {"\u2075", "5"},
                                                 {"\u2076", "6"},
                                                 {"\u2077", "7"},
                                                 {"\u2078", "8"},
                                                 {"\u2079", "9"},
                                                 {"\u207b", "\u2212"}}};
  for (const Apice& uno : kApici) {
    if (testo.substr(0, uno.alzato.size()) == uno.alzato) {
      return std::pair{uno.piano, uno.alzato.size()};
    }
  }
  return std::nullopt;
}

// Returns `testo` as the content of a <text> of size `corpo`: each
// exponent's superscript characters as ordinary ones, raised and smaller in
// a <tspan>, which every renderer draws whatever its font has; the text
// after it back on the baseline.
std::string testoSvg(std::string_view testo, double corpo) {
  constexpr double kAlzato = 0.35;
  constexpr double kRimpicciolito = 0.7;
  const std::string alzata = numero(-kAlzato * corpo);
  const std::string ritorno = numero(kAlzato * corpo);
  std::string risultato;
  // The plain text since the last exponent, whether one came before it.
  std::string pezzo;
  bool dopoUnApice = false;
  const auto chiudiPezzo = [&] {
    if (pezzo.empty()) {
      return;
    }
    if (dopoUnApice) {
      risultato += R"(<tspan dy=")";
      risultato += ritorno;
      risultato += R"(">)";
      risultato += perXml(pezzo);
      risultato += "</tspan>";
      dopoUnApice = false;
    } else {
      risultato += perXml(pezzo);
    }
    pezzo.clear();
  };
  while (!testo.empty()) {
    if (!apice(testo)) {
      pezzo += testo.front();
      testo.remove_prefix(1);
      continue;
    }
    std::string alzato;
    while (const auto uno = apice(testo)) {
      alzato += uno->first;
      testo.remove_prefix(uno->second);
    }
    chiudiPezzo();
    risultato += R"(<tspan dy=")";
    risultato += alzata;
    risultato += R"(" font-size=")";
    risultato += numero(kRimpicciolito * corpo);
    risultato += R"(">)";
    risultato += alzato;
    risultato += "</tspan>";
    dopoUnApice = true;
  }
  chiudiPezzo();
  return risultato;
}

// Writes the rectangle `riquadro` of the area as the attributes of a rect.
std::string rettangolo(const Riquadro& riquadro) {
  const Pixel alto = {riquadro.sinistra, riquadro.alto};
  return R"(x=")" + numero(ascissa(alto)) + R"(" y=")" +
         numero(ordinata(alto)) + R"(" width=")" +
         numero(riquadro.destra - riquadro.sinistra) + R"(" height=")" +
         numero(riquadro.basso - riquadro.alto) + '"';
}

// Writes `etichetta`, of size `corpo`, over a white ground as large as its
// box: nothing drawn before it shows through, so that no line turns its
// minus into a plus.
void scriviSuFondo(std::ostream& out, const Etichetta& etichetta,
                   double corpo) {
  out << R"(<rect fill="white" )" << rettangolo(etichetta.riquadro) << "/>\n"
      << R"(<text text-anchor=")" << etichetta.ancora << R"(" x=")"
      << numero(ascissa(etichetta.base)) << R"(" y=")"
      << numero(ordinata(etichetta.base)) << "\">"
      << testoSvg(etichetta.testo, corpo) << "</text>\n";
}

void scriviGriglia(std::ostream& out, const Griglia& griglia) {
  const double centroU = kSinistra + kLarghezza / 2;
  const double centroV = kAlto + kAltezza / 2;
  out << R"(<g id="griglia" stroke="#d9d9d9" stroke-width="1">)" << '\n';
  for (const double colonna : griglia.colonne) {
    out << R"(<line x1=")" << numero(centroU + colonna) << R"(" y1=")"
        << numero(kAlto) << R"(" x2=")" << numero(centroU + colonna)
        << R"(" y2=")" << numero(kAlto + kAltezza) << "\"/>\n";
  }
  for (const double riga : griglia.righe) {
    out << R"(<line x1=")" << numero(kSinistra) << R"(" y1=")"
        << numero(centroV + riga) << R"(" x2=")"
        << numero(kSinistra + kLarghezza) << R"(" y2=")"
        << numero(centroV + riga) << "\"/>\n";
  }
  out << "</g>\n";
}

// Writes the labels of the grid, those of each axis in a group of their
// own, over the curves.
void scriviTacche(std::ostream& out, const Griglia& griglia) {
  for (const auto& [nome, tacche] :
       {std::pair{"tacche-x", &griglia.tacchePerX},
        std::pair{"tacche-y", &griglia.tacchePerY}}) {
    out << R"(<g id=")" << nome << R"(" font-size=")" << kCorpoPiccolo
        << R"(" fill="#555555">)" << '\n';
    for (const Etichetta& tacca : *tacche) {
      scriviSuFondo(out, tacca, kCorpoPiccolo);
    }
    out << "</g>\n";
  }
}

void scriviAssi(std::ostream& out, const Quadro& quadro) {
  const Pixel origine = pixelDi(quadro, 0.0, 0.0);
  out << R"(<g id="assi" stroke="#222222" stroke-width="1.5">)" << '\n';
  if (std::fabs(origine.v) <= kAltezza / 2) {
    out << R"(<line x1=")" << numero(kSinistra) << R"(" y1=")"
        << numero(ordinata(origine)) << R"(" x2=")"
        << numero(kSinistra + kLarghezza) << R"(" y2=")"
        << numero(ordinata(origine)) << R"~(" marker-end="url(#freccia)"/>)~"
        << '\n';
  }
  if (std::fabs(origine.u) <= kLarghezza / 2) {
    out << R"(<line x1=")" << numero(ascissa(origine)) << R"(" y1=")"
        << numero(kAlto + kAltezza) << R"(" x2=")" << numero(ascissa(origine))
        << R"(" y2=")" << numero(kAlto) << R"~(" marker-end="url(#freccia)"/>)~"
        << '\n';
  }
  out << "</g>\n";
}

// Writes the circles of the notable points, hollow, and the point's dot
// over them.
void scriviSegni(std::ostream& out, const Composizione& composizione) {
  out << R"(<g id="notevoli" fill="white" stroke="#222222" stroke-width="1.5">)"
      << '\n';
  for (const Segno& segno : composizione.notevoli) {
    out << R"(<circle id=")" << segno.id << R"(" r=")" << segno.raggio
        << R"(" cx=")" << numero(ascissa(segno.pixel)) << R"(" cy=")"
        << numero(ordinata(segno.pixel)) << "\"/>\n";
  }
  out << "</g>\n";
  const Segno& punto = composizione.punto;
  out << R"(<circle id="punto" r=")" << punto.raggio << R"(" fill="black" cx=")"
      << numero(ascissa(punto.pixel)) << R"(" cy=")"
      << numero(ordinata(punto.pixel)) << "\"/>\n";
}

// Writes every label over everything drawn so far: the grid's, the axes'
// names and the marks'.
void scriviEtichette(std::ostream& out, const Composizione& composizione) {
  scriviTacche(out, composizione.griglia);
  out << R"(<g id="nomi-degli-assi" fill="#222222" font-style="italic">)"
      << '\n';
  for (const Etichetta& nome : composizione.nomiDegliAssi) {
    scriviSuFondo(out, nome, kCorpo);
  }
  out << "</g>\n"
      << R"(<g id="etichette" fill="#222222">)" << '\n';
  if (composizione.punto.etichetta) {
    scriviSuFondo(out, *composizione.punto.etichetta, kCorpo);
  }
  for (const Segno& segno : composizione.notevoli) {
    if (segno.etichetta) {
      scriviSuFondo(out, *segno.etichetta, kCorpo);
    }
  }
  out << "</g>\n";
}

// Writes a sample of a curve's stroke in the legend, with id `nome`, beside
// the line of text at height `riga`.
void scriviCampione(std::ostream& out, std::string_view nome,
                    std::string_view stile, double riga) {
  out << R"(<line id=")" << nome << R"(" fill="none" )" << stile << R"( x1=")"
      << numero(kCampione) << R"(" y1=")" << numero(riga - kMezzaRiga)
      << R"(" x2=")" << numero(kCampione + kLunghezzaDelCampione) << R"(" y2=")"
      << numero(riga - kMezzaRiga) << "\"/>\n";
}

// Returns the lines in which the legend writes `frase`: as many words on
// each as its width holds.
std::vector<std::string> righeDellaLegenda(const std::string& frase) {
  const auto colonne = static_cast<std::size_t>(
      (kPaginaLarghezza - kTestoDellaLegenda - kSinistra) / kCarattereGrande);
  std::vector<std::string> righe;
  std::istringstream lettura(vaiACapo(frase, colonne));
  for (std::string riga; std::getline(lettura, riga);) {
    righe.push_back(riga);
  }
  return righe;
}

// The legend's entries: the lines of each curve's two sentences, and of
// the point's.
struct Legenda {
  std::array<std::vector<std::string>, 2> retta;
  std::array<std::vector<std::string>, 2> parabola;
  std::vector<std::string> punto;
};

// Returns how far below the legend's first line its last one is.
double altezzaDellaLegenda(const Legenda& legenda) {
  double riga = 0;
  for (const auto* voce : {&legenda.retta, &legenda.parabola}) {
    for (const std::vector<std::string>& frase : *voce) {
      riga += kRiga * static_cast<double>(frase.size());
    }
    riga += kFraVoci - kRiga;
  }
  return riga + kRiga * static_cast<double>(legenda.punto.size() - 1);
}

// Writes the legend, below the area: each curve's equation and verdict, or
// why it is not drawn, beside a sample of its stroke when it is drawn; and
// the point.
void scriviLegenda(std::ostream& out, const Legenda& legenda,
                   const Composizione& composizione) {
  out << R"(<g id="legenda">)" << '\n';
  double riga = kPrimaRiga;
  const auto scriviRighe = [&](const std::vector<std::string>& righe) {
    for (const std::string& testo : righe) {
      out << R"(<text x=")" << numero(kTestoDellaLegenda) << R"(" y=")"
          << numero(riga) << "\">" << testoSvg(testo, kCorpo) << "</text>\n";
      riga += kRiga;
    }
  };
  const auto scriviVoce =
      [&](const std::array<std::vector<std::string>, 2>& voce, bool disegnata,
          std::string_view nome, std::string_view stile) {
        if (disegnata) {
          scriviCampione(out, nome, stile, riga);
        }
        scriviRighe(voce[0]);
        scriviRighe(voce[1]);
        riga += kFraVoci - kRiga;
      };
  scriviVoce(legenda.retta, composizione.retta.posa == Posa::kDentro,
             "campione-retta", kStileRetta);
  scriviVoce(legenda.parabola, composizione.parabola.posa == Posa::kDentro,
             "campione-parabola", kStileParabola);
  out << R"(<circle r=")" << composizione.punto.raggio
      << R"(" fill="black" cx=")"
      << numero(kCampione + kLunghezzaDelCampione / 2) << R"(" cy=")"
      << numero(riga - kMezzaRiga) << "\"/>\n";
  scriviRighe(legenda.punto);
  out << "</g>\n";
}

// Writes the document's start, on a page `larghezza` × `altezza`: its
// title and description, which screen readers tell, the arrow tip of the
// axes, the area that clips the curves, and a white page.
void scriviInizio(std::ostream& out, double larghezza, double altezza,
                  const std::string& punto, const std::string& curve,
                  const std::string& verdetti,
                  const std::optional<Riquadro>& lente) {
  out << R"(<?xml version="1.0" encoding="UTF-8"?>)" << '\n'
      << R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width=")"
      << numero(larghezza) << R"(" height=")" << numero(altezza)
      << R"(" viewBox="0 0 )" << numero(larghezza) << ' ' << numero(altezza)
      << R"(" font-family="sans-serif" font-size=")" << kCorpo
      << R"(" xml:space="preserve">)" << '\n'
      << "<title>Il punto " << perXml(punto)
      << ", la retta e la parabola</title>\n"
      << "<desc>Il piano cartesiano con il punto " << perXml(punto) << ", "
      << perXml(curve) << ": " << perXml(verdetti) << ".</desc>\n"
      << "<defs>\n"
      << R"(<marker id="freccia" viewBox="0 0 10 10" refX="9" refY="5" )"
      << R"(markerWidth="8" markerHeight="8" orient="auto">)"
      << R"(<path d="M 0 0 L 10 5 L 0 10 z" fill="#222222"/></marker>)" << '\n'
      << R"(<clipPath id="area"><rect x=")" << numero(kSinistra) << R"(" y=")"
      << numero(kAlto) << R"(" width=")" << numero(kLarghezza)
      << R"(" height=")" << numero(kAltezza) << "\"/></clipPath>\n";
  if (lente) {
    out << R"(<clipPath id="lente-area"><rect )" << rettangolo(*lente)
        << "/></clipPath>\n";
  }
  out << "</defs>\n"
      << R"(<rect width="100%" height="100%" fill="white"/>)" << '\n';
}

// Returns `pixel` of an area whose centre is at `centro` of the picture's.
Pixel spostato(Pixel pixel, Pixel centro) {
  return {centro.u + pixel.u, centro.v + pixel.v};
}

// Writes the pieces of the two curves that lie in an area whose centre is
// at `centro` of the picture's, clipped to `ritaglio`, with ids that begin
// with `prefisso`.
void scriviCurve(std::ostream& out, const TrattoDiRetta& retta,
                 const TrattoDiParabola& parabola, Pixel centro,
                 std::string_view ritaglio, std::string_view prefisso) {
  const auto coppia = [&](Pixel pixel) {
    const Pixel p = spostato(pixel, centro);
    return numero(ascissa(p)) + " " + numero(ordinata(p));
  };
  out << R"(<g clip-path="url(#)" << ritaglio
      << R"~()" fill="none" stroke-linecap="round">)~" << '\n';
  if (retta.posa == Posa::kDentro) {
    const Pixel inizio = spostato(retta.segmento.inizio, centro);
    const Pixel fine = spostato(retta.segmento.fine, centro);
    out << R"(<line id=")" << prefisso << R"(retta" )" << kStileRetta
        << R"( x1=")" << numero(ascissa(inizio)) << R"(" y1=")"
        << numero(ordinata(inizio)) << R"(" x2=")" << numero(ascissa(fine))
        << R"(" y2=")" << numero(ordinata(fine)) << "\"/>\n";
  }
  if (parabola.posa == Posa::kDentro) {
    out << R"(<path id=")" << prefisso << R"(parabola" )" << kStileParabola
        << R"( d=")";
    for (const Arco& arco : parabola.archi) {
      out << (&arco == &parabola.archi.front() ? "" : " ") << "M "
          << coppia(arco.inizio) << " Q " << coppia(arco.controllo) << ' '
          << coppia(arco.fine);
    }
    out << "\"/>\n";
  }
  out << "</g>\n";
}

// Writes the magnifier: a circle around the point, a line from it to the
// inset, and the inset with its frame, the curves, the point and a scale
// bar marked with its length.
void scriviLente(std::ostream& out, const Lente& lente, Pixel punto,
                 const std::optional<Segmento>& filo) {
  const Riquadro quadrato = riquadroDellaLente(lente);
  out << R"(<g id="lente">)" << '\n'
      << R"(<g fill="none" stroke="#222222" stroke-width="1">)" << '\n'
      << R"(<circle r=")" << kCerchioDellaLente << R"(" cx=")"
      << numero(ascissa(punto)) << R"(" cy=")" << numero(ordinata(punto))
      << "\"/>\n";
  if (filo) {
    out << R"(<line x1=")" << numero(ascissa(filo->inizio)) << R"(" y1=")"
        << numero(ordinata(filo->inizio)) << R"(" x2=")"
        << numero(ascissa(filo->fine)) << R"(" y2=")"
        << numero(ordinata(filo->fine)) << "\"/>\n";
  }
  out << "</g>\n"
      << R"(<rect fill="white" stroke="#222222" stroke-width="1.5" )"
      << rettangolo(quadrato) << "/>\n";
  scriviCurve(out, lente.retta, lente.parabola, lente.centro, "lente-area",
              "lente-");
  const double raggio = 4;
  out << R"(<circle id="lente-punto" fill="black" r=")" << raggio << R"(" cx=")"
      << numero(ascissa(lente.centro)) << R"(" cy=")"
      << numero(ordinata(lente.centro)) << "\"/>\n";
  // The bar in the lower left corner, its length over a white ground that
  // keeps clear of the frame.
  constexpr double kMargine = 12;
  const double lunghezza = lente.barra * scala(lente.quadro);
  const Pixel inizio{quadrato.sinistra + kMargine, quadrato.basso - kMargine};
  const Pixel fine{inizio.u + lunghezza, inizio.v};
  out << R"(<g stroke="#222222" stroke-width="2">)"
      << R"(<line x1=")" << numero(ascissa(inizio)) << R"(" y1=")"
      << numero(ordinata(inizio)) << R"(" x2=")" << numero(ascissa(fine))
      << R"(" y2=")" << numero(ordinata(fine)) << "\"/>";
  for (const Pixel estremo : {inizio, fine}) {
    out << R"(<line x1=")" << numero(ascissa(estremo)) << R"(" y1=")"
        << numero(ordinata(estremo) - 3) << R"(" x2=")"
        << numero(ascissa(estremo)) << R"(" y2=")"
        << numero(ordinata(estremo) + 3) << "\"/>";
  }
  out << "</g>\n";
  const std::string testo = testoDellaTacca(lente.barra, lente.barra);
  const Pixel base{fine.u + kMargine / 2, fine.v + 4};
  out << R"(<g font-size=")" << kCorpoPiccolo << R"(" fill="#222222">)" << '\n';
  scriviSuFondo(out,
                {testo, "start", base, riquadroDelTesto(testo, "start", base)},
                kCorpoPiccolo);
  out << "</g>\n</g>\n";
}

}  // namespace

void disegnaSvg(std::ostream& out, const esercizio::Soluzione& soluzione) {
  const Verifica& scena = soluzione.esercizio.verifica;
  const Composizione composizione = componiFigura(soluzione);
  const Quadro& quadro = composizione.quadro;
  const Nascosto nascosto = composizione.nascosto.value_or(Nascosto{});
  // A hidden verdict has its distance, and so the exact values too.
  static const esercizio::DeiDoppi kNessuno;
  const esercizio::DeiDoppi& doppi =
      soluzione.valori ? soluzione.valori->doppi : kNessuno;
  const std::array<std::string, 2> retta = vociDellaRetta(
      scena, doppi.residuo, composizione.retta.posa, nascosto.dallaRetta);
  const std::array<std::string, 2> parabola = vociDellaParabola(
      scena, doppi.scarto, composizione.parabola.posa, nascosto.dallaParabola);
  const std::string punto =
      "P" + testoDelleCoordinate(scena.punto.x, scena.punto.y);
  const Legenda legenda{
      {righeDellaLegenda(retta[0]), righeDellaLegenda(retta[1])},
      {righeDellaLegenda(parabola[0]), righeDellaLegenda(parabola[1])},
      righeDellaLegenda("Punto: " + punto)};
  const std::string laRetta =
      composizione.retta.posa == Posa::kNessunaCurva
          ? std::string("nessuna retta")
          : "la retta " + equazioneDellaRetta(scena.a, scena.b, scena.c);

  const Lente* lente = composizione.nascosto && composizione.nascosto->lente
                           ? &*composizione.nascosto->lente
                           : nullptr;
  // The page holds the inset where it stands beside the area, and the
  // legend however many lines it takes.
  double larghezza = kPaginaLarghezza;
  if (lente != nullptr) {
    larghezza =
        std::max(larghezza,
                 ascissa({riquadroDellaLente(*lente).destra, 0.0}) + kSinistra);
  }
  const double altezza = kPrimaRiga + altezzaDellaLegenda(legenda) + kFondo;
  scriviInizio(out, larghezza, altezza, punto,
               laRetta + " e la parabola " +
                   equazioneDellaParabola(scena.a, scena.b, scena.c),
               retta[1] + "; " + parabola[1],
               lente != nullptr
                   ? std::optional<Riquadro>(riquadroDellaLente(*lente))
                   : std::nullopt);
  scriviGriglia(out, composizione.griglia);
  scriviAssi(out, quadro);
  scriviCurve(out, composizione.retta, composizione.parabola, {}, "area", "");
  scriviSegni(out, composizione);
  if (lente != nullptr) {
    scriviLente(out, *lente, composizione.punto.pixel, composizione.filo);
  }
  scriviEtichette(out, composizione);
  scriviLegenda(out, legenda, composizione);
  out << "</svg>\n";
}

}  // namespace plot
