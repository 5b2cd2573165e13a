#include "plot/composizione.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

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

// Returns how the label of the point P at `punto` writes its coordinates:
// with the digits they were typed with.
std::string coordinateDelPunto(Punto punto) {
  return testoDelleCoordinate(punto.x, punto.y);
}

// Returns how the label of `notevole` writes its coordinates: as the
// working writes them where they are short, and otherwise rounded, after
// "≈".
std::string coordinate(const Notevole& notevole) {
  if (!notevole.coordinate.empty()) {
    return notevole.coordinate;
  }
  return "\u2248 " +
         testoDelleCoordinate(notevole.punto.x, notevole.punto.y, kCifre);
}

// Adds `notevole`, at `pixel`, to the mark already on its spot, the
// point's first, or else as a mark of its own: the points drawn on one spot
// share one mark and one label, which gives their coordinates when they
// read the same, and their names alone when they do not.
void segna(Composizione& composizione, const Notevole& notevole, Pixel pixel) {
  const auto stessoPunto = [&](const Segno& segno) {
    return std::hypot(pixel.u - segno.pixel.u, pixel.v - segno.pixel.v) <=
           kRaggioNotevole;
  };
  std::vector<Segno>& segni = composizione.notevoli;
  Segno* segno = &composizione.punto;
  if (!stessoPunto(*segno)) {
    const auto trovato = std::find_if(segni.begin(), segni.end(), stessoPunto);
    if (trovato == segni.end()) {
      segni.push_back({notevole.id,
                       notevole.nome,
                       notevole.punto,
                       pixel,
                       kRaggioNotevole,
                       std::nullopt,
                       {{notevole.nome, coordinate(notevole)}}});
      return;
    }
    segno = &*trovato;
  }
  const std::string scritte = coordinate(notevole);
  const auto gruppo = std::find_if(
      segno->gruppi.begin(), segno->gruppi.end(),
      [&](const Gruppo& uno) { return uno.coordinate == scritte; });
  if (gruppo == segno->gruppi.end()) {
    segno->gruppi.push_back({notevole.nome, scritte});
  } else if (!notevole.nome.empty()) {
    gruppo->nomi += (gruppo->nomi.empty() ? "" : ", ") + notevole.nome;
  }
  // The names on the label: with no name among them, the roots', the
  // first one's coordinates; the legend writes them all.
  std::string nome;
  for (const Gruppo& uno : segno->gruppi) {
    if (!uno.nomi.empty()) {
      nome += (nome.empty() ? "" : ", ") + uno.nomi;
    }
  }
  segno->nome = nome;
}

// Returns the label asked for `segno`, of radius `raggio`: its names and
// coordinates, or its names alone where those do not fit; its names alone
// where the points on its spot read apart, which the legend writes, or the
// first root's coordinates when none of them has a name.
Richiesta richiestaPer(const Segno& segno, double raggio) {
  if (segno.gruppi.size() > 1) {
    const std::string testo =
        segno.nome.empty() ? segno.gruppi.front().coordinate : segno.nome;
    return {testo, segno.nome, segno.pixel, raggio};
  }
  return {scritto({segno.nome, segno.gruppi.front().coordinate}), segno.nome,
          segno.pixel, raggio};
}

// Returns the square around a circle of `raggio` at `centro`.
Riquadro quadratoIntorno(Pixel centro, double raggio) {
  return {centro.u - raggio, centro.v - raggio, centro.u + raggio,
          centro.v + raggio};
}

// Returns `segmento` as a straight arc.
Arco arcoDritto(const Segmento& segmento) {
  return {segmento.inizio,
          {segmento.inizio.u / 2 + segmento.fine.u / 2,
           segmento.inizio.v / 2 + segmento.fine.v / 2},
          segmento.fine};
}

