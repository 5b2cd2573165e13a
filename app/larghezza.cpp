#include "larghezza.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace app {

namespace {

// The widest a line is taken to be: more than any screen, and a bound on
// what COLUMNS can ask.
constexpr std::size_t kColonneMassime = 10000;

}  // namespace

std::size_t larghezzaDelleRighe(int uscita) {
  winsize finestra{};
  // ioctl is the terminal's one way to tell its size.
  if (::isatty(uscita) != 0 &&
      ::ioctl(uscita, TIOCGWINSZ, &finestra) == 0 &&  // NOLINT(*-vararg)
      finestra.ws_col > 0) {
    return finestra.ws_col;
  }
  // NOLINTNEXTLINE(concurrency-mt-unsafe): read once, before any thread.
  const char* colonne = std::getenv("COLUMNS");
  if (colonne != nullptr) {
    const std::string_view testo(colonne);
    std::size_t valore = 0;
    const std::from_chars_result letto =
        std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    if (letto.ec == std::errc() && letto.ptr == testo.data() + testo.size() &&
        valore > 0 && valore <= kColonneMassime) {
      return valore;
    }
  }
  return kColonne;
}

}  // namespace app
