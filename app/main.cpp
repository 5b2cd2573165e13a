// punto: tells whether a point lies on the line a·x + b·y + c = 0 and on the
// parabola y = a·x² + b·x + c, both made of the same three coefficients.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>

#include "dialogo.h"
#include "larghezza.h"
#include "nome_sicuro.h"
#include "opzioni.h"
#include "plot/disegno.h"
#include "salva_file.h"
#include "spiegazione/spiegazione.h"
#include "testo/a_capo.h"
#include "uscita_standard.h"

using testo::vaiACapo;

namespace {

// The exit status of a usage error, as grep, diff and ls have it.
constexpr int kErroreDUso = 2;

}  // namespace

int main(int argc, char* argv[]) {
  // Everything written to std::cout goes through it, to the last line.
  // Not const: the program writes to it, through std::cout's buffer.
  UscitaStandard uscita;

  const RigaDiComando riga = leggiRigaDiComando(argc, argv);
  if (riga.errore) {
    std::cerr << "punto: " << *riga.errore << '\n'
              << "Usare «punto --help» per maggiori informazioni." << std::endl;
    return kErroreDUso;
  }

  int stato = EXIT_SUCCESS;
  if (riga.opzioni.aiuto) {
    scriviAiuto(std::cout);
  } else if (riga.opzioni.versione) {
    scriviVersione(std::cout);
  } else {
    const EsitoDialogo esito = eseguiDialogo(std::cin, stdin);
    if (esito.fallimento) {
      // No working and no picture: they would be about numbers nobody
      // typed.
      scriviFallimento(std::cerr, *esito.fallimento);
      stato = EXIT_FAILURE;
    } else {
      if (riga.opzioni.spiega) {
        std::ostringstream calcoli;
        spiegazione::scriviSpiegazione(calcoli, esito.esercizio);
        std::cout << vaiACapo(calcoli.str(),
                              larghezzaDelleRighe(STDOUT_FILENO));
      }
      if (riga.opzioni.svg) {
        std::ostringstream figura;
        plot::disegnaSvg(figura, esito.esercizio);
        // FILE may be standard output, where the picture follows the dialogue.
        std::cout.flush();
        const Salvataggio salvataggio =
            salvaFile(*riga.opzioni.svg, figura.str());
        if (const int errore = salvataggio.errore) {
          std::cerr << "Errore: impossibile scrivere "
                    << nomeSicuro(*riga.opzioni.svg) << ": "
                    << std::strerror(errore) << std::endl;
          stato = EXIT_FAILURE;
        } else if (salvataggio.avviso != 0) {
          // The picture is there, whole: the status stays as it is.
          std::cerr << "Attenzione: " << nomeSicuro(*riga.opzioni.svg)
                    << " è stato scritto, ma non è stato possibile "
                       "sincronizzare la sua cartella sul disco: "
                    << std::strerror(salvataggio.avviso) << std::endl;
        }
      }
    }
  }

  // A full disk or a closed standard output would otherwise lose the whole
  // output without a word.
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
