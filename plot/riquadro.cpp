#include "plot/riquadro.h"

#include "piano/radici.h"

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
  // With both ends outside, an arc that enters the rectangle crosses one of
  // its edges. Along the arc, each coordinate is A·t² + B·t + C, 0 ≤ t ≤ 1,
  // with A = p0 − 2·p1 + p2, B = 2·(p1 − p0) and C = p0.
  const auto lungo = [](double p0, double p1, double p2, double t) {
    return ((p0 - 2 * p1 + p2) * t + 2 * (p1 - p0)) * t + p0;
  };
  const auto tocca = [&](double p0, double p1, double p2, double bordo,
                         auto altraCoordinata, double da, double fino) {
    for (const double t :
         piano::radici(p0 - 2 * p1 + p2, 2 * (p1 - p0), p0 - bordo).valori) {
      if (0.0 <= t && t <= 1.0) {
        const double altra = altraCoordinata(t);
        if (da <= altra && altra <= fino) {
          return true;
        }
      }
    }
    return false;
  };
  const auto u = [&](double t) {
    return lungo(arco.inizio.u, arco.controllo.u, arco.fine.u, t);
  };
  const auto v = [&](double t) {
    return lungo(arco.inizio.v, arco.controllo.v, arco.fine.v, t);
  };
  for (const double bordo : {riquadro.sinistra, riquadro.destra}) {
    if (tocca(arco.inizio.u, arco.controllo.u, arco.fine.u, bordo, v,
              riquadro.alto, riquadro.basso)) {
      return true;
    }
  }
  for (const double bordo : {riquadro.alto, riquadro.basso}) {
    if (tocca(arco.inizio.v, arco.controllo.v, arco.fine.v, bordo, u,
              riquadro.sinistra, riquadro.destra)) {
      return true;
    }
  }
  return false;
}
