#pragma once

#include "curves/verifica.h"
#include "plot/notevoli.h"

namespace plot {

// The rectangle of the plane that a picture shows, with the same scale on
// both axes. It is kept as its centre and half-sizes, so that positions are
// computed relative to it and large coordinates lose no precision.
struct Finestra {
  double centroX = 0.0;
  double centroY = 0.0;
  double mezzaLarghezza = 1.0;
  double mezzaAltezza = 1.0;
};

// Returns the window for the point and the curves of `verifica`, whose
// notable points are `notevoli`, and whose width is `proporzione` times its
// height, by the rule that the manual page gives (DISEGNO, "La finestra"),
// save that the points of contact, the parabola's point of the point's
// abscissa where the vertex is in view, and the arc around the vertex widen
// it by a bounded factor at most.
[[nodiscard]] Finestra scegliFinestra(const Verifica& verifica,
                                      const Notevoli& notevoli,
                                      double proporzione);

// Returns the smallest half-size of a window centred at (centroX, centroY):
// smaller, the positions relative to its centre would lose their digits,
// or be subnormal.
[[nodiscard]] double mezzaMinima(double centroX, double centroY);

// Returns the distance between grid lines: 1, 2 or 5 times a power of ten,
// such that about eight of them span twice `mezza`, which is positive and
// finite. It takes the half, so that the largest windows do not overflow.
[[nodiscard]] double passoDellaGriglia(double mezza);

}  // namespace plot
