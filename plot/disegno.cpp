#include "plot/disegno.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/composizione.h"
#include "plot/finestra.h"
#include "plot/ritaglio.h"
#include "testo/caratteri.h"
#include "testo/coordinate.h"
#include "testo/equazione.h"
#include "testo/numero.h"
#include "testo/tacca.h"

using testo::caratteri;
using testo::equazioneDellaParabola;
using testo::equazioneDellaRetta;
using testo::motivoSenzaRetta;
using testo::testoDellaTacca;
using testo::testoDelleCoordinate;
using testo::testoDelNumero;

namespace plot {

namespace {

// The page, and where the drawing area is in it, in pixels.
constexpr double kPaginaLarghezza = 640;
constexpr double kPaginaAltezza = 620;
constexpr double kSinistra = 16;
constexpr double kAlto = 16;
constexpr double kLarghezza = kLarghezzaDellArea;
constexpr double kAltezza = kAltezzaDellArea;

// Okabe–Ito colours, told apart in greyscale by the dashes too.
constexpr std::string_view kStileRetta =
    R"(stroke="#0072B2" stroke-width="2.5" stroke-dasharray="10 5")";
constexpr std::string_view kStileParabola =
    R"(stroke="#D55E00" stroke-width="2.5")";

// The size of the text, the gap between a thing and its label, and how
// far above a line of the legend its sample is drawn, at the middle of the
// small letters.
constexpr double kCorpo = 14;
constexpr double kStacco = 8;
constexpr double kMezzaRiga = 5;

// The legend, below the area: where its samples and texts begin, and how
// far apart its lines are.
constexpr double kCampione = 16;
constexpr double kLunghezzaDelCampione = 40;
constexpr double kTestoDellaLegenda = 68;
constexpr double kPrimaRiga = kAlto + kAltezza + 46;
constexpr double kRiga = 18;
constexpr double kFraVoci = 28;

// Widths of a character at least as wide as most, in pixels, at the size
// of the grid's labels and at the size of all other text; and the least
// room between two labels of the grid.
constexpr double kCarattere = 8;
constexpr double kCarattereGrande = 9;
constexpr double kSpazioFraTacche = 12;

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
    case Posa::kTroppoStretta:
      return ", che a questa scala è troppo stretta per vedersi";
    case Posa::kTroppoGrande:
      break;
    case Posa::kNessunaCurva:
      // The legend says so in the curve's name.
      return "";
  }
  return ", che non si può disegnare perché i numeri sono troppo grandi";
}

// Returns the words that tell how far the point is from a curve, when the
// picture cannot show it, or nothing.
std::string distanzaNascosta(std::optional<double> distanza) {
  // Enough to tell its size.
  constexpr int kCifreDellaDistanza = 2;
  if (!distanza) {
    return "";
  }
  return " (a questa scala non si vede: ne dista " +
         testoDelNumero(*distanza, kCifreDellaDistanza) + ")";
}

// Returns the two lines of the legend for the line of `scena`: its name,
// and the verdict, with the point's distance from it when the picture
// hides it.
std::array<std::string, 2> vociDellaRetta(const Verifica& scena, Posa posa,
                                          std::optional<double> nascosta) {
  const std::string equazione = equazioneDellaRetta(scena.a, scena.b, scena.c);
  if (posa != Posa::kNessunaCurva) {
    return {"Retta: " + equazione, verdetto(scena.sullaRetta, "alla retta") +
                                       std::string(assenza(posa)) +
                                       distanzaNascosta(nascosta)};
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

// Returns the two lines of the legend for the parabola of `scena`.
std::array<std::string, 2> vociDellaParabola(const Verifica& scena, Posa posa,
                                             std::optional<double> nascosta) {
  return {"Parabola: " + equazioneDellaParabola(scena.a, scena.b, scena.c) +
              (scena.a == 0.0 ? " (con a = 0 la parabola è una retta)" : ""),
          verdetto(scena.sullaParabola, "alla parabola") +
              std::string(assenza(posa)) + distanzaNascosta(nascosta)};
}

// A grid line: which multiple of the step it is, how far it is from the
// centre in pixels along its axis, and its label.
struct Tacca {
  double multiplo;
  double pixel;
  std::string testo;
};

// Returns the grid lines `passo` apart across [centro − mezza, centro +
// mezza], each at the pixel that `pixelDi` gives its value.
template <typename PixelDi>
std::vector<Tacca> tacche(double centro, double mezza, double passo,
                          PixelDi pixelDi) {
  constexpr double kMassimo = std::numeric_limits<double>::max();
  const double primo = std::ceil(std::max(centro - mezza, -kMassimo) / passo);
  const double ultimo = std::floor(std::min(centro + mezza, kMassimo) / passo);
  std::vector<Tacca> risultato;
  // A dozen lines or so; more would mean the numbers went wrong.
  constexpr double kTroppe = 40;
  if (!(ultimo - primo < kTroppe)) {
    return risultato;
  }
  // Counted with an integer: beyond 2⁵³ adding 1 to a double leaves it as
  // it is.
  const auto quante = static_cast<int>(ultimo - primo);
  for (int i = 0; i <= quante; ++i) {
    const double multiplo = primo + i;
    const double valore = multiplo * passo;
    const double pixel = pixelDi(valore);
    if (std::isfinite(valore) && std::isfinite(pixel)) {
      risultato.push_back({multiplo, pixel, testoDellaTacca(valore, passo)});
    }
  }
  return risultato;
}

// Writes `testo` at `x`, `y` with `attributi`, over a white halo as wide
// as `alone` that keeps it readable over lines: a white-stroked copy under
// it, which every SVG 1.1 renderer paints first.
void scriviConAlone(std::ostream& out, std::string_view attributi, double x,
                    double y, std::string_view testo, double alone) {
  const auto posizione = [&] {
    return R"( x=")" + numero(x) + R"(" y=")" + numero(y) + '"';
  };
  out << R"(<text stroke="white" stroke-width=")" << alone
      << R"(" stroke-linejoin="round" )" << attributi << posizione() << '>'
      << testo << "</text>\n"
      << "<text " << attributi << posizione() << '>' << testo << "</text>\n";
}