// Returns the arcs of both curves and of the tangents as drawn, the lines
// as straight arcs.
std::vector<Arco> archiDelleCurve(const Composizione& composizione) {
  std::vector<Arco> archi = composizione.parabola.archi;
  if (composizione.retta.posa == Posa::kDentro) {
    archi.push_back(arcoDritto(composizione.retta.segmento));
  }
  for (const TrattoDiRetta& tangente : composizione.tangenti) {
    if (tangente.posa == Posa::kDentro) {
      archi.push_back(arcoDritto(tangente.segmento));
    }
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
    assi.push_back(arcoDritto({{-limiteU, origine.v}, {limiteU, origine.v}}));
  }
  if (std::fabs(origine.u) <= limiteU) {
    assi.push_back(arcoDritto({{origine.u, limiteV}, {origine.u, -limiteV}}));
  }
  return assi;
}

// Returns the arcs of the curves and of the axes of `composizione`, which
// the magnifier's inset would rather not hide.
std::vector<Arco> lineeDellaFigura(const Composizione& composizione) {
  std::vector<Arco> linee = archiDelleCurve(composizione);
  const std::vector<Arco> assi = assiNellArea(composizione.quadro);
  linee.insert(linee.end(), assi.begin(), assi.end());
  return linee;
}

// The names of the axes, and the boxes of their arrows' tips, which
// nothing may cover.
struct Frecce {
  std::vector<Etichetta> nomi;
  std::vector<Riquadro> punte;
};

// Returns whether `riquadro` touches one of `riquadri` or one of `linee`.
bool tocca(const Riquadro& riquadro, const std::vector<Riquadro>& riquadri,
           const std::vector<Arco>& linee) {
  return std::any_of(riquadri.begin(), riquadri.end(),
                     [&](const Riquadro& altro) {
                       return siToccano(riquadro, altro);
                     }) ||
         std::any_of(linee.begin(), linee.end(), [&](const Arco& arco) {
           return attraversa(arco, riquadro);
         });
}

// Returns the squares around the marks of `composizione`: the point's
// and the notable points'.
std::vector<Riquadro> quadratiDeiSegni(const Composizione& composizione) {
  std::vector<Riquadro> quadrati{
      quadratoIntorno(composizione.punto.pixel, kRaggioDelPunto)};
  for (const Segno& segno : composizione.notevoli) {
    quadrati.push_back(quadratoIntorno(segno.pixel, segno.raggio));
  }
  return quadrati;
}

// Returns the arrows of the axes that cross the area: the x axis's at its
// right end, its name beside it, above or below; the y axis's at its top,
// its name on its right or on its left. A name goes where it keeps clear of
// both axes, both tips, the other name, the marks' squares `segni` and the
// curves' arcs `curve`, inside the area or, for x's, within `margine` below
// it; nowhere, when no such place is.
Frecce frecceDegliAssi(const Quadro& quadro, double margine,
                       const std::vector<Riquadro>& segni,
                       const std::vector<Arco>& curve) {
  // The tip's length and half-width, as the arrow marker draws it on an
  // axis, and the gap between an axis and its name.
  constexpr double kPunta = 12;
  constexpr double kMezzaPunta = 6;
  constexpr double kStacco = 8;
  const Pixel origine = pixelDi(quadro, 0.0, 0.0);
  const double limiteU = quadro.larghezza / 2;
  const double limiteV = quadro.altezza / 2;
  std::vector<Arco> assi = assiNellArea(quadro);
  assi.insert(assi.end(), curve.begin(), curve.end());
  const bool asseX = std::fabs(origine.v) <= limiteV;
  const bool asseY = std::fabs(origine.u) <= limiteU;
  Frecce frecce;
  if (asseX) {
    frecce.punte.push_back({limiteU - kPunta, origine.v - kMezzaPunta,
                            limiteU + 2, origine.v + kMezzaPunta});
  }
  if (asseY) {
    frecce.punte.push_back({origine.u - kMezzaPunta, -limiteV - 2,
                            origine.u + kMezzaPunta, -limiteV + kPunta});
  }
  const auto nomina =
      [&](std::string_view nome,
          const std::vector<std::pair<std::string_view, Pixel>>& posti,
          const Riquadro& dentro) {
        std::vector<Riquadro> occupati = frecce.punte;
        occupati.insert(occupati.end(), segni.begin(), segni.end());
        for (const Etichetta& altro : frecce.nomi) {
          occupati.push_back(altro.riquadro);
        }
        for (const auto& [ancora, base] : posti) {
          const Riquadro riquadro = riquadroDelTesto(nome, ancora, base);
          if (riquadro.sinistra >= dentro.sinistra &&
              riquadro.destra <= dentro.destra &&
              riquadro.alto >= dentro.alto && riquadro.basso <= dentro.basso &&
              !tocca(riquadro, occupati, assi)) {
            frecce.nomi.push_back(
                {std::string(nome), ancora, base, riquadro, std::nullopt});
            return;
          }
        }
      };
  if (asseX) {
    const double sopra = origine.v - kMezzaPunta - 5;
    const double sotto = origine.v + kMezzaPunta + 2 * kStacco;
    nomina("x",
           {{"start", {limiteU - 2 * kStacco, sopra}},
            {"start", {limiteU - 2 * kStacco, sotto}},
            {"start", {limiteU - 4 * kStacco, sopra}},
            {"start", {limiteU - 4 * kStacco, sotto}}},
           {-limiteU, -limiteV, limiteU, limiteV + margine});
  }
  if (asseY) {
    const double alto = -limiteV + 2 * kStacco;
    nomina("y",
           {{"start", {origine.u + kStacco, alto}},
            {"end", {origine.u - kStacco, alto}},
            {"start", {origine.u + kStacco, alto + 2 * kStacco}},
            {"end", {origine.u - kStacco, alto + 2 * kStacco}}},
           {-limiteU, -limiteV, limiteU, limiteV});
  }
  return frecce;
}

