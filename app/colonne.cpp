#include "colonne.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "testo/caratteri.h"
#include "testo/verdetto.h"

namespace app {

namespace {

// The columns of the aligned table, in characters from the start of the
// line: the exercise's number and each of the five numbers end at their
// column's right edge, each verdict starts at its column's left edge. A
// number of up to kValore characters fits its column.
constexpr std::size_t kNumero = 4;  // as wide as its heading, "riga"
constexpr std::size_t kValore = 10;
// The blanks between two numbers, and before each verdict.
constexpr std::size_t kFraINumeri = 1;
constexpr std::size_t kPrimaDellEsito = 2;
// The headings of the verdicts; the line's column is as wide as its
// heading.
constexpr std::string_view kTitoloRetta = "retta";
constexpr std::string_view kTitoloParabola = "parabola";
// The right edge of the last number, and the left edges of the verdicts.
constexpr std::size_t kFineDeiNumeri =
    kNumero + kNumeriDellEsercizio * (kFraINumeri + kValore);
constexpr std::size_t kRetta = kFineDeiNumeri + kPrimaDellEsito;
constexpr std::size_t kParabola =
    kRetta + kTitoloRetta.size() + kPrimaDellEsito;
// The widest line of the table, for numbers that fit their columns: less
// than a terminal's 80 columns.
constexpr std::size_t kRigaPiuLarga = 76;
static_assert(kParabola + kTitoloParabola.size() == kRigaPiuLarga);

// A line of the aligned table as it is written, and the column it has
// reached. A field that does not fit its column takes the blanks that its
// line has to spare, and moves what follows it only as far as it must: a
// longer number widens its own line, and the fields after it go back to
// their columns as soon as there is room.
class RigaAllineata {
 public:
  explicit RigaAllineata(std::ostream& out) : out_(out) {}

  // Writes `testo` ending at the column `fine`, or further on, at least
  // `spazio` blanks after what comes before it.
  void aDestra(std::string_view testo, std::size_t fine, std::size_t spazio) {
    const std::size_t larghezza = testo::caratteri(testo);
    scrivi(testo, std::max(fine - std::min(fine, larghezza), colonna_ + spazio),
           larghezza);
  }

  // Writes `testo` starting at the column `inizio`, or further on, at least
  // `spazio` blanks after what comes before it.
  void aSinistra(std::string_view testo, std::size_t inizio,
                 std::size_t spazio) {
    scrivi(testo, std::max(inizio, colonna_ + spazio), testo::caratteri(testo));
  }

 private:
  void scrivi(std::string_view testo, std::size_t inizio,
              std::size_t larghezza) {
    out_ << std::string(inizio - colonna_, ' ') << testo;
    colonna_ = inizio + larghezza;
  }

  std::ostream& out_;
  std::size_t colonna_ = 0;
};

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
  RigaAllineata riga(out);
  riga.aDestra(numero, kNumero, 0);
  std::size_t fine = kNumero;
  for (const std::string_view valore : valori) {
    fine += kFraINumeri + kValore;
    riga.aDestra(valore, fine, kFraINumeri);
  }
  riga.aSinistra(retta, kRetta, kPrimaDellEsito);
  riga.aSinistra(parabola, kParabola, kPrimaDellEsito);
  out << '\n';
}

// Returns the verdict as the aligned table writes it, "sì" or "no", under
// the name of its curve; with tabs, as the working and the picture write
// it.
std::string_view esito(Formato formato, bool appartiene) {
  if (formato == Formato::kTsv) {
    return testo::verdetto(appartiene);
  }
  return appartiene ? "s\u00ec" : "no";
}

}  // namespace

void scriviIntestazione(std::ostream& out, Formato formato) {
  scriviCampi(out, formato, formato == Formato::kTsv ? "n." : "riga",
              {"x", "y", "a", "b", "c"}, kTitoloRetta, kTitoloParabola);
}

void scriviRiga(std::ostream& out, Formato formato,
                const RigaDiEsercizio& riga) {
  const std::string numero = std::to_string(riga.numero);
  if (riga.errore) {
    if (formato == Formato::kTsv) {
      out << numero << "\terrore\n";
    } else {
      RigaAllineata allineata(out);
      allineata.aDestra(numero, kNumero, 0);
      allineata.aSinistra("errore", 0, 1);
      out << '\n';
    }
    return;
  }
  const esercizio::Testi& testi = riga.esercizio.testi;
  const Verifica& verifica = riga.esercizio.verifica;
  scriviCampi(out, formato, numero,
              {testi.x, testi.y, testi.a, testi.b, testi.c},
              esito(formato, verifica.sullaRetta),
              esito(formato, verifica.sullaParabola));
}

}  // namespace app