void scriviGriglia(std::ostream& out, const Quadro& quadro) {
  const Finestra& finestra = quadro.finestra;
  const double passo = passoDellaGriglia(finestra.mezzaLarghezza);
  const std::vector<Tacca> colonne =
      tacche(finestra.centroX, finestra.mezzaLarghezza, passo,
             [&](double x) { return pixelDi(quadro, x, finestra.centroY).u; });
  const std::vector<Tacca> righe =
      tacche(finestra.centroY, finestra.mezzaAltezza, passo,
             [&](double y) { return pixelDi(quadro, finestra.centroX, y).v; });
  const double centroU = kSinistra + kLarghezza / 2;
  const double centroV = kAlto + kAltezza / 2;

  out << R"(<g id="griglia" stroke="#d9d9d9" stroke-width="1">)" << '\n';
  for (const Tacca& colonna : colonne) {
    out << R"(<line x1=")" << numero(centroU + colonna.pixel) << R"(" y1=")"
        << numero(kAlto) << R"(" x2=")" << numero(centroU + colonna.pixel)
        << R"(" y2=")" << numero(kAlto + kAltezza) << "\"/>\n";
  }
  for (const Tacca& riga : righe) {
    out << R"(<line x1=")" << numero(kSinistra) << R"(" y1=")"
        << numero(centroV + riga.pixel) << R"(" x2=")"
        << numero(kSinistra + kLarghezza) << R"(" y2=")"
        << numero(centroV + riga.pixel) << "\"/>\n";
  }
  out << "</g>\n";

  // Labels below the area, every so many lines so that they do not touch,
  // and none that would stick out of the page; labels of the rows inside
  // the area, on its left.
  double piuLunga = 1;
  for (const Tacca& colonna : colonne) {
    piuLunga =
        std::max(piuLunga, static_cast<double>(caratteri(colonna.testo)));
  }
  const double larghezzaTacca = piuLunga * kCarattere;
  const double ogni = std::max(
      1.0,
      std::ceil((larghezzaTacca + kSpazioFraTacche) / (passo * scala(quadro))));
  out << R"(<g id="tacche" font-size="12" fill="#555555">)" << '\n';
  for (const Tacca& colonna : colonne) {
    const double x = centroU + colonna.pixel;
    if (std::fmod(colonna.multiplo, ogni) != 0.0 ||
        x - larghezzaTacca / 2 < 0 ||
        x + larghezzaTacca / 2 > kPaginaLarghezza) {
      continue;
    }
    out << R"(<text text-anchor="middle" x=")" << numero(x) << R"(" y=")"
        << numero(kAlto + kAltezza + 2 * kStacco) << "\">" << colonna.testo
        << "</text>\n";
  }
  for (const Tacca& riga : righe) {
    constexpr double kAloneDelleTacche = 3;
    scriviConAlone(out, R"(text-anchor="start")", kSinistra + kStacco / 2,
                   centroV + riga.pixel - kStacco / 2, riga.testo,
                   kAloneDelleTacche);
  }
  out << "</g>\n";
}