// Leaves out of `etichette` those that would cover one of `riquadri` or be
// crossed by one of `linee`; the curves and the grid pass under them.
void sgombra(std::vector<Etichetta>& etichette,
             const std::vector<Riquadro>& riquadri,
             const std::vector<Arco>& linee) {
  etichette.erase(std::remove_if(etichette.begin(), etichette.end(),
                                 [&](const Etichetta& etichetta) {
                                   return tocca(etichetta.riquadro, riquadri,
                                                linee);
                                 }),
                  etichette.end());
}

// Returns the boxes of what nothing may cover: the marks of
// `composizione`, and the tips of the arrows and their names.
std::vector<Riquadro> riquadriDeiSegni(const Composizione& composizione,
                                       const Frecce& frecce) {
  std::vector<Riquadro> segni = quadratiDeiSegni(composizione);
  segni.insert(segni.end(), frecce.punte.begin(), frecce.punte.end());
  for (const Etichetta& nome : frecce.nomi) {
    segni.push_back(nome.riquadro);
  }
  return segni;
}

// Labels the marks of `composizione` clear of `ostacoli`, the point's as
// the mark of a circle of `raggioDelPunto`, and returns the labels' boxes.
// The marks without a name go first, which have no shorter label to fall
// back on, then the point, then the others: the point's coordinates are in
// the legend too. A mark whose label finds no room is left out, and the
// legend names its points: every mark of the picture says what it is.
std::vector<Riquadro> etichettaISegni(Composizione& composizione,
                                      const Ostacoli& ostacoli,
                                      double raggioDelPunto) {
  std::vector<Segno*> inOrdine;
  for (Segno& segno : composizione.notevoli) {
    if (segno.nome.empty()) {
      inOrdine.push_back(&segno);
    }
  }
  inOrdine.push_back(&composizione.punto);
  for (Segno& segno : composizione.notevoli) {
    if (!segno.nome.empty()) {
      inOrdine.push_back(&segno);
    }
  }
  std::vector<Richiesta> richieste;
  richieste.reserve(inOrdine.size());
  for (const Segno* segno : inOrdine) {
    richieste.push_back(richiestaPer(
        *segno, segno == &composizione.punto ? raggioDelPunto : segno->raggio));
  }
  const std::vector<std::optional<Etichetta>> etichette =
      disponiEtichette(composizione.quadro, richieste, ostacoli);
  std::vector<Riquadro> riquadri;
  for (std::size_t i = 0; i < inOrdine.size(); ++i) {
    Segno& segno = *inOrdine[i];
    segno.etichetta = etichette[i];
    if (etichette[i]) {
      riquadri.push_back(etichette[i]->riquadro);
      // The point's coordinates are in the legend already.
      if (&segno != &composizione.punto && segno.gruppi.size() == 1 &&
          etichette[i]->testo != richieste[i].testo) {
        composizione.soloNome.push_back(segno.gruppi.front());
      }
    }
  }
  std::vector<Segno>& segni = composizione.notevoli;
  for (const Segno& segno : segni) {
    if (!segno.etichetta) {
      composizione.senzaPosto.insert(composizione.senzaPosto.end(),
                                     segno.gruppi.begin(), segno.gruppi.end());
    }
  }
  segni.erase(
      std::remove_if(segni.begin(), segni.end(),
                     [](const Segno& segno) { return !segno.etichetta; }),
      segni.end());
  return riquadri;
}

