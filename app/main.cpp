// punto: tells whether a point lies on the line a·x + b·y + c = 0 and on the
// parabola y = a·x² + b·x + c, both made of the same three coefficients.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>

#include "curves/parabola.h"
#include "curves/retta.h"
#include "lettore.h"
#include "uscita_standard.h"

int main() {
  // It outlives the curves, whose last lines go through it.
  const UscitaStandard uscita;
  std::optional<LetturaFallita> fallimento;
  {
    // The curves end with this block, so that their "oggetto eliminato"
    // lines close the dialogue before any error is reported.
    Retta retta;
    Parabola parabola;
    Punto punto{0.0, 0.0};
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    Lettore lettore(std::cin, stdin);

    // std::cin is tied to std::cout, so each prompt is flushed before the
    // program waits for the numbers, and what is typed stays on its line.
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
    retta.stampaEsito(retta.contiene(punto));
    std::cout << "Parabola: ";
    parabola.stampaEsito(parabola.contiene(punto));

    fallimento = lettore.fallimento();
  }

  int stato = EXIT_SUCCESS;
  if (fallimento) {
    std::cerr << "Errore: impossibile leggere " << fallimento->nome << ": "
              << fallimento->motivo << std::endl;
    stato = EXIT_FAILURE;
  }
  // A full disk or a closed standard output would otherwise lose the whole
  // dialogue without a word.
  if (!std::cout.flush()) {
    std::cerr << "Errore: impossibile scrivere sullo standard output";
    if (uscita.errore() != 0) {
      std::cerr << ": " << std::strerror(uscita.errore());
    }
    std::cerr << std::endl;
    stato = EXIT_FAILURE;
  }
  return stato;
}
