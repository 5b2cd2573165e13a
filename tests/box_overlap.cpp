#include "box_overlap.h"

namespace plot {

bool arcEntersBox(const Arco& arco, const Riquadro& box) {
  constexpr int kCampioni = 400;
  for (int i = 0; i <= kCampioni; ++i) {
    const double t = i / double{kCampioni};
    const double s = 1 - t;
    const Pixel p{s * s * arco.inizio.u + 2 * s * t * arco.controllo.u +
                      t * t * arco.fine.u,
                  s * s * arco.inizio.v + 2 * s * t * arco.controllo.v +
                      t * t * arco.fine.v};
    if (box.sinistra < p.u && p.u < box.destra && box.alto < p.v &&
        p.v < box.basso) {
      return true;
    }
  }
  return false;
}

bool overlap(const Riquadro& one, const Riquadro& other) {
  return one.sinistra < other.destra && other.sinistra < one.destra &&
         one.alto < other.basso && other.alto < one.basso;
}

}  // namespace plot
