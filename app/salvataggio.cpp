#include "salvataggio.h"

#include <iostream>

#include "app/motivo.h"
#include "app/nome_sicuro.h"
#include "salva_file.h"
#include "scrivi_tutto.h"

namespace app {

bool salvaOSegnala(const std::string& percorso, std::string_view contenuto) {
  return salvaOSegnala(percorso, [contenuto](int descrittore) {
    return scriviTutto(descrittore, contenuto);
  });
}

bool salvaOSegnala(const std::string& percorso, const Scrittura& scrivi) {
  // The file may be standard output, where it follows what is there.
  std::cout.flush();
  return segnalaSalvataggio(percorso, salvaFile(percorso, scrivi));
}

bool segnalaSalvataggio(const std::string& percorso,
                        const Salvataggio& salvataggio) {
  if (const int errore = salvataggio.errore) {
    // Never broken: the name is shown whole, as it can be copied.
    std::cerr << "Errore: impossibile scrivere " << nomeSicuro(percorso) << ": "
              << motivo(errore) << std::endl;
    return false;
  }
  if (salvataggio.avviso != 0) {
    // The file is there, whole: only its name might not outlast a power
    // cut. The name and the reason have lines of their own, so that the
    // rest fits a terminal.
    std::cerr << "Attenzione: " << nomeSicuro(percorso)
              << " è stato scritto,\n"
                 "ma non è stato possibile sincronizzare la sua cartella sul "
                 "disco:\n"
              << motivo(salvataggio.avviso) << std::endl;
  }
  return true;
}

}  // namespace app
