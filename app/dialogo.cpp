#include "dialogo.h"

#include <initializer_list>
#include <iostream>
#include <istream>
#include <string>

#include "curves/parabola.h"

namespace app {

namespace {

// One number the dialogue asks for, its name in the error line, and where
// its text goes as typed.
struct Valore {
  double* numero;
  char nome;
  std::string* testo;
};

// Returns true if and only if, at a terminal, a value could not be read and
// cannot be typed again: the dialogue stops there.
bool interrotto(const Lettore& lettore) {
  return lettore.daTerminale() && lettore.fallimento().has_value();
}

// At a terminal, ends the line of the last question where nothing else
// has, so that what follows starts a line of its own.
void chiudiRiga(const Lettore& lettore) {
  if (lettore.daTerminale() && lettore.rigaAperta()) {
    std::cout << std::endl;
  }
}

// Writes `domanda` and reads `valori` in their order. At a terminal, a value
// the person can type again is told at once, the rest of the line is thrown
// away, and the question is asked again from its first value.
void chiedi(Lettore& lettore, const char* domanda,
            std::initializer_list<Valore> valori) {
  for (;;) {
    // `in` is tied to std::cout, so each prompt is flushed before the
    // program waits for the numbers, and what is typed stays on its line.
    std::cout << domanda;
    lettore.domandaScritta();
    for (const Valore& valore : valori) {
      lettore.leggi(*valore.numero, valore.nome);
      *valore.testo = lettore.prendiTesto();
    }
    if (!lettore.rimediabile()) {
      return;
    }
    const LetturaFallita fallimento = *lettore.fallimento();
    // First, so that the error line knows where the typed line ended.
    lettore.ricomincia();
    chiudiRiga(lettore);
    scriviFallimento(std::cerr, fallimento);
  }
}

}  // namespace

EsitoDialogo eseguiDialogo(Ingresso& ingresso) {
  // The curves end with this function, so that their "oggetto eliminato"
  // lines close the dialogue.
  Retta retta;
  Parabola parabola;
  EsitoDialogo esito;
  Verifica& verifica = esito.esercizio.verifica;
  esercizio::Testi& digitati = esito.esercizio.testi;
  // Tied to std::cout, so that each prompt is flushed before any wait.
  std::istream numeri(&ingresso);
  numeri.tie(&std::cout);
  Lettore lettore(numeri, ingresso);

  chiedi(lettore, "Coordinate del punto: ",
         {{&verifica.punto.x, 'x', &digitati.x},
          {&verifica.punto.y, 'y', &digitati.y}});
  if (!interrotto(lettore)) {
    chiedi(lettore, "Tre coefficienti dell'equazione: ",
           {{&verifica.a, 'a', &digitati.a},
            {&verifica.b, 'b', &digitati.b},
            {&verifica.c, 'c', &digitati.c}});
  }
  esito.fallimento = lettore.fallimento();
  if (interrotto(lettore)) {
    // No more questions and no verdicts: they would be about numbers
    // nobody typed. The person is there to read why at once, before the
    // curves end. What is left of the line of the number that ends the
    // dialogue goes first, so that the error line knows where it ended.
    lettore.concludi();
    chiudiRiga(lettore);
    scriviFallimento(std::cerr, *esito.fallimento);
    esito.fallimentoScritto = true;
    return esito;
  }
  lettore.concludi();

  retta.impostaCoefficienti(verifica.a, verifica.b, verifica.c);
  parabola.impostaCoefficienti(verifica.a, verifica.b, verifica.c);

  std::cout << "Retta: ";
  verifica.sullaRetta = retta.contiene(verifica.punto);
  retta.stampaEsito(verifica.sullaRetta);
  std::cout << "Parabola: ";
  verifica.sullaParabola = parabola.contiene(verifica.punto);
  parabola.stampaEsito(verifica.sullaParabola);
  return esito;
}

}  // namespace app
