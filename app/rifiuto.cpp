#include "rifiuto.h"

#include <limits>
#include <locale>

#include "app/motivo.h"

namespace app {

// The order of the checks matters: an overflowing number at the very end of
// the input also sets eofbit, and so does a read error.
std::optional<std::string> motivoDelRifiuto(
    std::istream& in, double letto, std::optional<int> erroreDiLettura) {
  // On overflow, formatted extraction fails and stores the largest double,
  // signed.
  constexpr double massimo = std::numeric_limits<double>::max();
  if (in.fail() && (letto == massimo || letto == -massimo)) {
    return "numero troppo grande";
  }
  if (in.eof()) {
    if (erroreDiLettura) {
      return std::string("errore di lettura: ") + motivo(*erroreDiLettura);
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

}  // namespace app
