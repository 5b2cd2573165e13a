#include "esercizi.h"

#include <cstddef>

namespace {

// One number of an exercise: where it goes and its name in an error line.
struct Valore {
  double* numero;
  char nome;
};

}  // namespace

esercizio::Esercizio daSvolgere(const Esercizio& esercizio) {
  const auto& testi = esercizio.testi;
  return {esercizio.verifica,
          esercizio::Testi{testi[0], testi[1], testi[2], testi[3], testi[4]}};
}

LettoreDiEsercizi::LettoreDiEsercizi(Ingresso& ingresso)
    : ingresso_(ingresso),
      righe_(ingresso),
      riga_(&righe_),
      lettore_(riga_, ingresso),
      caratteri_(std::use_facet<std::ctype<char>>(riga_.getloc())) {}

std::optional<Esercizio> LettoreDiEsercizi::prossimo() {
  while (!finiti_) {
    righe_.prossima();
    if (!saltaGliSpazi()) {
      Esercizio esercizio;
      esercizio.numero = righe_.numero();
      leggiINumeri(esercizio);
      return esercizio;
    }
    if (!righe_.finita()) {
      // The input has ended: at its end, or at a read error, which is the
      // failure of this line; the lines after it are read still.
      if (ingresso_.errore() == 0) {
        finiti_ = true;
        break;
      }
      Esercizio esercizio;
      esercizio.numero = righe_.numero();
      double valore = 0.0;
      esercizio.errore = motivoDellaMancanza(valore, 'x');
      return esercizio;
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

void LettoreDiEsercizi::leggiINumeri(Esercizio& esercizio) {
  // Whatever the line before it left, reading starts afresh.
  lettore_.riprendi();
  Verifica& verifica = esercizio.verifica;
  const std::array<Valore, kNumeriDellEsercizio> valori{
      {{&verifica.punto.x, 'x'},
       {&verifica.punto.y, 'y'},
       {&verifica.a, 'a'},
       {&verifica.b, 'b'},
       {&verifica.c, 'c'}}};
  for (std::size_t i = 0; i < valori.size(); ++i) {
    const Valore& valore = valori.at(i);
    if (saltaGliSpazi()) {
      esercizio.errore = motivoDellaMancanza(*valore.numero, valore.nome);
      return;
    }
    righe_.registra();
    lettore_.leggi(*valore.numero, valore.nome);
    esercizio.testi.at(i) = righe_.registrati();
    if (lettore_.fallimento()) {
      esercizio.errore = testoDelFallimento(*lettore_.fallimento());
      // A read error is this line's: once told, it must not be told again
      // at a later line, nor at the end of the input.
      ingresso_.dimenticaErrore();
      return;
    }
  }
  if (!saltaGliSpazi()) {
    esercizio.errore = "dopo i cinque numeri c'è dell'altro";
  }
}

std::string LettoreDiEsercizi::motivoDellaMancanza(double& valore, char nome) {
  if (righe_.finita()) {
    return testoDelFallimento(
        LetturaFallita{nome, "la riga finisce prima del quinto numero"});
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
