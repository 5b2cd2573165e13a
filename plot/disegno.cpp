#include "plot/disegno.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "esercizio/soluzione.h"
#include "plot/composizione.h"
#include "plot/documento.h"
#include "plot/legenda.h"
#include "plot/pagina.h"
#include "plot/ritaglio.h"
#include "plot/svg.h"
#include "testo/equazione.h"
#include "testo/tacca.h"
#include "testo/xml.h"

using testo::Dove;
using testo::equazioneDellaParabola;
using testo::equazioneDellaRetta;
using testo::perXml;
using testo::testoDellaTacca;

namespace plot {

namespace {

void scriviGriglia(Documento& out, const Griglia& griglia) {
  const double centroU = kSinistra + kLarghezza / 2;
  const double centroV = kAlto + kAltezza / 2;
  // The ends that every column, or row, shares, and each line's place,
  // written once each.
  const std::string alto = numero(kAlto);
  const std::string basso = numero(kAlto + kAltezza);
  const std::string sinistra = numero(kSinistra);
  const std::string destra = numero(kSinistra + kLarghezza);
  out << R"(<g id="griglia" stroke="#d9d9d9" stroke-width="1">)" << '\n';
  for (const double colonna : griglia.colonne) {
    const std::string u = numero(centroU + colonna);
    out << R"(<line x1=")" << u << R"(" y1=")" << alto << R"(" x2=")" << u
        << R"(" y2=")" << basso << "\"/>\n";
  }
  for (const double riga : griglia.righe) {
    const std::string v = numero(centroV + riga);
    out << R"(<line x1=")" << sinistra << R"(" y1=")" << v << R"(" x2=")"
        << destra << R"(" y2=")" << v << "\"/>\n";
  }
  out << "</g>\n";
}

// Writes the labels of the grid, those of each axis in a group of their
// own: in the page's margins, where nothing is drawn under them.
void scriviTacche(Documento& out, const Griglia& griglia) {
  for (const auto& [nome, tacche] :
       {std::pair{"tacche-x", &griglia.tacchePerX},
        std::pair{"tacche-y", &griglia.tacchePerY}}) {
    out << R"(<g id=")" << nome << R"(" font-size=")" << kCorpoPiccolo
        << R"(" fill="#555555">)" << '\n';
    for (const Etichetta& tacca : *tacche) {
      scriviTesto(out, tacca, kCorpoPiccolo);
    }
    out << "</g>\n";
  }
}

void scriviAssi(Documento& out, const Quadro& quadro) {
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

// Returns the attributes of the ends of `segmento`, "x1=… y1=… x2=… y2=…".
std::string estremi(const Segmento& segmento) {
  return R"(x1=")" + numero(ascissa(segmento.inizio)) + R"(" y1=")" +
         numero(ordinata(segmento.inizio)) + R"(" x2=")" +
         numero(ascissa(segmento.fine)) + R"(" y2=")" +
         numero(ordinata(segmento.fine)) + '"';
}

// Returns `pixel` of an area whose centre is at `centro` of the picture's.
Pixel spostato(Pixel pixel, Pixel centro) {
  return {centro.u + pixel.u, centro.v + pixel.v};
}

// Writes the tangents from the point that cross an area whose centre is
// at `centro` of the picture's, clipped to `ritaglio`, each in its style,
// with ids tangente-1 and tangente-2 after `prefisso`.
void scriviTangenti(Documento& out, const std::vector<TrattoDiRetta>& tangenti,
                    Pixel centro, std::string_view ritaglio,
                    std::string_view prefisso) {
  out << R"(<g clip-path="url(#)" << ritaglio << R"~()" fill="none">)~" << '\n';
  for (std::size_t i = 0; i < tangenti.size() && i < kStiliTangenti.size();
       ++i) {
    if (tangenti[i].posa == Posa::kDentro) {
      const Segmento segmento{spostato(tangenti[i].segmento.inizio, centro),
                              spostato(tangenti[i].segmento.fine, centro)};
      out << R"(<line id=")" << prefisso << "tangente-" << std::to_string(i + 1)
          << R"(" )" << kStiliTangenti.at(i) << ' ' << estremi(segmento)
          << "/>\n";
    }
  }
  out << "</g>\n";
}

