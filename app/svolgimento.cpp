#include "svolgimento.h"

#include <sstream>

#include "larghezza.h"
#include "plot/disegno.h"
#include "plot/scena.h"
#include "spiegazione/spiegazione.h"
#include "testo/a_capo.h"

namespace {

// Returns what the picture of the exercise shows, field by field by name,
// so that no two of them can be swapped.
Scena scenaDellaVerifica(const Verifica& verifica) {
  Scena scena;
  scena.x = verifica.punto.x;
  scena.y = verifica.punto.y;
  scena.a = verifica.a;
  scena.b = verifica.b;
  scena.c = verifica.c;
  scena.sullaRetta = verifica.sullaRetta;
  scena.sullaParabola = verifica.sullaParabola;
  return scena;
}

}  // namespace

std::string calcoliDellEsercizio(const Verifica& verifica) {
  std::ostringstream calcoli;
  scriviSpiegazione(calcoli, verifica);
  return vaiACapo(calcoli.str(), kColonne);
}

std::string figuraDellEsercizio(const Verifica& verifica) {
  std::ostringstream figura;
  disegnaSvg(figura, scenaDellaVerifica(verifica));
  return figura.str();
}
