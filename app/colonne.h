#pragma once

#include <ostream>

#include "esercizi.h"
#include "formato.h"

namespace app {

// The table of --tabella: a header, then a row for each exercise. In
// columns, 76 characters wide, numbers of up to 10 characters line up, and
// a longer one widens its own row; with tabs, the fields are as they are.

// Writes the header line of the table on `out`.
void scriviIntestazione(std::ostream& out, Formato formato);

// Writes the row of `esercizio` on `out`: its number, its five numbers as
// typed and its two verdicts, "sì" or "no" in columns, "appartiene" or
// "non appartiene" with tabs; or, when it could not be read, its number and
// "errore".
void scriviRiga(std::ostream& out, Formato formato,
                const RigaDiEsercizio& riga);

}  // namespace app
