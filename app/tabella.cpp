#include "tabella.h"

#include <unistd.h>

#include <cassert>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "colonne.h"
#include "esercizi.h"
#include "esercizio/risolvi.h"
#include "esercizio/soluzione.h"
#include "larghezza.h"
#include "nome_numerato.h"
#include "salvataggio.h"
#include "scheda.h"
#include "svolgimento.h"
#include "testo/a_capo.h"
#include "verdetti.h"

namespace app {

int eseguiTabella(Ingresso& ingresso, const Opzioni& opzioni) {
  assert(opzioni.tabella);
  const Formato formato = *opzioni.tabella;
  int stato = EXIT_SUCCESS;
  LettoreDiEsercizi lettore(ingresso);
  // Only with --scheda.
  std::optional<Scheda> scheda;
  if (opzioni.scheda) {
    scheda.emplace(*opzioni.scheda);
  }
  scriviIntestazione(std::cout, formato);
  std::cout.flush();
  // Only the picture, of --svg or of the sheet, shows the distances.
  const bool conLeDistanze = opzioni.svg || scheda;
  while (std::optional<RigaDiEsercizio> riga = lettore.prossimo()) {
    if (riga->errore) {
      // No working and no picture: they would be about numbers nobody
      // typed.
      scriviRiga(std::cout, formato, *riga);
      std::cout.flush();
      std::cerr << testo::vaiACapo("riga " + std::to_string(riga->numero) +
                                       ": " + *riga->errore,
                                   kColonne)
                << std::endl;
      stato = EXIT_FAILURE;
      continue;
    }
    decidi(riga->esercizio.verifica);
    scriviRiga(std::cout, formato, *riga);
    if (!opzioni.spiega && !opzioni.svg && !scheda) {
      std::cout.flush();
      continue;
    }
    // Solved once, for the working, the picture and the sheet alike.
    const esercizio::Soluzione soluzione =
        esercizio::risolviEsercizio(riga->esercizio, conLeDistanze);
    if (opzioni.spiega) {
      std::cout << "\nEsercizio " << riga->numero << '\n'
                << calcoliDellEsercizio(soluzione,
                                        larghezzaDelleRighe(STDOUT_FILENO))
                << '\n';
    }
    std::cout.flush();
    if (opzioni.svg && !salvaOSegnala(nomeNumerato(*opzioni.svg, riga->numero),
                                      figuraDellEsercizio(soluzione))) {
      stato = EXIT_FAILURE;
    }
    if (scheda) {
      scheda->aggiungi(riga->numero, soluzione);
    }
  }
  if (scheda && !scheda->salva(lettore.commentoIniziale())) {
    stato = EXIT_FAILURE;
  }
  return stato;
}

}  // namespace app
