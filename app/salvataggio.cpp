#include "salvataggio.h"

#include <cstring>
#include <iostream>

#include "nome_sicuro.h"
#include "salva_file.h"

bool salvaOSegnala(const std::string& percorso, std::string_view contenuto) {
  // The file may be standard output, where it follows what is there.
  std::cout.flush();
  if (const int errore = salvaFile(percorso, contenuto)) {
    std::cerr << "Errore: impossibile scrivere " << nomeSicuro(percorso) << ": "
              << std::strerror(errore) << std::endl;
    return false;
  }
  return true;
}