// Writes the circles of the notable points, hollow, and the point's dot
// over them.
void scriviSegni(Documento& out, const Composizione& composizione) {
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
void scriviEtichette(Documento& out, const Composizione& composizione) {
  scriviTacche(out, composizione.griglia);
  out << R"(<g id="nomi-degli-assi" fill="#222222" font-style="italic">)"
      << '\n';
  for (const Etichetta& nome : composizione.nomiDegliAssi) {
    scriviSuFondo(out, nome, kCorpo);
  }
  out << "</g>\n"
      << R"(<g id="etichette" fill="#222222">)" << '\n';
  std::vector<const Segno*> segni{&composizione.punto};
  for (const Segno& segno : composizione.notevoli) {
    segni.push_back(&segno);
  }
  // The lines that join a label to its mark, each the id of its mark's.
  for (const Segno* segno : segni) {
    if (segno->etichetta && segno->etichetta->filo) {
      out << R"(<line id="filo-)" << segno->id
          << R"(" stroke="#222222" stroke-width="0.75" )"
          << estremi(*segno->etichetta->filo) << "/>\n";
    }
  }
  for (const Segno* segno : segni) {
    if (segno->etichetta) {
      scriviSuFondo(out, *segno->etichetta, kCorpo, "etichetta-" + segno->id);
    }
  }
  out << "</g>\n";
}

// Writes the document's start, on a page `larghezza` × `altezza`: its
// title and description, which screen readers tell, the arrow tip of the
// axes, the area that clips the curves, and a white page.
void scriviInizio(Documento& out, double larghezza, double altezza,
                  const std::string& punto, const std::string& curve,
                  const std::string& verdetti,
                  const std::optional<Riquadro>& lente) {
  out << R"(<?xml version="1.0" encoding="UTF-8"?>)" << '\n'
      << R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width=")"
      << numero(larghezza) << R"(" height=")" << numero(altezza)
      << R"(" viewBox="0 0 )" << numero(larghezza) << ' ' << numero(altezza)
      << R"(" font-family="')" << kFonte << R"(', sans-serif" font-size=")"
      << kCorpo << R"(" xml:space="preserve">)" << '\n'
      << "<title>Il punto " << perXml(punto, Dove::kContenuto)
      << ", la retta e la parabola</title>\n"
      << "<desc>Il piano cartesiano con il punto "
      << perXml(punto, Dove::kContenuto) << ", "
      << perXml(curve, Dove::kContenuto) << ": "
      << perXml(verdetti, Dove::kContenuto) << ".</desc>\n"
      << "<defs>\n"
      << R"(<marker id="freccia" viewBox="0 0 10 10" refX="9" refY="5" )"
      << R"(markerWidth="8" markerHeight="8" orient="auto">)"
      << R"(<path d="M 0 0 L 10 5 L 0 10 z" fill="#222222"/></marker>)" << '\n'
      << R"(<clipPath id="area"><rect x=")" << numero(kSinistra) << R"(" y=")"
      << numero(kAlto) << R"(" width=")" << numero(kLarghezza)
      << R"(" height=")" << numero(kAltezza) << "\"/></clipPath>\n";
  if (lente) {
    out << R"(<clipPath id="lente-area"><rect )" << Rettangolo{*lente}
        << "/></clipPath>\n";
  }
  out << "</defs>\n"
      << R"(<rect width="100%" height="100%" fill="white"/>)" << '\n';
}

// Writes the pieces of the two curves that lie in an area whose centre is
// at `centro` of the picture's, clipped to `ritaglio`, with ids that begin
// with `prefisso`.
void scriviCurve(Documento& out, const TrattoDiRetta& retta,
                 const TrattoDiParabola& parabola, Pixel centro,
                 std::string_view ritaglio, std::string_view prefisso) {
  // Writes `pixel` as "x y", straight to the document.
  const auto scriviCoppia = [&](Pixel pixel) {
    const Pixel p = spostato(pixel, centro);
    out << numero(ascissa(p)) << ' ' << numero(ordinata(p));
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
      out << (&arco == &parabola.archi.front() ? "" : " ") << "M ";
      scriviCoppia(arco.inizio);
      out << " Q ";
      scriviCoppia(arco.controllo);
      out << ' ';
      scriviCoppia(arco.fine);
    }
    out << "\"/>\n";
  }
  out << "</g>\n";
}

