#include "testo/separatori.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace testo {

namespace {

// Returns true if and only if the environment names the "C" locale for
// LC_NUMERIC, or none: the first of LC_ALL, LC_NUMERIC and LANG that is
// not empty, as the C library takes them, is "C", "POSIX" or "C.UTF-8".
// Their decimal separator is the point, and loading the locale's data to
// be told so would cost a run with --spiega 2% of its instructions.
bool localeC() {
  for (const char* variabile : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): read before any thread.
    const char* valore = std::getenv(variabile);
    if (valore != nullptr && *valore != '\0') {
      const std::string_view nome(valore);
      return nome == "C" || nome == "POSIX" || nome.substr(0, 2) == "C.";
    }
  }
  return true;
}

}  // namespace

// newlocale finds the locale as setlocale(LC_NUMERIC, "") would, but only
// for this question: the program's own locale stays "C".
Separatori separatoriDelLocale() {
  if (localeC()) {
    return Separatori::kPunto;
  }
  const locale_t locale = ::newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (locale == nullptr) {
    // A locale that is not installed, or a name that is none.
    return Separatori::kPunto;
  }
  const char* const decimale = ::nl_langinfo_l(RADIXCHAR, locale);
  const bool virgola = decimale != nullptr && std::string_view(decimale) == ",";
  ::freelocale(locale);
  return virgola ? Separatori::kVirgola : Separatori::kPunto;
}

namespace {

// The separators of the run, once they are known.
std::optional<Separatori>& scelti() {
  static std::optional<Separatori> separatori;
  return separatori;
}

}  // namespace

Separatori separatori() {
  std::optional<Separatori>& noti = scelti();
  if (!noti) {
    noti = separatoriDelLocale();
  }
  return *noti;
}

void impostaSeparatori(Separatori voluti) { scelti() = voluti; }

char separatoreDecimale() {
  return separatori() == Separatori::kVirgola ? ',' : '.';
}

const char* separatoreDelleCoordinate() {
  return separatori() == Separatori::kVirgola ? "; " : ", ";
}

}  // namespace testo