// Marks the point of `scena`, and the points of `notevoli` that lie in
// the area of `composizione`.
void segnaIPunti(Composizione& composizione, const Verifica& scena,
                 const Notevoli& notevoli) {
  const Quadro& quadro = composizione.quadro;
  Segno& punto = composizione.punto;
  punto.id = "punto";
  punto.nome = "P";
  punto.punto = scena.punto;
  punto.pixel = pixelDi(quadro, scena.punto.x, scena.punto.y);
  punto.raggio = kRaggioDelPunto;
  punto.gruppi = {{"P", coordinateDelPunto(punto.punto)}};
  for (const Notevole& notevole : daSegnare(notevoli)) {
    const Pixel pixel = pixelDi(quadro, notevole.punto.x, notevole.punto.y);
    // P′, the parabola's point of P's abscissa, drawn on P's spot is P as
    // the picture shows it: the tangent's sentence names it.
    if (notevole.nome == kPPrimo &&
        std::hypot(pixel.u - punto.pixel.u, pixel.v - punto.pixel.v) <=
            kRaggioNotevole) {
      continue;
    }
    if (nellArea(quadro, pixel)) {
      segna(composizione, notevole, pixel);
    } else {
      composizione.fuori.push_back({notevole.nome, coordinate(notevole)});
    }
  }
}

// Returns what the magnifier's inset must not cover: `segni`, and the
// grid's labels; or else it stands beside the area.
std::vector<Riquadro> occupatiPerLaLente(const std::vector<Riquadro>& segni,
                                         const Griglia& griglia) {
  std::vector<Riquadro> occupati = segni;
  for (const std::vector<Etichetta>* tacche :
       {&griglia.tacchePerX, &griglia.tacchePerY}) {
    for (const Etichetta& tacca : *tacche) {
      occupati.push_back(tacca.riquadro);
    }
  }
  return occupati;
}

// Returns what the labels of the marks of `composizione` keep clear of: the
// curves, the axes `assi` and the boxes `segni`; and the magnifier's inset,
// its circle and its line, when there is one.
Ostacoli ostacoliDelleEtichette(const Composizione& composizione,
                                const std::vector<Riquadro>& segni,
                                const std::vector<Arco>& assi) {
  Ostacoli ostacoli{assi, segni, {}, {}, {}, archiDelleCurve(composizione),
                    {},   {}};
  for (const Etichetta& nome : composizione.nomiDegliAssi) {
    ostacoli.testi.push_back(nome.riquadro);
  }
  ostacoli.segni.push_back(composizione.punto.pixel);
  for (const Segno& segno : composizione.notevoli) {
    ostacoli.segni.push_back(segno.pixel);
  }
  const Quadro& quadro = composizione.quadro;
  const Pixel origine = pixelDi(quadro, 0.0, 0.0);
  if (std::fabs(origine.v) <= quadro.altezza / 2) {
    ostacoli.asseX = origine.v;
  }
  if (std::fabs(origine.u) <= quadro.larghezza / 2) {
    ostacoli.asseY = origine.u;
  }
  if (composizione.nascosto && composizione.nascosto->lente) {
    ostacoli.riquadri.push_back(
        riquadroDellaCornice(*composizione.nascosto->lente));
    ostacoli.riquadri.push_back(
        quadratoIntorno(composizione.punto.pixel, kCerchioDellaLente));
    if (composizione.filo) {
      ostacoli.linee.push_back(arcoDritto(*composizione.filo));
      ostacoli.fili.push_back(*composizione.filo);
    }
  }
  return ostacoli;
}

