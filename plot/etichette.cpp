#include "plot/etichette.h"

#include <algorithm>
#include <array>

namespace plot {

namespace {

// The room left between a label and its marker, and between a label and
// a curve's stroke, whose half-width it includes.
constexpr double kStaccoDalSegno = 5;
constexpr double kStaccoDallaCurva = 3;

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
constexpr std::array<double, 3> kDistanze{1, 2.5, 4};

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
  // The boxes first, which cost less to test than the lines.
  const Riquadro largo = allargato(riquadro, kStaccoDallaCurva);
  return std::none_of(ostacoli.riquadri.begin(), ostacoli.riquadri.end(),
                      [&](const Riquadro& altro) {
                        return siToccano(riquadro, altro);
                      }) &&
         std::none_of(
             ostacoli.linee.begin(), ostacoli.linee.end(),
             [&](const Arco& arco) { return attraversa(arco, largo); });
}

// Returns the first clear place for `testo` around the marker of
// `richiesta`, or nothing: never one that a line crosses, which could turn
// its minus into a plus.
std::optional<Etichetta> primoPosto(const Quadro& quadro,
                                    const Richiesta& richiesta,
                                    const std::string& testo,
                                    const Ostacoli& ostacoli) {
  for (const double volte : kDistanze) {
    const double distanza = volte * (richiesta.raggio + kStaccoDalSegno);
    for (const Posto& posto : kPosti) {
      const Pixel dove = base(posto, richiesta.luogo, distanza);
      const Riquadro riquadro = riquadroDelTesto(testo, posto.ancora, dove);
      if (libero(quadro, riquadro, ostacoli)) {
        return Etichetta{testo, posto.ancora, dove, riquadro};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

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
  std::vector<std::optional<Etichetta>> etichette;
  for (const Richiesta& richiesta : richieste) {
    std::optional<Etichetta> etichetta =
        primoPosto(quadro, richiesta, richiesta.testo, ostacoli);
    if (!etichetta && !richiesta.breve.empty()) {
      etichetta = primoPosto(quadro, richiesta, richiesta.breve, ostacoli);
    }
    if (etichetta) {
      ostacoli.riquadri.push_back(etichetta->riquadro);
    }
    etichette.push_back(etichetta);
  }
  return etichette;
}

}  // namespace plot