void scriviAssi(std::ostream& out, const Quadro& quadro) {
  const Pixel origine = pixelDi(quadro, 0.0, 0.0);
  out << R"(<g id="assi" stroke="#222222" stroke-width="1.5">)" << '\n';
  if (std::fabs(origine.v) <= kAltezza / 2) {
    out << R"(<line x1=")" << numero(kSinistra) << R"(" y1=")"
        << numero(ordinata(origine)) << R"(" x2=")"
        << numero(kSinistra + kLarghezza) << R"(" y2=")"
        << numero(ordinata(origine)) << R"~(" marker-end="url(#freccia)"/>)~"
        << '\n'
        << R"(<text stroke="none" fill="#222222" font-style="italic" x=")"
        << numero(kSinistra + kLarghezza - 2 * kStacco) << R"(" y=")"
        << numero(ordinata(origine) - kStacco) << "\">x</text>\n";
  }
  if (std::fabs(origine.u) <= kLarghezza / 2) {
    out << R"(<line x1=")" << numero(ascissa(origine)) << R"(" y1=")"
        << numero(kAlto + kAltezza) << R"(" x2=")" << numero(ascissa(origine))
        << R"(" y2=")" << numero(kAlto) << R"~(" marker-end="url(#freccia)"/>)~"
        << '\n'
        << R"(<text stroke="none" fill="#222222" font-style="italic" x=")"
        << numero(ascissa(origine) + kStacco) << R"(" y=")"
        << numero(kAlto + 2 * kStacco) << "\">y</text>\n";
  }
  out << "</g>\n";
}

// Writes the label of `segno`, if it has room.
void scriviEtichetta(std::ostream& out, const Segno& segno) {
  if (!segno.etichetta) {
    return;
  }
  const Etichetta& etichetta = *segno.etichetta;
  constexpr double kAlone = 4;
  scriviConAlone(out, R"(text-anchor=")" + std::string(etichetta.ancora) + '"',
                 ascissa(etichetta.base), ordinata(etichetta.base),
                 etichetta.testo, kAlone);
}

// Writes the circles of the notable points, hollow, and the point's dot
// over them, then every label over all of them.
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
  out << R"(<g id="etichette" fill="#222222">)" << '\n';
  scriviEtichetta(out, punto);
  for (const Segno& segno : composizione.notevoli) {
    scriviEtichetta(out, segno);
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

// Writes a line of the legend at height `riga`, smaller when it is too
// long for the page.
void scriviRigaDellaLegenda(std::ostream& out, double riga,
                            const std::string& testo) {
  const double spazio = kPaginaLarghezza - kTestoDellaLegenda - kSinistra;
  const double larghezza =
      static_cast<double>(caratteri(testo)) * kCarattereGrande;
  out << R"(<text x=")" << numero(kTestoDellaLegenda) << R"(" y=")"
      << numero(riga) << '"';
  if (larghezza > spazio) {
    out << R"( font-size=")" << numero(kCorpo * spazio / larghezza) << '"';
  }
  out << '>' << testo << "</text>\n";
}

// Writes the rectangle `riquadro` of the area as the attributes of a rect.
std::string rettangolo(const Riquadro& riquadro) {
  const Pixel alto = {riquadro.sinistra, riquadro.alto};
  return R"(x=")" + numero(ascissa(alto)) + R"(" y=")" +
         numero(ordinata(alto)) + R"(" width=")" +
         numero(riquadro.destra - riquadro.sinistra) + R"(" height=")" +
         numero(riquadro.basso - riquadro.alto) + '"';
}

