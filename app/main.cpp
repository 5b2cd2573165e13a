// punto: tells whether a point lies on the line a·x + b·y + c = 0 and on the
// parabola y = a·x² + b·x + c, both made of the same three coefficients.

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>

#include "app/motivo.h"
#include "dialogo.h"
#include "esercizio/risolvi.h"
#include "esercizio/soluzione.h"
#include "ingresso.h"
#include "larghezza.h"
#include "opzioni.h"
#include "salvataggio.h"
#include "svolgimento.h"
#include "tabella.h"
#include "testo/a_capo.h"
#include "uscita_standard.h"

using testo::vaiACapo;

namespace {

// The exit status of a usage error, as grep, diff and ls have it.
constexpr int kErroreDUso = 2;

}  // namespace

// Memory running out anywhere ends the program with a word, not an abort.
int main(int argc, char* argv[]) try {
  // Past a file-size limit, a write fails with EFBIG and is told as any
  // other, rather than ending the program without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  // Everything written to std::cout goes through it, to the last line.
  // Not const: the program writes to it, through std::cout's buffer.
  app::UscitaStandard uscita;
  // Whatever is read is read through it: the numbers, or the exercises.
  app::Ingresso ingresso(STDIN_FILENO);

  const app::RigaDiComando riga = app::leggiRigaDiComando(argc, argv);
  if (riga.errore) {
    std::cerr << vaiACapo("punto: " + *riga.errore, app::kColonne) << '\n'
              << "Usare «punto --help» per maggiori informazioni." << std::endl;
    return kErroreDUso;
  }

  int stato = EXIT_SUCCESS;
  if (riga.opzioni.aiuto) {
    app::scriviAiuto(std::cout);
  } else if (riga.opzioni.versione) {
    app::scriviVersione(std::cout);
  } else if (riga.opzioni.tabella) {
    stato = app::eseguiTabella(ingresso, riga.opzioni);
  } else {
    const app::EsitoDialogo esito = app::eseguiDialogo(ingresso);
    if (esito.fallimento) {
      // No working and no picture: they would be about numbers nobody
      // typed.
      if (!esito.fallimentoScritto) {
        app::scriviFallimento(std::cerr, *esito.fallimento);
      }
      stato = EXIT_FAILURE;
    } else if (riga.opzioni.spiega || riga.opzioni.svg) {
      // Solved once, for the working and the picture alike.
      const esercizio::Soluzione soluzione = esercizio::risolviEsercizio(
          esito.esercizio, riga.opzioni.svg.has_value());
      if (riga.opzioni.spiega) {
        std::cout << app::calcoliDellEsercizio(
            soluzione, app::larghezzaDelleRighe(STDOUT_FILENO));
      }
      if (riga.opzioni.svg &&
          !app::salvaOSegnala(*riga.opzioni.svg,
                              app::figuraDellEsercizio(soluzione))) {
        stato = EXIT_FAILURE;
      }
    }
  }

  // A full disk or a closed standard output would otherwise lose the whole
  // output without a word.
  if (!std::cout.flush()) {
    std::string errore = "Errore: impossibile scrivere sullo standard output";
    if (uscita.errore() != 0) {
      errore += std::string(": ") + app::motivo(uscita.errore());
    }
    std::cerr << vaiACapo(errore, app::kColonne) << std::endl;
    stato = EXIT_FAILURE;
  }
  return stato;
} catch (const std::bad_alloc&) {
  std::cerr << "Errore: " << app::motivo(ENOMEM) << std::endl;
  return EXIT_FAILURE;
}
