#include "svolgimento.h"

#include <sstream>

#include "larghezza.h"
#include "plot/disegno.h"
#include "spiegazione/spiegazione.h"
#include "testo/a_capo.h"

std::string calcoliDellEsercizio(const esercizio::Esercizio& esercizio,
                                 std::size_t colonne) {
  std::ostringstream calcoli;
  spiegazione::scriviSpiegazione(calcoli, esercizio);
  return testo::vaiACapo(calcoli.str(), colonne);
}

std::string figuraDellEsercizio(const esercizio::Esercizio& esercizio) {
  std::ostringstream figura;
  plot::disegnaSvg(figura, esercizio);
  return figura.str();
}
