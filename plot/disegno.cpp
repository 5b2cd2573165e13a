#include "plot/disegno.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "plot/finestra.h"
#include "plot/ritaglio.h"
#include "plot/testo.h"
#include "testo/equazione.h"
#include "testo/numero.h"

namespace {

// The page, and the drawing area in it, in pixels.
constexpr double kPaginaLarghezza = 640;
constexpr double kPaginaAltezza = 620;
constexpr double kSinistra = 16;
constexpr double kAlto = 16;
constexpr double kLarghezza = 608;
constexpr double kAltezza = 456;

// Okabe–Ito colours, told apart in greyscale by the dashes too.
constexpr std::string_view kStileRetta =
    R"(stroke="#0072B2" stroke-width="2.5" stroke-dasharray="10 5")";
constexpr std::string_view kStileParabola =
    R"(stroke="#D55E00" stroke-width="2.5")";

// The size of the text, the gap between a thing and its label, and the
// radius of the point's dot.
constexpr double kCorpo = 14;
constexpr double kStacco = 8;
constexpr double kRaggio = 5;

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
std::string coppia(Pixel pixel) {
  return numero(ascissa(pixel)) + " " + numero(ordinata(pixel));
}

std::string verdetto(bool appartiene) {
  return appartiene ? "il punto appartiene" : "il punto non appartiene";
}

// Returns why a curve that exists is not drawn, or nothing if it is.
std::string_view assenza(Posa posa) {
  switch (posa) {
    case Posa::kDentro:
      return "";
    case Posa::kFuori:
      return " (fuori dalla finestra)";
    case Posa::kTroppoStretta:
      return " (troppo stretta per vederla a questa scala)";
    case Posa::kTroppoGrande:
      break;
    case Posa::kNessunaCurva:
      // The legend says so in the curve's name.
      return "";
  }
  return " (non si può disegnare: i numeri sono troppo grandi)";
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

// Returns how many characters `testo` shows: its UTF-8 code points.
double caratteri(std::string_view testo) {
  return static_cast<double>(
      std::count_if(testo.begin(), testo.end(), [](char byte) {
        // A byte 10xxxxxx continues a code point.
        constexpr unsigned kMaschera = 0xC0;
        constexpr unsigned kSeguito = 0x80;
        return (static_cast<unsigned char>(byte) & kMaschera) != kSeguito;
      }));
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
    piuLunga = std::max(piuLunga, caratteri(colonna.testo));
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
    out << R"(<text stroke="white" stroke-width="3" paint-order="stroke" x=")"
        << numero(kSinistra + kStacco / 2) << R"(" y=")"
        << numero(centroV + riga.pixel - kStacco / 2) << "\">" << riga.testo
        << "</text>\n";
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

// Writes the dot of the point and its label, which goes beside the dot,
// or above or below it when it is too long, and never out of the area.
void scriviPunto(std::ostream& out, Pixel dove, const std::string& testo) {
  const double x = ascissa(dove);
  const double y = ordinata(dove);
  const double larghezza = caratteri(testo) * kCarattereGrande;
  constexpr double kDistacco = kStacco + 2;
  std::string_view ancora = "start";
  double xTesto = x + kDistacco;
  double yTesto = y - kDistacco;
  if (xTesto + larghezza > kSinistra + kLarghezza) {
    ancora = "end";
    xTesto = x - kDistacco;
  }
  if (xTesto - larghezza < kSinistra) {
    ancora = "middle";
    xTesto = std::clamp(x, kSinistra + larghezza / 2,
                        std::max(kSinistra + larghezza / 2,
                                 kSinistra + kLarghezza - larghezza / 2));
    yTesto = y - 2 * kDistacco;
  }
  // Below the dot when it is near the top.
  if (yTesto < kAlto + 2 * kDistacco) {
    yTesto = y + 2 * kDistacco + kStacco / 2;
  }
  out << R"(<circle id="punto" r=")" << kRaggio << R"(" fill="black" cx=")"
      << numero(x) << R"(" cy=")" << numero(y) << "\"/>\n"
      << R"(<text stroke="white" stroke-width="4" paint-order="stroke" )"
      << R"(text-anchor=")" << ancora << R"(" x=")" << numero(xTesto)
      << R"(" y=")" << numero(yTesto) << "\">" << testo << "</text>\n";
}

// Writes a sample of a curve's stroke in the legend, beside the line of
// text at height `riga`.
void scriviCampione(std::ostream& out, std::string_view stile, double riga) {
  out << R"(<line fill="none" )" << stile << R"( x1=")" << numero(kCampione)
      << R"(" y1=")" << numero(riga - kRaggio) << R"(" x2=")"
      << numero(kCampione + kLunghezzaDelCampione) << R"(" y2=")"
      << numero(riga - kRaggio) << "\"/>\n";
}

// Writes a line of the legend at height `riga`, smaller when it is too
// long for the page.
void scriviRigaDellaLegenda(std::ostream& out, double riga,
                            const std::string& testo) {
  const double spazio = kPaginaLarghezza - kTestoDellaLegenda - kSinistra;
  const double larghezza = caratteri(testo) * kCarattereGrande;
  out << R"(<text x=")" << numero(kTestoDellaLegenda) << R"(" y=")"
      << numero(riga) << '"';
  if (larghezza > spazio) {
    out << R"( font-size=")" << numero(kCorpo * spazio / larghezza) << '"';
  }
  out << '>' << testo << "</text>\n";
}

