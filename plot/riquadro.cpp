#include "plot/riquadro.h"

#include <algorithm>

#include "plot/radici.h"

namespace plot {

namespace {

// Returns whether `una` reaches `bordo` at some t of the arc where `altra`
// lies between `minimo` and `massimo`.
bool tocca(const Quadratica& una, double bordo, const Quadratica& altra,
           double minimo, double massimo) {
  const Radici dove = radici({una.quadratico, una.lineare, una.noto - bordo});
  return std::any_of(dove.begin(), dove.end(), [&](double t) {
    const double altro = valore(altra, t);
    return 0.0 <= t && t <= 1.0 && minimo <= altro && altro <= massimo;
  });
}

}  // namespace

Riquadro allargato(const Riquadro& riquadro, double margine) {
  return {riquadro.sinistra - margine, riquadro.alto - margine,
          riquadro.destra + margine, riquadro.basso + margine};
}

bool contiene(const Riquadro& riquadro, Pixel pixel) {
  return riquadro.sinistra <= pixel.u && pixel.u <= riquadro.destra &&
         riquadro.alto <= pixel.v && pixel.v <= riquadro.basso;
}

bool siToccano(const Riquadro& uno, const Riquadro& altro) {
  return uno.sinistra <= altro.destra && altro.sinistra <= uno.destra &&
         uno.alto <= altro.basso && altro.alto <= uno.basso;
}

bool attraversa(const Arco& arco, const Riquadro& riquadro) {
  if (contiene(riquadro, arco.inizio) || contiene(riquadro, arco.fine)) {
    return true;
  }
  // The arc lies in the triangle of its three points, between their least
  // and greatest u, and v: a rectangle, or an edge, a pixel or more beyond
  // them is not reached, and the edge's equation, which a label's every
  // place tried would solve, is left unsolved. The pixel leaves rounding to
  // the equations.
  constexpr double kLontano = 1;
  const auto [sinistra, destra] =
      std::minmax({arco.inizio.u, arco.controllo.u, arco.fine.u});
  const auto [alto, basso] =
      std::minmax({arco.inizio.v, arco.controllo.v, arco.fine.v});
  if (destra + kLontano < riquadro.sinistra ||
      riquadro.destra + kLontano < sinistra ||
      basso + kLontano < riquadro.alto || riquadro.basso + kLontano < alto) {
    return false;
  }
  const auto aPortata = [](double bordo, double minimo, double massimo) {
    return minimo - kLontano <= bordo && bordo <= massimo + kLontano;
  };
  // With both ends outside, an arc that enters the rectangle crosses one of
  // its edges.
  const Quadratica u = lungoLArco(arco.inizio.u, arco.controllo.u, arco.fine.u);
  const Quadratica v = lungoLArco(arco.inizio.v, arco.controllo.v, arco.fine.v);
  return (aPortata(riquadro.sinistra, sinistra, destra) &&
          tocca(u, riquadro.sinistra, v, riquadro.alto, riquadro.basso)) ||
         (aPortata(riquadro.destra, sinistra, destra) &&
          tocca(u, riquadro.destra, v, riquadro.alto, riquadro.basso)) ||
         (aPortata(riquadro.alto, alto, basso) &&
          tocca(v, riquadro.alto, u, riquadro.sinistra, riquadro.destra)) ||
         (aPortata(riquadro.basso, alto, basso) &&
          tocca(v, riquadro.basso, u, riquadro.sinistra, riquadro.destra));
}

}  // namespace plot
