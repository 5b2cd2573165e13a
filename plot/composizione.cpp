#include "plot/composizione.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "plot/finestra.h"
#include "testo/coordinate.h"

using testo::testoDelleCoordinate;

namespace plot {

namespace {

// The radius of the point's dot, and of the circles of the notable points.
constexpr double kRaggioDelPunto = 5;
constexpr double kRaggioNotevole = 4;

// The computed points are labelled with this many significant digits, the
// point with the digits it was typed with.
constexpr int kCifre = 4;

// Returns whether `pixel` lies inside the area, its edges included.
bool nellArea(const Quadro& quadro, Pixel pixel) {
  return std::fabs(pixel.u) <= quadro.larghezza / 2 &&
         std::fabs(pixel.v) <= quadro.altezza / 2;
}

// Adds to `segni` the points of `punti` inside the area, with the ids
// `nome`-1, `nome`-2, ... in their order.
void aggiungiNumerati(std::vector<Segno>& segni, const Quadro& quadro,
                      const std::vector<Punto>& punti,
                      const std::string& nome) {
  for (std::size_t i = 0; i < punti.size(); ++i) {
    const Punto punto = punti[i];
    const Pixel pixel = pixelDi(quadro, punto.x, punto.y);
    if (nellArea(quadro, pixel)) {
      segni.push_back({nome + "-" + std::to_string(i + 1), punto, pixel,
                       kRaggioNotevole, std::nullopt});
    }
  }
}

// Returns the label asked for `segno`: a textbook names the vertex V and
// the point P, and gives the coordinates of the others.
Richiesta richiestaPer(const Segno& segno) {
  std::string sigla;
  std::optional<int> cifre = kCifre;
  if (segno.id == "vertice") {
    sigla = "V";
  } else if (segno.id == "punto") {
    sigla = "P";
    cifre.reset();
  }
  return {sigla + testoDelleCoordinate(segno.punto.x, segno.punto.y, cifre),
          sigla, segno.pixel, segno.raggio};
}

// Returns the square around the circle of `segno`.
Riquadro riquadroDelSegno(const Segno& segno) {
  return {segno.pixel.u - segno.raggio, segno.pixel.v - segno.raggio,
          segno.pixel.u + segno.raggio, segno.pixel.v + segno.raggio};
}

// Returns the arcs of both curves as drawn, the line as a straight arc.
std::vector<Arco> archiDelleCurve(const Composizione& composizione) {
  std::vector<Arco> archi = composizione.parabola.archi;
  if (composizione.retta.posa == Posa::kDentro) {
    const Segmento& segmento = composizione.retta.segmento;
    archi.push_back({segmento.inizio,
                     {segmento.inizio.u / 2 + segmento.fine.u / 2,
                      segmento.inizio.v / 2 + segmento.fine.v / 2},
                     segmento.fine});
  }
  return archi;
}

// Returns the axes that cross the area, as straight arcs.
std::vector<Arco> assiNellArea(const Quadro& quadro) {
  const Pixel origine = pixelDi(quadro, 0.0, 0.0);
  const double limiteU = quadro.larghezza / 2;
  const double limiteV = quadro.altezza / 2;
  std::vector<Arco> assi;
  if (std::fabs(origine.v) <= limiteV) {
    assi.push_back(
        {{-limiteU, origine.v}, {0.0, origine.v}, {limiteU, origine.v}});
  }
  if (std::fabs(origine.u) <= limiteU) {
    assi.push_back(
        {{origine.u, -limiteV}, {origine.u, 0.0}, {origine.u, limiteV}});
  }
  return assi;
}

}  // namespace

Quadro quadroDellaFigura(const Verifica& verifica, const Notevoli& notevoli) {
  return {
      scegliFinestra(verifica, notevoli, kLarghezzaDellArea / kAltezzaDellArea),
      kLarghezzaDellArea, kAltezzaDellArea};
}

Composizione componiFigura(const esercizio::Esercizio& esercizio) {
  const Verifica& scena = esercizio.verifica;
  const Notevoli notevoli = notevoliDellEsercizio(esercizio);
  Composizione composizione;
  Quadro& quadro = composizione.quadro;
  quadro = quadroDellaFigura(scena, notevoli);
  composizione.retta = ritagliaRetta(quadro, scena.a, scena.b, scena.c);
  composizione.parabola = ritagliaParabola(quadro, scena.a, scena.b, scena.c);
  composizione.punto = {"punto", scena.punto,
                        pixelDi(quadro, scena.punto.x, scena.punto.y),
                        kRaggioDelPunto, std::nullopt};

  std::vector<Segno>& segni = composizione.notevoli;
  if (notevoli.vertice) {
    const Pixel pixel =
        pixelDi(quadro, notevoli.vertice->x, notevoli.vertice->y);
    if (nellArea(quadro, pixel)) {
      segni.push_back(
          {"vertice", *notevoli.vertice, pixel, kRaggioNotevole, std::nullopt});
    }
  }
  aggiungiNumerati(segni, quadro, notevoli.intersezioni, "intersezione");
  aggiungiNumerati(segni, quadro, notevoli.radici, "radice");

  // The point's label first, so that it has the first choice of places.
  // A point drawn where another one is already named, as a vertex on the x
  // axis is a root too, is not named again: two labels would claim one
  // spot. The vertex keeps its name V, even on the point.
  std::vector<Richiesta> richieste{richiestaPer(composizione.punto)};
  std::vector<Segno*> etichettati{&composizione.punto};
  for (Segno& segno : segni) {
    const bool giaNominato = std::any_of(
        etichettati.begin(), etichettati.end(), [&](const Segno* altro) {
          return std::hypot(segno.pixel.u - altro->pixel.u,
                            segno.pixel.v - altro->pixel.v) <= segno.raggio;
        });
    if (segno.id == "vertice" || !giaNominato) {
      richieste.push_back(richiestaPer(segno));
      etichettati.push_back(&segno);
    }
  }
  // Every label keeps clear of the curves, of every marker and of the
  // magnifier, which takes a corner clear of the markers; and of the axes
  // where it can.
  Ostacoli ostacoli{archiDelleCurve(composizione), {}, assiNellArea(quadro)};
  ostacoli.riquadri.push_back(riquadroDelSegno(composizione.punto));
  for (const Segno& segno : segni) {
    ostacoli.riquadri.push_back(riquadroDelSegno(segno));
  }
  composizione.nascosto =
      ingrandimento(esercizio, quadro, composizione.retta.posa,
                    composizione.parabola.posa, ostacoli.riquadri);
  if (composizione.nascosto && composizione.nascosto->lente) {
    ostacoli.riquadri.push_back(
        riquadroDellaLente(*composizione.nascosto->lente));
  }
  const std::vector<std::optional<Etichetta>> etichette =
      disponiEtichette(quadro, richieste, ostacoli);
  for (std::size_t i = 0; i < etichette.size(); ++i) {
    etichettati[i]->etichetta = etichette[i];
  }
  return composizione;
}

}  // namespace plot
