#include "dialogo.h"

#include <iostream>

#include "curves/parabola.h"

EsitoDialogo eseguiDialogo(std::istream& in, std::FILE* sorgente) {
  // The curves end with this function, so that their "oggetto eliminato"
  // lines close the dialogue.
  Retta retta;
  Parabola parabola;
  Punto punto{0.0, 0.0};
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
  Lettore lettore(in, sorgente);

  // `in` is tied to std::cout, so each prompt is flushed before the program
  // waits for the numbers, and what is typed stays on its line.
  std::cout << "Coordinate del punto: ";
  lettore.leggi(punto.x, 'x');
  lettore.leggi(punto.y, 'y');
  std::cout << "Tre coefficienti dell'equazione: ";
  lettore.leggi(a, 'a');
  lettore.leggi(b, 'b');
  lettore.leggi(c, 'c');

  retta.impostaCoefficienti(a, b, c);
  parabola.impostaCoefficienti(a, b, c);

  std::cout << "Retta: ";
  const bool sullaRetta = retta.contiene(punto);
  retta.stampaEsito(sullaRetta);
  std::cout << "Parabola: ";
  const bool sullaParabola = parabola.contiene(punto);
  parabola.stampaEsito(sullaParabola);

  return {punto, a, b, c, sullaRetta, sullaParabola, lettore.fallimento()};
}
