#include "lettore.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <ios>
#include <new>
#include <utility>

#include "larghezza.h"
#include "motivo.h"
#include "rifiuto.h"
#include "testo/a_capo.h"

namespace {

// The longest number read, in characters. Reading a number keeps all of it
// in memory, so without a limit an endless run of digits would take it all.
constexpr std::streamsize kLunghezzaMassima = 1 << 20;

// Returns true if and only if characters wait to be read from
// `descrittore`; it does not wait for them.
bool inAttesa(int descrittore) {
  pollfd attesa{descrittore, POLLIN, 0};
  return ::poll(&attesa, 1, 0) == 1 && (attesa.revents & POLLIN) != 0;
}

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

Lettore::Lettore(std::istream& in, std::FILE* sorgente)
    : sorgente_(sorgente),
      daTerminale_(::isatty(fileno(sorgente)) != 0),
      limite_(*in.rdbuf()),
      in_(&limite_) {
  // The same tie, so each prompt is still flushed before any wait.
  in_.copyfmt(in);
  // So that memory running out while a number is read is told as such, not
  // as a number that is not one.
  in_.exceptions(std::ios::badbit);
  if (daTerminale_) {
    // Unbuffered, stdin takes from the terminal no more than is read, so
    // the rest of a typed line stays where poll() sees it. A person types
    // slowly enough for a read a character.
    std::setvbuf(sorgente_, nullptr, _IONBF, 0);
  }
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
  // Short of the end, the extraction stopped at a character it has taken
  // from sorgente_ to look at.
  fermata_ = !in_.eof();
  if (fallimento_) {
    return;
  }
  // Still why a read failed, if one did: only sorgente_ knows whether it
  // did.
  const int errore = errno;
  std::optional<int> erroreDiLettura;
  if (std::ferror(sorgente_) != 0) {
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
  // What the terminal holds already: in canonical mode, the lines typed
  // whole and not yet read. ioctl() is C's, with a variable argument.
  int inCoda = 0;
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  if (::ioctl(fileno(sorgente_), FIONREAD, &inCoda) != 0) {
    inCoda = 0;
  }
  primaDellaDomanda_ = limite_.consegnati() + (fermata_ ? 1 : 0) + inCoda;
}

bool Lettore::rigaAperta() const {
  return limite_.consegnati() <= primaDellaDomanda_ ||
         !std::istream::traits_type::eq_int_type(
             limite_.ultimo(), std::istream::traits_type::to_int_type('\n'));
}

void Lettore::concludi() {
  if (daTerminale_ && fermata_) {
    scartaRiga();
  }
}

void Lettore::scartaRiga() {
  // From the character the last value stopped at, the rest of the line
  // goes, as far as its '\n'; or, when Ctrl-D handed the line on without
  // one, as far as it was typed. In canonical mode the terminal hands on a
  // line only once it is typed whole, so whatever is left of it is already
  // waiting, and this never waits for more.
  assert(fermata_);
  in_.clear();
  std::streambuf& caratteri = *in_.rdbuf();
  for (;;) {
    const std::istream::int_type carattere = caratteri.sbumpc();
    if (std::istream::traits_type::eq_int_type(
            carattere, std::istream::traits_type::eof()) ||
        std::istream::traits_type::to_char_type(carattere) == '\n' ||
        !inAttesa(fileno(sorgente_))) {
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
