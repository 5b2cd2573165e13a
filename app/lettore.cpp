#include "lettore.h"

#include <cassert>
#include <cerrno>
#include <ios>
#include <new>
#include <utility>

#include "app/motivo.h"
#include "larghezza.h"
#include "rifiuto.h"
#include "testo/a_capo.h"

namespace app {

namespace {

// The longest number read, in characters. Reading a number keeps all of it
// in memory, so without a limit an endless run of digits would take it all.
constexpr std::streamsize kLunghezzaMassima = 1 << 20;

}  // namespace

void scriviFallimento(std::ostream& errori, const LetturaFallita& fallimento) {
  errori << testo::vaiACapo("Errore: " + testoDelFallimento(fallimento),
                            kColonne)
         << std::endl;
}

std::string testoDelFallimento(const LetturaFallita& fallimento) {
  return std::string("impossibile leggere ") + fallimento.nome + ": " +
         fallimento.motivo;
}

Lettore::Lettore(std::istream& in, Ingresso& ingresso)
    : ingresso_(ingresso),
      daTerminale_(ingresso.daTerminale()),
      limite_(*in.rdbuf()),
      in_(&limite_) {
  // The same tie, so each prompt is still flushed before any wait.
  in_.tie(in.tie());
  // So that memory running out while a number is read is told as such, not
  // as a number that is not one.
  in_.exceptions(std::ios::badbit);
}

void Lettore::leggi(double& valore, char nome) {
  // The rest of that line is thrown away, not read: reading it could wait
  // for a line nobody has typed yet. Once the stream has failed, nothing
  // more can be read.
  if (rimediabile_ || !in_) {
    return;
  }
  // Blanks are skipped apart, so that they count to no number's length.
  in_ >> std::ws;
  limite_.limita(kLunghezzaMassima + 1);
  std::optional<std::string> perso;
  try {
    in_ >> valore;
  } catch (const std::bad_alloc&) {
    perso = motivo(ENOMEM);
  }
  if (limite_.esaurita()) {
    perso = "numero troppo lungo";
  }
  limite_.togliLimite();
  if (perso) {
    // Where the number ends is not known, so nothing after it can be read.
    valore = 0.0;
    in_.clear(std::ios::failbit);
    fermata_ = false;
    if (!fallimento_) {
      fallimento_ = LetturaFallita{nome, std::move(*perso)};
    }
    return;
  }
  // Short of the end, the extraction stopped at a character it has looked
  // at.
  fermata_ = !in_.eof();
  if (fallimento_) {
    return;
  }
  // Only ingresso_ knows whether reading stopped at an error.
  std::optional<int> erroreDiLettura;
  if (const int errore = ingresso_.errore()) {
    erroreDiLettura = errore;
  }
  if (std::optional<std::string> rifiuto =
          motivoDelRifiuto(in_, valore, erroreDiLettura)) {
    fallimento_ = LetturaFallita{nome, std::move(*rifiuto)};
    rimediabile_ = daTerminale_ && fermata_;
  }
}

std::string Lettore::prendiTesto() { return limite_.prendiPresi(); }

const std::optional<LetturaFallita>& Lettore::fallimento() const {
  return fallimento_;
}

bool Lettore::rimediabile() const { return rimediabile_; }

void Lettore::ricomincia() {
  assert(rimediabile_);
  scartaRiga();
  fallimento_.reset();
  rimediabile_ = false;
}

void Lettore::domandaScritta() {
  if (!daTerminale_) {
    return;
  }
  primaDellaDomanda_ = limite_.consegnati() + ingresso_.inSospeso();
}

bool Lettore::rigaAperta() const {
  return limite_.consegnati() <= primaDellaDomanda_ ||
         !std::istream::traits_type::eq_int_type(
             limite_.ultimo(), std::istream::traits_type::to_int_type('\n'));
}

void Lettore::concludi() {
  if (daTerminale_) {
    scartaRiga();
  }
}

void Lettore::scartaRiga() {
  // From where the last value stopped, the rest of the line goes, as far as
  // its '\n'; or, when Ctrl-D handed the line on without one, as far as it
  // was typed. In canonical mode the terminal hands on a line only once it
  // is typed whole, so whatever is left of it is already waiting, and this
  // never waits for more.
  in_.clear();
  std::streambuf& caratteri = *in_.rdbuf();
  while (ingresso_.inAttesa()) {
    const std::istream::int_type carattere = caratteri.sbumpc();
    if (std::istream::traits_type::eq_int_type(
            carattere, std::istream::traits_type::eof()) ||
        std::istream::traits_type::to_char_type(carattere) == '\n') {
      break;
    }
  }
  fermata_ = false;
}

void Lettore::riprendi() {
  in_.clear();
  fallimento_.reset();
  rimediabile_ = false;
}

}  // namespace app
