#include "lettore.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ios>
#include <limits>
#include <locale>
#include <utility>

namespace {

// The longest number read, in characters. Reading a number keeps all of it
// in memory, so without a limit an endless run of digits would take it all.
constexpr std::streamsize kLunghezzaMassima = 1 << 20;

// Returns why the extraction just made from `in`, which stored `letto`, did
// not read a number, or nothing if it did. Called right after it, while
// errno still tells why a read failed. The order of the checks matters: an
// overflowing number at the very end of the input also sets eofbit, and so
// does a read error.
std::optional<std::string> motivoDelRifiuto(std::istream& in,
                                            std::FILE* sorgente, double letto) {
  const int errore = errno;
  // On overflow, formatted extraction fails and stores the largest double,
  // signed.
  constexpr double massimo = std::numeric_limits<double>::max();
  if (in.fail() && (letto == massimo || letto == -massimo)) {
    return "numero troppo grande";
  }
  if (in.eof()) {
    if (std::ferror(sorgente) != 0) {
      return std::string("errore di lettura: ") + std::strerror(errore);
    }
    if (in.fail()) {
      return "input terminato";
    }
    return std::nullopt;
  }
  // Short of the end of the input, the extraction has already taken the
  // character it stopped at from the console and left it in the buffer, so
  // this look neither consumes it nor waits for input. Not peek(): on a
  // failed stream it returns EOF without looking.
  const std::istream::int_type dopo = in.rdbuf()->sgetc();
  const char carattere = std::istream::traits_type::to_char_type(dopo);
  // A number glued to what follows it is a token that goes on, not a number.
  if (!in.fail() && std::isspace(carattere, in.getloc())) {
    return std::nullopt;
  }
  if (carattere == ',') {
    return "non è un numero (il separatore decimale è il punto)";
  }
  return "non è un numero";
}

// Returns true if and only if characters wait to be read from
// `descrittore`; it does not wait for them.
bool inAttesa(int descrittore) {
  pollfd attesa{descrittore, POLLIN, 0};
  return ::poll(&attesa, 1, 0) == 1 && (attesa.revents & POLLIN) != 0;
}

}  // namespace

void scriviFallimento(std::ostream& errori, const LetturaFallita& fallimento) {
  errori << "Errore: impossibile leggere " << fallimento.nome << ": "
         << fallimento.motivo << std::endl;
}

Lettore::Lettore(std::istream& in, std::FILE* sorgente)
    : sorgente_(sorgente),
      daTerminale_(::isatty(fileno(sorgente)) != 0),
      limite_(*in.rdbuf()),
      in_(&limite_) {
  // The same tie, so each prompt is still flushed before any wait.
  in_.copyfmt(in);
  if (daTerminale_) {
    // Unbuffered, stdin takes from the terminal no more than is read, so
    // the rest of a typed line stays where poll() sees it. A person types
    // slowly enough for a read a character.
    std::setvbuf(sorgente_, nullptr, _IONBF, 0);
  }
}

void Lettore::leggi(double& valore, char nome) {
  // The rest of that line is thrown away, not read: reading it could wait
  // for a line nobody has typed yet.
  if (rimediabile_) {
    return;
  }
  // Blanks are skipped apart, so that they count to no number's length.
  // Once the stream has failed, these extractions read nothing at all.
  in_ >> std::ws;
  limite_.limita(kLunghezzaMassima + 1);
  in_ >> valore;
  const bool troppoLungo = limite_.esaurita();
  limite_.togliLimite();
  if (troppoLungo) {
    // Where it ends is not known, so nothing after it can be read.
    valore = 0.0;
    in_.setstate(std::ios::failbit);
    if (!fallimento_) {
      fallimento_ = LetturaFallita{nome, "numero troppo lungo"};
    }
    return;
  }
  if (fallimento_) {
    return;
  }
  if (std::optional<std::string> motivo =
          motivoDelRifiuto(in_, sorgente_, valore)) {
    fallimento_ = LetturaFallita{nome, std::move(*motivo)};
    rimediabile_ = daTerminale_ && !in_.eof();
  }
}

const std::string& Lettore::testo() const { return limite_.presi(); }

const std::optional<LetturaFallita>& Lettore::fallimento() const {
  return fallimento_;
}

bool Lettore::rimediabile() const { return rimediabile_; }

void Lettore::ricomincia() {
  // The character a failed number stopped at is still unread. From it, the
  // rest of the line goes, as far as its '\n'; or, when Ctrl-D handed the
  // line on without one, as far as it was typed. In canonical mode the
  // terminal hands on a line only once it is typed whole, so whatever is
  // left of it is already waiting, and this never waits for more.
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
  fallimento_.reset();
  rimediabile_ = false;
}
