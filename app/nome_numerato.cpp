#include "nome_numerato.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace app {

std::string nomeNumerato(std::string_view percorso, std::size_t numero) {
  const std::size_t barra = percorso.rfind('/');
  const std::size_t inizio = barra == std::string_view::npos ? 0 : barra + 1;
  const std::string_view ultimo = percorso.substr(inizio);
  if (ultimo.empty() || ultimo == "." || ultimo == "..") {
    return std::string(percorso);
  }
  // A leading dot hides a file; it starts no extension.
  const std::size_t punto = ultimo.rfind('.');
  // `punto` counts from `inizio`: in "d.x/fig.svg", 4 + 3 gives 7, and the folder's dot plays no
  // part.
  const std::size_t dove = punto == std::string_view::npos || punto == 0
                               ? percorso.size()
                               : inizio + punto;
  return std::string(percorso.substr(0, dove)) + "-" + std::to_string(numero) +
         std::string(percorso.substr(dove));
}

std::optional<std::string> ostacoloAllaNumerazione(
    const std::string& percorso) {
  // What is not there, or cannot be looked at, is for each file's writing
  // to tell.
  struct stat stato {};
  if (::stat(percorso.c_str(), &stato) != 0) {
    return std::nullopt;
  }
  if (S_ISDIR(stato.st_mode)) {
    return "è una cartella";
  }
  // As /dev/stdout, whatever standard output is: one stream, not a family.
  struct stat uscita {};
  if (::fstat(STDOUT_FILENO, &uscita) == 0 && uscita.st_dev == stato.st_dev &&
      uscita.st_ino == stato.st_ino) {
    return "è lo standard output";
  }
  if (!S_ISREG(stato.st_mode)) {
    return "non è un file regolare";
  }
  return std::nullopt;
}

}  // namespace app
