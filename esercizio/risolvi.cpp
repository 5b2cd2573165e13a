#include "esercizio/risolvi.h"

#include <utility>

#include "curves/finiti.h"
#include "curves/residuo.h"
#include "curves/residuo_esatto.h"
#include "esercizio/calcola.h"
#include "esercizio/calcoli.h"
#include "esercizio/dati.h"
#include "esercizio/esatti.h"

namespace esercizio {

namespace {

// Returns true if and only if the numbers of `uno` and `altro` are equal.
bool uguali(const Dati& uno, const Dati& altro) {
  return uno.x == altro.x && uno.y == altro.y && uno.a == altro.a &&
         uno.b == altro.b && uno.c == altro.c;
}

// Returns what the doubles of `verifica` give, the numbers as typed being
// `digitati`, which give `calcoli`. Where the doubles hold the typed
// numbers exactly, as they do for most, nothing is computed again.
DeiDoppi deiDoppi(const Verifica& verifica, const Dati& digitati,
                  const Calcoli& calcoli, bool conLeDistanze) {
  const Dati doppi = datiDeiDoppi(verifica);
  const bool stessi = uguali(doppi, digitati);
  DeiDoppi risultato;
  risultato.residuoCalcolato =
      residuoDellaRetta(verifica.punto, verifica.a, verifica.b, verifica.c);
  risultato.scartoCalcolato =
      scartoDallaParabola(verifica.punto, verifica.a, verifica.b, verifica.c);
  if (stessi) {
    risultato.residuo = calcoli.retta.residuo;
    risultato.scarto = calcoli.parabola.scarto;
  } else {
    risultato.residuo =
        residuoEsattoDellaRetta(doppi.x, doppi.y, doppi.a, doppi.b, doppi.c);
    risultato.scarto =
        scartoEsattoDallaParabola(doppi.x, doppi.y, doppi.a, doppi.b, doppi.c);
  }
  if (!conLeDistanze) {
    return risultato;
  }
  if (stessi) {
    if (calcoli.retta.esiste) {
      risultato.dallaRetta = calcoli.retta.distanza;
    }
    risultato.dallaParabola = calcoli.piuVicini.distanza;
    return risultato;
  }
  // Of the line, only the distance: nothing else of it is shown for the
  // doubles.
  if (sgn(doppi.a) != 0 || sgn(doppi.b) != 0) {
    risultato.dallaRetta = distanzaDallaRetta(doppi, risultato.residuo);
  }
  risultato.dallaParabola = piuVicini(doppi).distanza;
  return risultato;
}

}  // namespace

Soluzione risolviEsercizio(const Esercizio& esercizio, bool conLeDistanze) {
  Soluzione soluzione{esercizio, std::nullopt};
  const Verifica& letti = esercizio.verifica;
  // A number that is not finite has no exact value.
  if (!finiti({letti.punto.x, letti.punto.y, letti.a, letti.b, letti.c})) {
    return soluzione;
  }
  DatiDigitati digitati = datiDigitati(esercizio);
  // Filled where it stays, not moved there: its values are many rationals,
  // and moving one of GMP's allocates for the one left behind, whereas
  // assigning swaps.
  Valori& valori = soluzione.valori.emplace();
  valori.digitati = std::move(digitati.dati);
  valori.dalDoppio = std::move(digitati.dalDoppio);
  valori.calcoli = calcola(valori.digitati);
  valori.doppi = deiDoppi(esercizio.verifica, valori.digitati, valori.calcoli,
                          conLeDistanze);
  return soluzione;
}

}  // namespace esercizio
