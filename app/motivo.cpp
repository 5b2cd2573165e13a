#include "app/motivo.h"

#include <libintl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstring>

namespace app {

namespace {

// An errno value and its words.
struct Motivo {
  int errore;
  const char* parole;
};

// Short, so that each fits on its error line; as the C library's Italian
// messages say it where that is plain, and without their capital, since
// each follows a colon.
constexpr std::array kMotivi{
    Motivo{EACCES, "permesso negato"},
    Motivo{EPERM, "operazione non permessa"},
    Motivo{ENOENT, "file o cartella inesistente"},
    Motivo{ENOTDIR, "non è una cartella"},
    Motivo{EISDIR, "è una cartella"},
    Motivo{ELOOP, "troppi livelli di collegamenti simbolici"},
    Motivo{ENAMETOOLONG, "nome troppo lungo"},
    Motivo{ENOSPC, "spazio su disco esaurito"},
    Motivo{EDQUOT, "quota del disco superata"},
    Motivo{EROFS, "file system in sola lettura"},
    Motivo{EFBIG, "file troppo grande"},
    Motivo{EIO, "errore di ingresso/uscita"},
    Motivo{ENXIO, "dispositivo o indirizzo inesistente"},
    Motivo{EPIPE, "pipe interrotta"},
    Motivo{EBADF, "file non aperto"},
    Motivo{EBUSY, "risorsa occupata"},
    Motivo{ETXTBSY, "è un programma in esecuzione"},
    Motivo{ENOMEM, "memoria esaurita"},
};

}  // namespace

const char* motivo(int errore) {
  const auto* const trovato = std::find_if(
      kMotivi.begin(), kMotivi.end(),
      [errore](const Motivo& voce) { return voce.errore == errore; });
  if (trovato != kMotivi.end()) {
    return trovato->parole;
  }
  // The system's reason in the language of the system, which is asked for
  // here, where a reason is needed, rather than at the start, where reading
  // the locale's settings would cost every run a fortieth of its
  // instructions. The numbers are read, and written, in the "C" locale's
  // format all the same.
  std::setlocale(LC_MESSAGES, "");
  // The C library's messages are its text domain "libc". Every other text
  // of the program is UTF-8, whatever LC_CTYPE says: in the "C" locale
  // gettext would turn each accented letter into '?'.
  ::bind_textdomain_codeset("libc", "UTF-8");
  return std::strerror(errore);
}

}  // namespace app
