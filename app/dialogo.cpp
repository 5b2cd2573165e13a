#include "dialogo.h"

#include <initializer_list>
#include <iostream>
#include <string>

#include "curves/parabola.h"

namespace {

// One number the dialogue asks for, its name in the error line, and where
// its text goes as typed.
struct Valore {
  double* numero;
  char nome;
  std::string* testo;
};

// Writes `domanda` and reads `valori` in their order. At a terminal, a value
// the person can type again is told at once, the rest of the line is thrown
// away, and the question is asked again from its first value.
void chiedi(Lettore& lettore, const char* domanda,
            std::initializer_list<Valore> valori) {
  for (;;) {
    // `in` is tied to std::cout, so each prompt is flushed before the
    // program waits for the numbers, and what is typed stays on its line.
    std::cout << domanda;
    for (const Valore& valore : valori) {
      lettore.leggi(*valore.numero, valore.nome);
      *valore.testo = lettore.testo();
    }
    if (!lettore.rimediabile()) {
      return;
    }
    // Before the line is thrown away, in case the person is still typing
    // it.
    scriviFallimento(std::cerr, *lettore.fallimento());
    lettore.ricomincia();
  }
}

}  // namespace

EsitoDialogo eseguiDialogo(std::istream& in, std::FILE* sorgente) {
  // The curves end with this function, so that their "oggetto eliminato"
  // lines close the dialogue.
  Retta retta;
  Parabola parabola;
  EsitoDialogo esito;
  Verifica& verifica = esito.esercizio.verifica;
  esercizio::Digitati& digitati = esito.esercizio.digitati;
  Lettore lettore(in, sorgente);

  chiedi(lettore, "Coordinate del punto: ",
         {{&verifica.punto.x, 'x', &digitati.x},
          {&verifica.punto.y, 'y', &digitati.y}});
  chiedi(lettore, "Tre coefficienti dell'equazione: ",
         {{&verifica.a, 'a', &digitati.a},
          {&verifica.b, 'b', &digitati.b},
          {&verifica.c, 'c', &digitati.c}});

  retta.impostaCoefficienti(verifica.a, verifica.b, verifica.c);
  parabola.impostaCoefficienti(verifica.a, verifica.b, verifica.c);

  std::cout << "Retta: ";
  verifica.sullaRetta = retta.contiene(verifica.punto);
  retta.stampaEsito(verifica.sullaRetta);
  std::cout << "Parabola: ";
  verifica.sullaParabola = parabola.contiene(verifica.punto);
  parabola.stampaEsito(verifica.sullaParabola);

  esito.fallimento = lettore.fallimento();
  return esito;
}