// Writes the document's start: its title and description, which screen
// readers tell, the arrow tip of the axes, the area that clips the curves,
// and a white page.
void scriviInizio(std::ostream& out, const Scena& scena,
                  const std::string& punto, const std::string& retta,
                  const std::string& parabola) {
  out << R"(<?xml version="1.0" encoding="UTF-8"?>)" << '\n'
      << R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width=")"
      << kPaginaLarghezza << R"(" height=")" << kPaginaAltezza
      << R"(" viewBox="0 0 )" << kPaginaLarghezza << ' ' << kPaginaAltezza
      << R"(" font-family="sans-serif" font-size=")" << kCorpo << R"(">)"
      << '\n'
      << "<title>Il punto " << punto << ", la retta e la parabola</title>\n"
      << "<desc>Il piano cartesiano con il punto " << punto << ", la retta "
      << retta << " e la parabola " << parabola
      << ". Retta: " << verdetto(scena.sullaRetta)
      << ". Parabola: " << verdetto(scena.sullaParabola) << ".</desc>\n"
      << "<defs>\n"
      << R"(<marker id="freccia" viewBox="0 0 10 10" refX="9" refY="5" )"
      << R"(markerWidth="8" markerHeight="8" orient="auto">)"
      << R"(<path d="M 0 0 L 10 5 L 0 10 z" fill="#222222"/></marker>)" << '\n'
      << R"(<clipPath id="area"><rect x=")" << numero(kSinistra) << R"(" y=")"
      << numero(kAlto) << R"(" width=")" << numero(kLarghezza)
      << R"(" height=")" << numero(kAltezza) << "\"/></clipPath>\n"
      << "</defs>\n"
      << R"(<rect width="100%" height="100%" fill="white"/>)" << '\n';
}

// Writes the pieces of the two curves that lie in the area.
void scriviCurve(std::ostream& out, const TrattoDiRetta& retta,
                 const TrattoDiParabola& parabola) {
  out << R"~(<g clip-path="url(#area)" fill="none" stroke-linecap="round">)~"
      << '\n';
  if (retta.posa == Posa::kDentro) {
    out << R"(<line id="retta" )" << kStileRetta << R"( x1=")"
        << numero(ascissa(retta.segmento.inizio)) << R"(" y1=")"
        << numero(ordinata(retta.segmento.inizio)) << R"(" x2=")"
        << numero(ascissa(retta.segmento.fine)) << R"(" y2=")"
        << numero(ordinata(retta.segmento.fine)) << "\"/>\n";
  }
  if (parabola.posa == Posa::kDentro) {
    out << R"(<path id="parabola" )" << kStileParabola << R"( d=")";
    for (const Arco& arco : parabola.archi) {
      out << (&arco == &parabola.archi.front() ? "" : " ") << "M "
          << coppia(arco.inizio) << " Q " << coppia(arco.controllo) << ' '
          << coppia(arco.fine);
    }
    out << "\"/>\n";
  }
  out << "</g>\n";
}

// Writes the legend, below the area: a sample of each curve, its equation
// and its verdict, or why it is not drawn; and the point.
void scriviLegenda(std::ostream& out, const Scena& scena,
                   const std::string& punto, Posa retta, Posa parabola) {
  const std::string equazioneRetta =
      equazioneDellaRetta(scena.a, scena.b, scena.c);
  const bool esisteRetta = retta != Posa::kNessunaCurva;
  const std::string nomeRetta =
      esisteRetta ? equazioneRetta
                  : "nessuna, perché " + motivoSenzaRetta(scena.c);
  const std::string_view noteRetta = esisteRetta ? assenza(retta) : "";
  const std::string noteParabola =
      std::string(scena.a == 0.0 ? " (con a = 0 è una retta)" : "") +
      std::string(assenza(parabola));

  out << R"(<g id="legenda">)" << '\n';
  double riga = kPrimaRiga;
  scriviCampione(out, kStileRetta, riga);
  scriviRigaDellaLegenda(out, riga, "Retta: " + nomeRetta);
  riga += kRiga;
  scriviRigaDellaLegenda(out, riga,
                         verdetto(scena.sullaRetta) + std::string(noteRetta));
  riga += kFraVoci;
  scriviCampione(out, kStileParabola, riga);
  scriviRigaDellaLegenda(
      out, riga,
      "Parabola: " + equazioneDellaParabola(scena.a, scena.b, scena.c));
  riga += kRiga;
  scriviRigaDellaLegenda(out, riga,
                         verdetto(scena.sullaParabola) + noteParabola);
  riga += kFraVoci;
  out << R"(<circle r=")" << kRaggio << R"(" fill="black" cx=")"
      << numero(kCampione + kLunghezzaDelCampione / 2) << R"(" cy=")"
      << numero(riga - kRaggio) << "\"/>\n";
  scriviRigaDellaLegenda(out, riga, "Punto: " + punto);
  out << "</g>\n";
}

}  // namespace

Quadro quadroDellaFigura(const Scena& scena) {
  return {scegliFinestra(scena, kLarghezza / kAltezza), kLarghezza, kAltezza};
}

void disegnaSvg(std::ostream& out, const Scena& scena) {
  const Quadro quadro = quadroDellaFigura(scena);
  const TrattoDiRetta retta = ritagliaRetta(quadro, scena.a, scena.b, scena.c);
  const TrattoDiParabola parabola =
      ritagliaParabola(quadro, scena.a, scena.b, scena.c);
  const std::string punto =
      "(" + testoDelNumero(scena.x) + ", " + testoDelNumero(scena.y) + ")";

  scriviInizio(out, scena, punto,
               equazioneDellaRetta(scena.a, scena.b, scena.c),
               equazioneDellaParabola(scena.a, scena.b, scena.c));
  scriviGriglia(out, quadro);
  scriviAssi(out, quadro);
  scriviCurve(out, retta, parabola);
  scriviPunto(out, pixelDi(quadro, scena.x, scena.y), punto);
  scriviLegenda(out, scena, punto, retta.posa, parabola.posa);
  out << "</svg>\n";
}