// Leaves out the grid's labels that would cover what the marks' labels
// keep clear of, `ostacoli`, or those labels, `etichette`, or be crossed by
// the axes `assi` or the magnifier's line; and the axes' names that would
// cover the magnifier's circle or be crossed by its line.
void sgombraLeTacche(Composizione& composizione, const Ostacoli& ostacoli,
                     const std::vector<Riquadro>& etichette,
                     const std::vector<Arco>& assi) {
  std::vector<Arco> filo;
  if (composizione.filo) {
    filo.push_back(arcoDritto(*composizione.filo));
  }
  if (composizione.nascosto && composizione.nascosto->lente) {
    sgombra(composizione.nomiDegliAssi,
            {quadratoIntorno(composizione.punto.pixel, kCerchioDellaLente)},
            filo);
  }
  std::vector<Riquadro> daSgombrare = ostacoli.riquadri;
  daSgombrare.insert(daSgombrare.end(), etichette.begin(), etichette.end());
  std::vector<Arco> linee = assi;
  linee.insert(linee.end(), filo.begin(), filo.end());
  sgombra(composizione.griglia.tacchePerX, daSgombrare, linee);
  sgombra(composizione.griglia.tacchePerY, daSgombrare, linee);
}

}  // namespace

std::string scritto(const Gruppo& gruppo) {
  // "≈" stands apart from a name, as the working writes it: N ≈ (…).
  if (!gruppo.nomi.empty() && gruppo.coordinate.rfind("\u2248", 0) == 0) {
    return gruppo.nomi + " " + gruppo.coordinate;
  }
  return gruppo.nomi + gruppo.coordinate;
}

Quadro quadroDellaFigura(const Verifica& verifica, const Notevoli& notevoli) {
  return {
      scegliFinestra(verifica, notevoli, kLarghezzaDellArea / kAltezzaDellArea),
      kLarghezzaDellArea, kAltezzaDellArea};
}

Composizione componiFigura(const esercizio::Soluzione& soluzione) {
  return componiFigura(soluzione, notevoliDellEsercizio(soluzione));
}

Composizione componiFigura(const esercizio::Soluzione& soluzione,
                           const Notevoli& notevoli) {
  const Verifica& scena = soluzione.esercizio.verifica;
  Composizione composizione;
  Quadro& quadro = composizione.quadro;
  quadro = quadroDellaFigura(scena, notevoli);
  composizione.griglia =
      grigliaDi(quadro, kMargineDellArea, kMargineDelleTacche);
  composizione.retta = ritagliaRetta(quadro, scena.a, scena.b, scena.c);
  composizione.parabola = ritagliaParabola(quadro, soluzione);
  composizione.tangenti = ritagliaTangenti(quadro, notevoli.tangenti);
  segnaIPunti(composizione, scena, notevoli);
  const Frecce frecce =
      frecceDegliAssi(quadro, kMargineDellArea, quadratiDeiSegni(composizione),
                      archiDelleCurve(composizione));
  composizione.nomiDegliAssi = frecce.nomi;

  // What nothing may cover: the marks, the arrows and their names.
  const std::vector<Riquadro> segni = riquadriDeiSegni(composizione, frecce);
  composizione.nascosto = ingrandimento(
      soluzione, quadro, composizione.retta.posa, composizione.parabola.posa,
      notevoli.tangenti, occupatiPerLaLente(segni, composizione.griglia),
      lineeDellaFigura(composizione));
  const Lente* lente = composizione.nascosto && composizione.nascosto->lente
                           ? &*composizione.nascosto->lente
                           : nullptr;
  if (lente != nullptr) {
    composizione.filo = filoDellaLente(*lente, composizione.punto.pixel);
  }

  const std::vector<Arco> assi = assiNellArea(quadro);
  const Ostacoli ostacoli = ostacoliDelleEtichette(composizione, segni, assi);
  const std::vector<Riquadro> etichette =
      etichettaISegni(composizione, ostacoli,
                      lente != nullptr ? kCerchioDellaLente : kRaggioDelPunto);
  sgombraLeTacche(composizione, ostacoli, etichette, assi);
  return composizione;
}

}  // namespace plot
