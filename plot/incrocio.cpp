#include "plot/incrocio.h"

#include <algorithm>
#include <cassert>

#include "plot/radici.h"

namespace plot {

bool siIncontrano(const Arco& arco, const Segmento& segmento) {
  const double lungoU = segmento.fine.u - segmento.inizio.u;
  const double lungoV = segmento.fine.v - segmento.inizio.v;
  const double quadrato = lungoU * lungoU + lungoV * lungoV;
  assert(quadrato > 0);
  // The arc, p(t) = A·t² + B·t + C, seen across the piece's line: its
  // distance from it times the piece's length, n·(p(t) − inizio), with n
  // the piece turned by a right angle, a quadratic in t.
  const Quadratica u = lungoLArco(arco.inizio.u, arco.controllo.u, arco.fine.u);
  const Quadratica v = lungoLArco(arco.inizio.v, arco.controllo.v, arco.fine.v);
  const Quadratica attraverso{-lungoV * u.quadratico + lungoU * v.quadratico,
                              -lungoV * u.lineare + lungoU * v.lineare,
                              -lungoV * (u.noto - segmento.inizio.u) +
                                  lungoU * (v.noto - segmento.inizio.v)};
  const Radici dove = radici(attraverso);
  return std::any_of(dove.begin(), dove.end(), [&](double t) {
    if (t < 0.0 || t > 1.0) {
      return false;
    }
    // Where along the piece the arc meets its line, 0 at its start and 1
    // at its end.
    const double s = ((valore(u, t) - segmento.inizio.u) * lungoU +
                      (valore(v, t) - segmento.inizio.v) * lungoV) /
                     quadrato;
    return 0.0 <= s && s <= 1.0;
  });
}

}  // namespace plot
