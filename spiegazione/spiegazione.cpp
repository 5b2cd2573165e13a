#include "spiegazione/spiegazione.h"

#include "spiegazione/parabola.h"
#include "spiegazione/retta.h"
#include "spiegazione/sistema.h"

void scriviSpiegazione(std::ostream& out, const Esercizio& esercizio) {
  out << '\n';
  spiegaLaRetta(out, esercizio);
  out << '\n';
  spiegaLaParabola(out, esercizio);
  out << '\n';
  spiegaIlSistema(out, esercizio);
}