// Writes the document's start: its title and description, which screen
// readers tell, the arrow tip of the axes, the area that clips the curves,
// and a white page.
void scriviInizio(std::ostream& out, const std::string& punto,
                  const std::string& curve, const std::string& verdetti,
                  const std::optional<Riquadro>& lente) {
  out << R"(<?xml version="1.0" encoding="UTF-8"?>)" << '\n'
      << R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width=")"
      << kPaginaLarghezza << R"(" height=")" << kPaginaAltezza
      << R"(" viewBox="0 0 )" << kPaginaLarghezza << ' ' << kPaginaAltezza
      << R"(" font-family="sans-serif" font-size=")" << kCorpo << R"(">)"
      << '\n'
      << "<title>Il punto " << punto << ", la retta e la parabola</title>\n"
      << "<desc>Il piano cartesiano con il punto " << punto << ", " << curve
      << ": " << verdetti << ".</desc>\n"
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
void scriviLente(std::ostream& out, const Lente& lente, Pixel punto) {
  constexpr double kCerchio = 10;
  const Riquadro quadrato = riquadroDellaLente(lente);
  // From the circle to the corner of the inset nearest to the point.
  const Pixel angolo{
      punto.u < lente.centro.u ? quadrato.sinistra : quadrato.destra,
      punto.v < lente.centro.v ? quadrato.alto : quadrato.basso};
  const double lontano = std::hypot(angolo.u - punto.u, angolo.v - punto.v);
  const Pixel bordo{punto.u + (angolo.u - punto.u) * kCerchio / lontano,
                    punto.v + (angolo.v - punto.v) * kCerchio / lontano};
  out << R"(<g id="lente">)" << '\n'
      << R"(<g fill="none" stroke="#222222" stroke-width="1">)" << '\n'
      << R"(<circle r=")" << kCerchio << R"(" cx=")" << numero(ascissa(punto))
      << R"(" cy=")" << numero(ordinata(punto)) << "\"/>\n";
  if (lontano > kCerchio) {
    out << R"(<line x1=")" << numero(ascissa(bordo)) << R"(" y1=")"
        << numero(ordinata(bordo)) << R"(" x2=")" << numero(ascissa(angolo))
        << R"(" y2=")" << numero(ordinata(angolo)) << "\"/>\n";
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
  // The bar in the lower left corner, over a white ground.
  constexpr double kMargine = 8;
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
  constexpr double kAlone = 3;
  scriviConAlone(out, R"(font-size="12" fill="#222222" text-anchor="start")",
                 ascissa(fine) + kMargine / 2, ordinata(fine) + 4,
                 testoDellaTacca(lente.barra, lente.barra), kAlone);
  out << "</g>\n";
}

// The legend's lines of the two curves.
struct Voci {
  std::array<std::string, 2> retta;
  std::array<std::string, 2> parabola;
};

// Writes the legend, below the area: each curve's equation and verdict, or
// why it is not drawn, beside a sample of its stroke when it is drawn; and
// the point.
void scriviLegenda(std::ostream& out, const Voci& voci,
                   const Composizione& composizione, const std::string& punto) {
  out << R"(<g id="legenda">)" << '\n';
  double riga = kPrimaRiga;
  const auto scriviVoce = [&](const std::array<std::string, 2>& voce,
                              bool disegnata, std::string_view nome,
                              std::string_view stile) {
    if (disegnata) {
      scriviCampione(out, nome, stile, riga);
    }
    scriviRigaDellaLegenda(out, riga, voce[0]);
    riga += kRiga;
    scriviRigaDellaLegenda(out, riga, voce[1]);
    riga += kFraVoci;
  };
  scriviVoce(voci.retta, composizione.retta.posa == Posa::kDentro,
             "campione-retta", kStileRetta);
  scriviVoce(voci.parabola, composizione.parabola.posa == Posa::kDentro,
             "campione-parabola", kStileParabola);
  out << R"(<circle r=")" << composizione.punto.raggio
      << R"(" fill="black" cx=")"
      << numero(kCampione + kLunghezzaDelCampione / 2) << R"(" cy=")"
      << numero(riga - kMezzaRiga) << "\"/>\n";
  scriviRigaDellaLegenda(out, riga, "Punto: " + punto);
  out << "</g>\n";
}

}  // namespace

void disegnaSvg(std::ostream& out, const esercizio::Esercizio& esercizio) {
  const Verifica& scena = esercizio.verifica;
  const Composizione composizione = componiFigura(esercizio);
  const Quadro& quadro = composizione.quadro;
  const Nascosto nascosto = composizione.nascosto.value_or(Nascosto{});
  const Voci voci{
      vociDellaRetta(scena, composizione.retta.posa, nascosto.dallaRetta),
      vociDellaParabola(scena, composizione.parabola.posa,
                        nascosto.dallaParabola)};
  const std::string punto =
      "P" + testoDelleCoordinate(scena.punto.x, scena.punto.y);
  const std::string retta =
      composizione.retta.posa == Posa::kNessunaCurva
          ? std::string("nessuna retta")
          : "la retta " + equazioneDellaRetta(scena.a, scena.b, scena.c);

  const Lente* lente = composizione.nascosto && composizione.nascosto->lente
                           ? &*composizione.nascosto->lente
                           : nullptr;
  scriviInizio(out, punto,
               retta + " e la parabola " +
                   equazioneDellaParabola(scena.a, scena.b, scena.c),
               voci.retta[1] + "; " + voci.parabola[1],
               lente != nullptr
                   ? std::optional<Riquadro>(riquadroDellaLente(*lente))
                   : std::nullopt);
  scriviGriglia(out, quadro);
  scriviAssi(out, quadro);
  scriviCurve(out, composizione.retta, composizione.parabola, {}, "area", "");
  scriviSegni(out, composizione);
  if (lente != nullptr) {
    scriviLente(out, *lente, composizione.punto.pixel);
  }
  scriviLegenda(out, voci, composizione, punto);
  out << "</svg>\n";
}

}  // namespace plot
