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
  while (std::optional<Esercizio> esercizio = lettore.prossimo()) {
    if (esercizio->errore) {
      // No working and no picture: they would be about numbers nobody
      // typed.
      scriviRiga(std::cout, formato, *esercizio);
      std::cout.flush();
      std::cerr << testo::vaiACapo("riga " + std::to_string(esercizio->numero) +
                                       ": " + *esercizio->errore,
                                   kColonne)
                << std::endl;
      stato = EXIT_FAILURE;
      continue;
    }
    decidi(esercizio->verifica);
    scriviRiga(std::cout, formato, *esercizio);
    std::optional<esercizio::Soluzione> soluzione;
    if (opzioni.spiega || opzioni.svg) {
      soluzione = esercizio::risolviEsercizio(daSvolgere(*esercizio),
                                              opzioni.svg.has_value());
    }
    if (opzioni.spiega) {
      std::cout << "\nEsercizio " << esercizio->numero << '\n'
                << calcoliDellEsercizio(*soluzione,
                                        larghezzaDelleRighe(STDOUT_FILENO))
                << '\n';
    }
    std::cout.flush();
    if (opzioni.svg &&
        !salvaOSegnala(nomeNumerato(*opzioni.svg, esercizio->numero),
                       figuraDellEsercizio(*soluzione))) {
      stato = EXIT_FAILURE;
    }
    if (scheda) {
      scheda->aggiungi(esercizio->numero, daSvolgere(*esercizio));
    }
  }
  if (scheda && !scheda->salva()) {
    stato = EXIT_FAILURE;
  }
  return stato;
}