// Writes the magnifier: a circle around the point, a line from it to the
// inset, and the inset with its frame, the curves, the point and a scale
// bar marked with its length.
void scriviLente(Documento& out, const Lente& lente, Pixel punto,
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
      << Rettangolo{riquadroDellaCornice(lente)} << "/>\n"
      << R"(<line stroke="#d9d9d9" stroke-width="1" x1=")"
      << numero(ascissa({quadrato.sinistra, quadrato.basso})) << R"(" y1=")"
      << numero(ordinata({quadrato.sinistra, quadrato.basso})) << R"(" x2=")"
      << numero(ascissa({quadrato.destra, quadrato.basso})) << R"(" y2=")"
      << numero(ordinata({quadrato.destra, quadrato.basso})) << "\"/>\n";
  scriviCurve(out, lente.retta, lente.parabola, lente.centro, "lente-area",
              "lente-");
  if (!lente.tangenti.empty()) {
    scriviTangenti(out, lente.tangenti, lente.centro, "lente-area", "lente-");
  }
  const double raggio = 4;
  out << R"(<circle id="lente-punto" fill="black" r=")" << raggio << R"(" cx=")"
      << numero(ascissa(lente.centro)) << R"(" cy=")"
      << numero(ordinata(lente.centro)) << "\"/>\n";
  // The bar in the strip below the square, where no curve runs, and its
  // length beside it.
  constexpr double kMargine = 12;
  const double lunghezza = lente.barra * scala(lente.quadro);
  const Pixel inizio{quadrato.sinistra + kMargine,
                     quadrato.basso + kStriscia / 2};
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
  scriviSuFondo(
      out,
      {testo, "start", base,
       riquadroDelTesto(testo, "start", base, kCorpoPiccolo), std::nullopt},
      kCorpoPiccolo);
  out << "</g>\n</g>\n";
}

// Returns what the picture's description says of the tangents of
// `legenda`: " e la tangente in P" or " e le due tangenti da P", or nothing.
std::string tangentiDescritte(const Legenda& legenda) {
  switch (legenda.tangenti.size()) {
    case 0:
      return "";
    case 1:
      return " e la tangente in P";
    default:
      return " e le due tangenti da P";
  }
}

}  // namespace

void disegnaSvg(std::ostream& out, const esercizio::Soluzione& soluzione) {
  const Verifica& scena = soluzione.esercizio.verifica;
  const Composizione composizione = componiFigura(soluzione);
  const Legenda legenda = legendaDi(soluzione, composizione);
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
    larghezza = std::max(
        larghezza,
        ascissa({riquadroDellaCornice(*lente).destra, 0.0}) + kMargineDellArea);
  }
  // Written whole into a string, and then to `out`, with the legend,
  // which writes to a stream.
  Documento documento;
  scriviInizio(
      documento, larghezza, altezzaDellaPagina(legenda), legenda.nomeDelPunto,
      laRetta + (legenda.tangenti.empty() ? " e" : ",") + " la parabola " +
          equazioneDellaParabola(scena.a, scena.b, scena.c) +
          tangentiDescritte(legenda),
      legenda.verdetti,
      lente != nullptr ? std::optional<Riquadro>(riquadroDellaLente(*lente))
                       : std::nullopt);
  scriviGriglia(documento, composizione.griglia);
  scriviCurve(documento, composizione.retta, composizione.parabola, {}, "area",
              "");
  // The axes over the curves, which are thicker: a curve along an axis
  // hides neither. The tangents, as thin as the axes, over them: an axis
  // shows through their dashes.
  scriviAssi(documento, composizione.quadro);
  if (!composizione.tangenti.empty()) {
    scriviTangenti(documento, composizione.tangenti, {}, "area", "");
  }
  scriviSegni(documento, composizione);
  if (lente != nullptr) {
    scriviLente(documento, *lente, composizione.punto.pixel, composizione.filo);
  }
  scriviEtichette(documento, composizione);
  out << documento.testo();
  scriviLegenda(out, legenda, composizione);
  out << "</svg>\n";
}

}  // namespace plot
