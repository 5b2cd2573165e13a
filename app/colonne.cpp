#include "colonne.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "testo/caratteri.h"
#include "testo/verdetto.h"

namespace app {

namespace {

// The widths of the columns: the exercise's number, each of the five
// numbers, the line's verdict; the parabola's is the last, and needs none.
constexpr std::size_t kNumero = 4;
constexpr std::size_t kValore = 12;
constexpr std::size_t kVerdetto = 14;

// Writes `testo` on `out` after the blanks that make it `larghezza`
// characters wide, when it is narrower.
void aDestra(std::ostream& out, std::string_view testo, std::size_t larghezza) {
  const std::size_t quanti = testo::caratteri(testo);
  if (quanti < larghezza) {
    out << std::string(larghezza - quanti, ' ');
  }
  out << testo;
}

// Writes `testo` on `out`, then the blanks that make it `larghezza`
// characters wide, when it is narrower.
void aSinistra(std::ostream& out, std::string_view testo,
               std::size_t larghezza) {
  out << testo;
  const std::size_t quanti = testo::caratteri(testo);
  if (quanti < larghezza) {
    out << std::string(larghezza - quanti, ' ');
  }
}

// Writes a line of the table: the number, the five values and the two
// verdicts.
void scriviCampi(
    std::ostream& out, Formato formato, std::string_view numero,
    const std::array<std::string_view, kNumeriDellEsercizio>& valori,
    std::string_view retta, std::string_view parabola) {
  if (formato == Formato::kTsv) {
    out << numero;
    for (const std::string_view valore : valori) {
      out << '\t' << valore;
    }
    out << '\t' << retta << '\t' << parabola << '\n';
    return;
  }
  aDestra(out, numero, kNumero);
  for (const std::string_view valore : valori) {
    out << ' ';
    aDestra(out, valore, kValore);
  }
  out << "  ";
  aSinistra(out, retta, kVerdetto);
  out << "  " << parabola << '\n';
}

}  // namespace

void scriviIntestazione(std::ostream& out, Formato formato) {
  scriviCampi(out, formato, "n.", {"x", "y", "a", "b", "c"}, "retta",
              "parabola");
}

void scriviRiga(std::ostream& out, Formato formato,
                const RigaDiEsercizio& riga) {
  const std::string numero = std::to_string(riga.numero);
  if (riga.errore) {
    if (formato == Formato::kTsv) {
      out << numero << "\terrore\n";
    } else {
      aDestra(out, numero, kNumero);
      out << " errore\n";
    }
    return;
  }
  const esercizio::Testi& testi = riga.esercizio.testi;
  const Verifica& verifica = riga.esercizio.verifica;
  scriviCampi(out, formato, numero,
              {testi.x, testi.y, testi.a, testi.b, testi.c},
              testo::verdetto(verifica.sullaRetta),
              testo::verdetto(verifica.sullaParabola));
}

}  // namespace app
