#include "esercizi.h"

#include <array>
#include <string>

#include "app/motivo.h"

namespace app {

namespace {

// One number of an exercise: where it goes, its name in an error line,
// and where its text goes.
struct Valore {
  double* numero;
  char nome;
  std::string* testo;
};

}  // namespace

LettoreDiEsercizi::LettoreDiEsercizi(Ingresso& ingresso)
    : ingresso_(ingresso),
      righe_(ingresso),
      riga_(&righe_),
      lettore_(riga_, ingresso),
      caratteri_(std::use_facet<std::ctype<char>>(riga_.getloc())) {}

std::optional<RigaDiEsercizio> LettoreDiEsercizi::prossimo() {
  while (!finiti_) {
    righe_.prossima();
    if (!saltaGliSpazi()) {
      RigaDiEsercizio riga;
      riga.numero = righe_.numero();
      leggiINumeri(riga);
      return riga;
    }
    if (!righe_.finita()) {
      // The input has ended: at its end, or at a read error, which is the
      // failure of this line; the lines after it are read still.
      if (ingresso_.errore() == 0) {
        finiti_ = true;
        if (ingresso_.interruzione() == 0) {
          break;
        }
        // Reading gave up at this line: neither it nor those after it are
        // read, and the table says so rather than end without a word.
        RigaDiEsercizio riga;
        riga.numero = righe_.numero();
        riga.errore =
            std::string("impossibile leggere da questa riga in poi: ") +
            motivo(ingresso_.interruzione());
        return riga;
      }
      RigaDiEsercizio riga;
      riga.numero = righe_.numero();
      double valore = 0.0;
      riga.errore = motivoDellaMancanza(valore, 'x');
      return riga;
    }
  }
  return std::nullopt;
}

bool LettoreDiEsercizi::saltaGliSpazi() {
  for (;;) {
    const Righe::int_type carattere = righe_.sgetc();
    if (Righe::traits_type::eq_int_type(carattere, Righe::traits_type::eof())) {
      return true;
    }
    if (!caratteri_.is(std::ctype_base::space,
                       Righe::traits_type::to_char_type(carattere))) {
      return false;
    }
    righe_.sbumpc();
  }
}

void LettoreDiEsercizi::leggiINumeri(RigaDiEsercizio& riga) {
  // Whatever the line before it left, reading starts afresh.
  lettore_.riprendi();
  Verifica& verifica = riga.esercizio.verifica;
  esercizio::Testi& testi = riga.esercizio.testi;
  const std::array<Valore, kNumeriDellEsercizio> valori{
      {{&verifica.punto.x, 'x', &testi.x},
       {&verifica.punto.y, 'y', &testi.y},
       {&verifica.a, 'a', &testi.a},
       {&verifica.b, 'b', &testi.b},
       {&verifica.c, 'c', &testi.c}}};
  for (const Valore& valore : valori) {
    if (saltaGliSpazi()) {
      riga.errore = motivoDellaMancanza(*valore.numero, valore.nome);
      return;
    }
    righe_.registra();
    lettore_.leggi(*valore.numero, valore.nome);
    *valore.testo = righe_.registrati();
    if (lettore_.fallimento()) {
      riga.errore = testoDelFallimento(*lettore_.fallimento());
      // A read error is this line's: once told, it must not be told again
      // at a later line, nor at the end of the input.
      ingresso_.dimenticaErrore();
      return;
    }
  }
  if (!saltaGliSpazi()) {
    riga.errore = "dopo i cinque numeri c'è dell'altro";
  }
}

std::string LettoreDiEsercizi::commentoIniziale() const {
  const std::string& commento = righe_.commentoIniziale();
  // "## Titolo" too, as a Markdown title is written.
  const std::size_t inizio = commento.find_first_not_of("# \t\r\v\f");
  if (inizio == std::string::npos) {
    return "";
  }
  const std::size_t fine = commento.find_last_not_of(" \t\r\v\f");
  return commento.substr(inizio, fine + 1 - inizio);
}

std::string LettoreDiEsercizi::motivoDellaMancanza(double& valore, char nome) {
  if (righe_.finita()) {
    return testoDelFallimento(
        LetturaFallita{nome, "la riga ha meno di cinque numeri"});
  }
  // The input has ended within the line: the dialogue's reader tells its
  // end from a read error, which the input keeps until it is forgotten, so
  // that this read fails for the one or the other.
  lettore_.riprendi();
  lettore_.leggi(valore, nome);
  // Once told, a read error must not be told again at a later line.
  ingresso_.dimenticaErrore();
  return testoDelFallimento(lettore_.fallimento().value());
}

}  // namespace app
