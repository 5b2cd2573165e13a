#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>

#include "esercizio/calcoli.h"
#include "esercizio/dati.h"
#include "esercizio/esercizio.h"
#include "esercizio/radicale.h"
#include "esercizio/reale.h"

namespace esercizio {

// What the doubles that the dialogue read give: the values that its
// verdicts are about, which the working and the picture tell where they
// differ from those of the numbers as typed.
struct DeiDoppi {
  // a·x + b·y + c and y − (a·x² + b·x + c) at the point, exactly, and as
  // the dialogue computed them, rounding after every operation.
  mpq_class residuo;
  mpq_class scarto;
  double residuoCalcolato = 0.0;
  double scartoCalcolato = 0.0;
  // The point's distance from the line, when there is one, and from the
  // parabola, exactly; only where they were asked for.
  std::optional<Radicale> dallaRetta;
  std::optional<Reale> dallaParabola;
};

// The values of an exercise whose numbers are finite.
struct Valori {
  // The numbers as typed, exactly; the names, among x, y, a, b and c and in
  // that order, of those whose texts are beyond the limits of a typed
  // number, and are taken at their double's value; and every value they
  // give.
  Dati digitati;
  std::string dalDoppio;
  Calcoli calcoli;
  // What the doubles read give.
  DeiDoppi doppi;
};

// One exercise solved, once, for every printer: the working, the picture,
// the table and the worksheet show what it holds, and compute nothing of
// the exercise themselves.
struct Soluzione {
  // The numbers as read and as typed, and the dialogue's verdicts.
  Esercizio esercizio;
  // None when a number is not finite, and has no exact value.
  std::optional<Valori> valori;
};

}  // namespace esercizio
