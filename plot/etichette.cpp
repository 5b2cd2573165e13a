#include "plot/etichette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <vector>

#include "plot/incrocio.h"

namespace plot {

namespace {

// The room left between a label and its marker, and between a label and
// a curve's stroke, whose half-width it includes.
constexpr double kStaccoDalSegno = 5;
constexpr double kStaccoDallaCurva = 3;

// The room left between a line that joins a label to its marker and the
// other markers.
constexpr double kStaccoDelFilo = 3;

// Two texts on one line read as one nearer than this, and two one above
// the other nearer than this: farther, a reader sees two.
constexpr double kFraLeParole = 2 * kCorpo;
constexpr double kFraLeRighe = kCorpo / 2;

// A label's box is this much wider than its letters on each side.
constexpr double kBordino = 1;

// A place for a label around its marker: which end of the baseline is
// anchored, and where, in units of the distance from the marker; the
// baseline's height is given for the box's edge nearest to the marker.
struct Posto {
  std::string_view ancora;
  double u;
  double v;
};

// Above right first, as textbooks have it, then the other corners, the
// sides, above and below; nearer places before farther ones.
constexpr std::array<Posto, 8> kPosti{{{"start", 1, -1},
                                       {"end", -1, -1},
                                       {"start", 1, 1},
                                       {"end", -1, 1},
                                       {"start", 1, 0},
                                       {"end", -1, 0},
                                       {"middle", 0, -1},
                                       {"middle", 0, 1}}};
// Farther than these, a label reads as another point's: it goes farther
// still, joined to its marker by a line.
constexpr std::array<double, 2> kDistanze{1, 2.5};

// Returns the places beside a marker, kPosti.
const std::vector<Posto>& postiVicini() {
  static const std::vector<Posto> kVicini(kPosti.begin(), kPosti.end());
  return kVicini;
}

// Returns the places of a label far from its marker, joined to it by a
// line: in thirty-two directions, which find room between lines that cross
// at the marker, from the right and turning upwards.
const std::vector<Posto>& postiLontani() {
  static const std::vector<Posto> kLontani = [] {
    constexpr int kDirezioni = 32;
    // Nearer to an axis than this, a direction anchors the label's middle.
    constexpr double kDiritto = 0.3;
    std::vector<Posto> posti;
    for (int i = 0; i < kDirezioni; ++i) {
      constexpr double kGiro = 6.283185307179586;
      const double angolo = kGiro * i / kDirezioni;
      const double u = std::cos(angolo);
      const double v = -std::sin(angolo);
      const std::string_view ancora =
          u > kDiritto ? "start" : (u < -kDiritto ? "end" : "middle");
      // The cosine of a right angle, 6·10⁻¹⁷ in doubles, is 0.
      constexpr double kNulla = 1e-9;
      posti.push_back({ancora, std::fabs(u) < kNulla ? 0.0 : u,
                       std::fabs(v) < kNulla ? 0.0 : v});
    }
    return posti;
  }();
  return kLontani;
}

// Returns where a label's baseline is anchored for `posto`, `distanza`
// from the marker at `luogo`.
Pixel base(const Posto& posto, Pixel luogo, double distanza) {
  const double sopra = sopraLaBase("", kCorpo);
  const double sotto = sottoLaBase(kCorpo);
  double v = luogo.v + posto.v * distanza;
  if (posto.v < 0) {
    v -= sotto;
  } else if (posto.v > 0) {
    v += sopra;
  } else {
    v += (sopra - sotto) / 2;
  }
  return {luogo.u + posto.u * distanza, v};
}

// Returns whether `riquadro`, inside the area, keeps clear of `ostacoli`.
bool libero(const Quadro& quadro, const Riquadro& riquadro,
            const Ostacoli& ostacoli) {
  const Riquadro area{-quadro.larghezza / 2, -quadro.altezza / 2,
                      quadro.larghezza / 2, quadro.altezza / 2};
  if (riquadro.sinistra < area.sinistra || riquadro.destra > area.destra ||
      riquadro.alto < area.alto || riquadro.basso > area.basso) {
    return false;
  }
  // The boxes first, which cost less to test than the lines; kept apart
  // from other labels too, so that two never read as one.
  const Riquadro largo = allargato(riquadro, kStaccoDallaCurva);
  return std::none_of(
             ostacoli.riquadri.begin(), ostacoli.riquadri.end(),
             [&](const Riquadro& altro) { return siToccano(largo, altro); }) &&
         std::none_of(ostacoli.testi.begin(), ostacoli.testi.end(),
                      [&](const Riquadro& altro) {
                        return leggonoInsieme(riquadro, altro);
                      }) &&
         std::none_of(
             ostacoli.linee.begin(), ostacoli.linee.end(),
             [&](const Arco& arco) { return attraversa(arco, largo); }) &&
         std::none_of(
             ostacoli.curve.begin(), ostacoli.curve.end(),
             [&](const Arco& arco) { return attraversa(arco, largo); });
}

// Returns the distance from `pixel` to the nearest point of `riquadro`.
double distanza(const Riquadro& riquadro, Pixel pixel) {
  const double u =
      std::max({riquadro.sinistra - pixel.u, 0.0, pixel.u - riquadro.destra});
  const double v =
      std::max({riquadro.alto - pixel.v, 0.0, pixel.v - riquadro.basso});
  return std::hypot(u, v);
}

// Returns whether `riquadro` stands on the side of the axis at `asse` where
// `luogo` is, along one coordinate: always, when there is no such axis or
// the marker is within `altezza` of it.
bool dallaSuaParte(std::optional<double> asse, double luogo, double prima,
                   double dopo, double altezza) {
  if (!asse || std::fabs(luogo - *asse) < altezza) {
    return true;
  }
  return luogo < *asse ? dopo <= *asse : prima >= *asse;
}

// Returns the line from the circle of `raggio` at `luogo` to the nearest
// point of the box `riquadro`, a pixel out of the circle: what a reader's
// eye runs along from a marker to its label.
Segmento versoIlRiquadro(Pixel luogo, double raggio, const Riquadro& riquadro) {
  const Pixel vicino{std::clamp(luogo.u, riquadro.sinistra, riquadro.destra),
                     std::clamp(luogo.v, riquadro.alto, riquadro.basso)};
  const double lungo = std::hypot(vicino.u - luogo.u, vicino.v - luogo.v);
  const double fuori = (raggio + 1) / lungo;
  return {{luogo.u + (vicino.u - luogo.u) * fuori,
           luogo.v + (vicino.v - luogo.v) * fuori},
          vicino};
}

// Returns the curves of `ostacoli` that do not pass through the marker of
// radius `raggio` at `luogo`: those that part the plane around it, which
// a curve through it does not, its label beside it on either side.
std::vector<Arco> curveAccanto(Pixel luogo, double raggio,
                               const Ostacoli& ostacoli) {
  const Riquadro dentro{luogo.u - raggio / 2, luogo.v - raggio / 2,
                        luogo.u + raggio / 2, luogo.v + raggio / 2};
  std::vector<Arco> accanto;
  std::copy_if(ostacoli.curve.begin(), ostacoli.curve.end(),
               std::back_inserter(accanto),
               [&](const Arco& arco) { return !attraversa(arco, dentro); });
  return accanto;
}

// Returns whether `riquadro`, a label of the marker at `luogo`, of radius
// `raggio`, stands beside it: on its side of each axis, and, unless a line
// joins them, nearer to it than to any other marker of `ostacoli` and with
// none of `curve` between them, which would set it beside another.
bool accanto(const Riquadro& riquadro, Pixel luogo, double raggio,
             const Ostacoli& ostacoli, const std::vector<Arco>& curve,
             bool conFilo) {
  const double altezza = riquadro.basso - riquadro.alto;
  if (!dallaSuaParte(ostacoli.asseX, luogo.v, riquadro.alto, riquadro.basso,
                     altezza) ||
      !dallaSuaParte(ostacoli.asseY, luogo.u, riquadro.sinistra,
                     riquadro.destra, altezza)) {
    return false;
  }
  if (conFilo) {
    return true;
  }
  // Plainly nearer: by a quarter of the distance to the other marker.
  constexpr double kChiaramente = 1.25;
  const double suo = kChiaramente * distanza(riquadro, luogo);
  if (std::any_of(ostacoli.segni.begin(), ostacoli.segni.end(),
                  [&](Pixel altro) {
                    constexpr double kStessoSegno = 0.5;
                    return std::hypot(altro.u - luogo.u, altro.v - luogo.v) >
                               kStessoSegno &&
                           distanza(riquadro, altro) <= suo;
                  })) {
    return false;
  }
  const Segmento sguardo = versoIlRiquadro(luogo, raggio, riquadro);
  return std::none_of(curve.begin(), curve.end(), [&](const Arco& curva) {
    return siIncontrano(curva, sguardo);
  });
}

// Returns the line from the circle of `raggio` at `luogo` to the box
// `riquadro`, a pixel short of it.
Segmento filoVerso(Pixel luogo, double raggio, const Riquadro& riquadro) {
  const Pixel vicino{std::clamp(luogo.u, riquadro.sinistra, riquadro.destra),
                     std::clamp(luogo.v, riquadro.alto, riquadro.basso)};
  const double lungo = std::hypot(vicino.u - luogo.u, vicino.v - luogo.v);
  const double u = (vicino.u - luogo.u) / lungo;
  const double v = (vicino.v - luogo.v) / lungo;
  // Out of the square around the circle, and short of the box.
  const double inizio = raggio * std::sqrt(2.0) + 1;
  const double fine = lungo - 1;
  return {{luogo.u + u * inizio, luogo.v + v * inizio},
          {luogo.u + u * fine, luogo.v + v * fine}};
}

// Returns the line `segmento` as a straight arc.
Arco dritto(const Segmento& segmento) {
  return {segmento.inizio,
          {segmento.inizio.u / 2 + segmento.fine.u / 2,
           segmento.inizio.v / 2 + segmento.fine.v / 2},
          segmento.fine};
}

// Returns the distance from `pixel` to the line `segmento`.
double dalSegmento(Pixel pixel, const Segmento& segmento) {
  const double lungoU = segmento.fine.u - segmento.inizio.u;
  const double lungoV = segmento.fine.v - segmento.inizio.v;
  const double quadrato = lungoU * lungoU + lungoV * lungoV;
  const double t = quadrato > 0
                       ? std::clamp(((pixel.u - segmento.inizio.u) * lungoU +
                                     (pixel.v - segmento.inizio.v) * lungoV) /
                                        quadrato,
                                    0.0, 1.0)
                       : 0.0;
  return std::hypot(pixel.u - segmento.inizio.u - t * lungoU,
                    pixel.v - segmento.inizio.v - t * lungoV);
}

// Returns whether `filo`, the line from the marker at `luogo` to its label,
// crosses none of the boxes of `ostacoli` and none of its other such
// lines, and keeps clear of the other markers: so near one, it would seem
// to join that one. Not of those so near its own that no line out of it
// could, which stand beside it in the reader's eye.
bool filoLibero(const Segmento& filo, Pixel luogo, const Ostacoli& ostacoli) {
  // The largest marker's radius, the point's dot's.
  constexpr double kSegnoPiuGrande = 5;
  constexpr double kAccanto = 2 * kSegnoPiuGrande + kStaccoDelFilo;
  const Arco arco = dritto(filo);
  return std::none_of(
             ostacoli.riquadri.begin(), ostacoli.riquadri.end(),
             [&](const Riquadro& altro) { return attraversa(arco, altro); }) &&
         std::none_of(ostacoli.fili.begin(), ostacoli.fili.end(),
                      [&](const Segmento& altro) {
                        return siIncontrano(arco, altro);
                      }) &&
         std::none_of(
             ostacoli.segni.begin(), ostacoli.segni.end(), [&](Pixel altro) {
               return std::hypot(altro.u - luogo.u, altro.v - luogo.v) >
                          kAccanto &&
                      dalSegmento(altro, filo) <
                          kSegnoPiuGrande + kStaccoDelFilo;
             });
}

// Returns the first clear place for `testo` around the marker of
// `richiesta`, or nothing: never one that a line crosses, which could turn
// its minus into a plus. With `conFilo`, farther, joined to its marker by a
// line that filoLibero finds clear and, with `fraLeCurve`, that crosses no
// curve but those through the marker: across one it seems to come from
// another point.
std::optional<Etichetta> primoPosto(const Quadro& quadro,
                                    const Richiesta& richiesta,
                                    const std::string& testo,
                                    const Ostacoli& ostacoli, bool conFilo,
                                    bool fraLeCurve) {
  constexpr std::array<double, 6> kLontane{6, 8, 10, 13, 17, 22};
  const std::vector<double> distanze =
      conFilo ? std::vector<double>(kLontane.begin(), kLontane.end())
              : std::vector<double>(kDistanze.begin(), kDistanze.end());
  const std::vector<Posto>& posti = conFilo ? postiLontani() : postiVicini();
  const std::vector<Arco> curve =
      conFilo ? std::vector<Arco>()
              : curveAccanto(richiesta.luogo, richiesta.raggio, ostacoli);
  // Whether the line `filo` crosses no curve, past its first pixels, which
  // the curves through the marker leave.
  const auto traLeCurve = [&](const Segmento& filo) {
    const double lungo =
        std::hypot(filo.fine.u - filo.inizio.u, filo.fine.v - filo.inizio.v);
    if (!fraLeCurve || lungo <= kStaccoDalSegno) {
      return true;
    }
    const double parte = kStaccoDalSegno / lungo;
    const Segmento oltre{
        {filo.inizio.u + (filo.fine.u - filo.inizio.u) * parte,
         filo.inizio.v + (filo.fine.v - filo.inizio.v) * parte},
        filo.fine};
    return std::none_of(
        ostacoli.curve.begin(), ostacoli.curve.end(),
        [&](const Arco& curva) { return siIncontrano(curva, oltre); });
  };
  for (const double volte : distanze) {
    const double distanza = volte * (richiesta.raggio + kStaccoDalSegno);
    for (const Posto& posto : posti) {
      const Pixel dove = base(posto, richiesta.luogo, distanza);
      const Riquadro riquadro = riquadroDelTesto(testo, posto.ancora, dove);
      if (!libero(quadro, riquadro, ostacoli) ||
          !accanto(riquadro, richiesta.luogo, richiesta.raggio, ostacoli, curve,
                   conFilo)) {
        continue;
      }
      if (!conFilo) {
        return Etichetta{testo, posto.ancora, dove, riquadro, std::nullopt};
      }
      const Segmento filo =
          filoVerso(richiesta.luogo, richiesta.raggio, riquadro);
      if (filoLibero(filo, richiesta.luogo, ostacoli) && traLeCurve(filo)) {
        return Etichetta{testo, posto.ancora, dove, riquadro, filo};
      }
    }
  }
  return std::nullopt;
}

// Adds `etichetta`, placed, to what the labels after it keep clear of.
void occupa(Ostacoli& ostacoli, const Etichetta& etichetta) {
  ostacoli.riquadri.push_back(etichetta.riquadro);
  ostacoli.testi.push_back(etichetta.riquadro);
  if (etichetta.filo) {
    ostacoli.linee.push_back(dritto(*etichetta.filo));
    ostacoli.fili.push_back(*etichetta.filo);
  }
}

}  // namespace

bool leggonoInsieme(const Riquadro& uno, const Riquadro& altro) {
  // The gaps across and down, negative where the boxes overlap.
  const double fraColonne =
      std::max(altro.sinistra - uno.destra, uno.sinistra - altro.destra);
  const double fraRighe =
      std::max(altro.alto - uno.basso, uno.alto - altro.basso);
  return (fraRighe < 0 && fraColonne < kFraLeParole) ||
         (fraColonne < 0 && fraRighe < kFraLeRighe);
}

Riquadro riquadroDelTesto(std::string_view testo, std::string_view ancora,
                          Pixel base, double corpo) {
  const double lungo = larghezzaDelTesto(testo, corpo) + 2 * kBordino;
  double sinistra = base.u;
  if (ancora == "middle") {
    sinistra -= lungo / 2;
  } else if (ancora == "end") {
    sinistra -= lungo;
  }
  if (ancora == "start") {
    sinistra -= kBordino;
  } else if (ancora == "end") {
    sinistra += kBordino;
  }
  return {sinistra, base.v - sopraLaBase(testo, corpo), sinistra + lungo,
          base.v + sottoLaBase(corpo)};
}

std::vector<std::optional<Etichetta>> disponiEtichette(
    const Quadro& quadro, const std::vector<Richiesta>& richieste,
    Ostacoli ostacoli) {
  std::vector<std::optional<Etichetta>> etichette(richieste.size());
  // Every label beside its marker first, and then, farther with a line,
  // those that found no room there: a label joined by a line does not take
  // the room beside another marker. The whole text, then the shorter one.
  for (const bool conFilo : {false, true}) {
    for (std::size_t i = 0; i < richieste.size(); ++i) {
      const Richiesta& richiesta = richieste[i];
      std::optional<Etichetta>& etichetta = etichette[i];
      // A line to the label crosses a curve only where no place spares
      // it, even for the shorter text; a label beside its marker has none.
      for (const bool fraLeCurve : {true, false}) {
        for (const std::string* testo : {&richiesta.testo, &richiesta.breve}) {
          if (etichetta || testo->empty() || (!conFilo && !fraLeCurve)) {
            continue;
          }
          etichetta = primoPosto(quadro, richiesta, *testo, ostacoli, conFilo,
                                 fraLeCurve);
          if (etichetta) {
            occupa(ostacoli, *etichetta);
          }
        }
      }
    }
  }
  return etichette;
}

}  // namespace plot
