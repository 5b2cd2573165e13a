#include "svolgimento.h"

#include <new>
#include <sstream>

#include "larghezza.h"
#include "plot/disegno.h"
#include "spiegazione/spiegazione.h"
#include "testo/a_capo.h"

namespace app {

std::string calcoliDellEsercizio(const esercizio::Soluzione& soluzione,
                                 std::size_t colonne) {
  std::ostringstream calcoli;
  spiegazione::scriviSpiegazione(calcoli, soluzione);
  // A string stream that cannot grow fails, and keeps what it holds.
  if (!calcoli) {
    throw std::bad_alloc();
  }
  return testo::vaiACapo(calcoli.str(), colonne);
}

std::string figuraDellEsercizio(const esercizio::Soluzione& soluzione) {
  std::ostringstream figura;
  plot::disegnaSvg(figura, soluzione);
  if (!figura) {
    throw std::bad_alloc();
  }
  return figura.str();
}

}  // namespace app
