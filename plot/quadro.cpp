#include "plot/quadro.h"

namespace plot {

double scala(const Quadro& quadro) {
  // For example, 160 pixels over a half-width of 2 give 40.
  return (quadro.larghezza / 2) / quadro.finestra.mezzaLarghezza;
}

Pixel pixelDi(const Quadro& quadro, double x, double y) {
  const double k = scala(quadro);
  return {(x - quadro.finestra.centroX) * k, (quadro.finestra.centroY - y) * k};
}

Punto puntoDi(const Quadro& quadro, Pixel pixel) {
  const double k = scala(quadro);
  return {quadro.finestra.centroX + pixel.u / k,
          quadro.finestra.centroY - pixel.v / k};
}

}  // namespace plot
