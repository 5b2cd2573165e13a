#include "lettore.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <locale>
#include <utility>

namespace {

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

}  // namespace

Lettore::Lettore(std::istream& in, std::FILE* sorgente)
    : in_(in), sorgente_(sorgente) {}

void Lettore::leggi(double& valore, char nome) {
  // Once the stream has failed, this extraction reads nothing at all.
  in_ >> valore;
  if (fallimento_) {
    return;
  }
  if (std::optional<std::string> motivo =
          motivoDelRifiuto(in_, sorgente_, valore)) {
    fallimento_ = LetturaFallita{nome, std::move(*motivo)};
  }
}

const std::optional<LetturaFallita>& Lettore::fallimento() const {
  return fallimento_;
}
