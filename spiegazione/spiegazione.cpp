#include "spiegazione/spiegazione.h"

#include <cmath>

#include "spiegazione/parabola.h"
#include "spiegazione/retta.h"
#include "spiegazione/sistema.h"

void scriviSpiegazione(std::ostream& out, const Verifica& esercizio) {
  const bool finiti = std::isfinite(esercizio.punto.x) &&
                      std::isfinite(esercizio.punto.y) &&
                      std::isfinite(esercizio.a) &&
                      std::isfinite(esercizio.b) && std::isfinite(esercizio.c);
  if (!finiti) {
    // No exact value is there to work with.
    out << "\nI calcoli non si possono mostrare: non tutti i numeri sono "
           "finiti.\n";
    return;
  }
  out << '\n';
  spiegaLaRetta(out, esercizio);
  out << '\n';
  spiegaLaParabola(out, esercizio);
  out << '\n';
  spiegaIlSistema(out, esercizio);
}
