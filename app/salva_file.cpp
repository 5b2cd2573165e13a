#include "salva_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>

#include "segnali_trattenuti.h"

namespace {

// The mode of a newly created file before the umask takes its part.
constexpr mode_t kModoNuovo = 0666;

// The permission bits of a mode, with set-user-ID, set-group-ID and sticky.
constexpr mode_t kPermessi = 07777;

// As many symbolic links as Linux follows for one name.
constexpr int kMassimoCollegamenti = 40;

// Returns a descriptor of the file at `percorso`, which exists, opened with
// `modi` and O_CLOEXEC, or -1 and errno.
int apri(const std::string& percorso, int modi) {
  // open is variadic only for the mode of a new file, never made here.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  return ::open(percorso.c_str(), modi | O_CLOEXEC);
}

// Writes all of `contenuto` to `descrittore`. Returns 0 or the errno.
int scriviTutto(int descrittore, std::string_view contenuto) {
  while (!contenuto.empty()) {
    const ssize_t scritti =
        ::write(descrittore, contenuto.data(), contenuto.size());
    if (scritti < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    contenuto.remove_prefix(static_cast<std::size_t>(scritti));
  }
  return 0;
}

// Returns the folder of the file that `percorso` names; `percorso` does not
// end in '/'.
std::string cartellaDi(const std::string& percorso) {
  const std::size_t barra = percorso.find_last_of('/');
  if (barra == std::string::npos) {
    return ".";
  }
  const std::size_t fine = percorso.find_last_not_of('/', barra);
  return fine == std::string::npos ? "/" : percorso.substr(0, fine + 1);
}

// Returns true if and only if `percorso` can only name a folder, as `d/`,
// `.` and `..` do.
bool nomeDiCartella(const std::string& percorso) {
  // npos + 1 is 0: a name without '/' is its own last part.
  const std::string ultimo = percorso.substr(percorso.find_last_of('/') + 1);
  return ultimo.empty() || ultimo == "." || ultimo == "..";
}

// The end of a chain of symbolic links.
struct Fine {
  std::string percorso;  // what is no link, or does not exist
  int errore;            // 0, or the errno that stopped the chain
};

// Follows the symbolic links from `percorso` to their end. A relative
// link is read from the link's folder, as the system reads it.
Fine fineDeiCollegamenti(std::string percorso) {
  for (int collegamenti = 0; collegamenti <= kMassimoCollegamenti;
       ++collegamenti) {
    struct stat stato {};
    if (::lstat(percorso.c_str(), &stato) != 0) {
      return {percorso, errno == ENOENT ? 0 : errno};
    }
    if (!S_ISLNK(stato.st_mode)) {
      return {percorso, 0};
    }
    std::string destinazione(PATH_MAX, '\0');
    const ssize_t lunghezza =
        ::readlink(percorso.c_str(), destinazione.data(), destinazione.size());
    if (lunghezza < 0) {
      return {percorso, errno};
    }
    if (static_cast<std::size_t>(lunghezza) == destinazione.size()) {
      return {percorso, ENAMETOOLONG};
    }
    destinazione.resize(static_cast<std::size_t>(lunghezza));
    if (destinazione.front() == '/') {
      percorso = destinazione;
    } else {
      percorso = cartellaDi(percorso).append("/").append(destinazione);
    }
  }
  return {percorso, ELOOP};
}

// Gives the temporary file `descrittore` the permission bits, owner and
// group of the file `vecchio` it replaces, as far as the process may set
// them, or the mode of a new file if `vecchio` is null. Returns 0 or the
// errno.
int impostaModo(int descrittore, const struct stat* vecchio) {
  if (vecchio == nullptr) {
    // The umask can only be read by setting it.
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    return ::fchmod(descrittore, kModoNuovo & ~maschera) == 0 ? 0 : errno;
  }
  mode_t modo = vecchio->st_mode & kPermessi;
  // Before fchmod, since a change of owner clears the set-user-ID bit.
  if (::fchown(descrittore, vecchio->st_uid, vecchio->st_gid) != 0) {
    if (errno != EPERM) {
      return errno;
    }
    // Another user's file: its group may still be one of ours.
    constexpr auto kStessoProprietario = static_cast<uid_t>(-1);
    if (::fchown(descrittore, kStessoProprietario, vecchio->st_gid) != 0 &&
        errno != EPERM) {
      return errno;
    }
    // As cp -p: a set-ID bit is for the owner it was given by.
    modo &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
  }
  return ::fchmod(descrittore, modo) == 0 ? 0 : errno;
}

// Makes the rename into `cartella` last through a power cut. Returns 0 or
// the errno.
int sincronizzaCartella(const std::string& cartella) {
  const int descrittore = apri(cartella, O_RDONLY | O_DIRECTORY);
  if (descrittore < 0) {
    return errno;
  }
  int errore = ::fsync(descrittore) == 0 ? 0 : errno;
  // A file system that cannot sync a folder keeps its names as it can.
  if (errore == EINVAL) {
    errore = 0;
  }
  if (::close(descrittore) != 0 && errore == 0) {
    errore = errno;
  }
  return errore;
}

// How replacing a file went.
struct Sostituzione {
  Salvataggio salvataggio;
  // The folder forbids a new file, or its taking the name.
  bool vietata = false;
};

// Returns true if and only if `errore` says the folder forbids the step.
bool vieta(int errore) { return errore == EACCES || errore == EPERM; }

// Replaces the file at `percorso`, which is no link, with `contenuto` in
// one step, giving it what impostaModo gives it from `vecchio`.
Sostituzione sostituisci(const std::string& percorso,
                         const struct stat* vecchio,
                         std::string_view contenuto) {
  // In the same folder, so that rename only changes which file the name
  // points to.
  const std::string cartella = cartellaDi(percorso);
  std::string provvisorio = cartella + "/.punto-XXXXXX";
  {
    const SegnaliTrattenuti trattenuti;
    const int descrittore = ::mkstemp(provvisorio.data());
    if (descrittore < 0) {
      const int errore = errno;
      return {{errore}, vieta(errore)};
    }
    int errore = impostaModo(descrittore, vecchio);
    if (errore == 0) {
      errore = scriviTutto(descrittore, contenuto);
    }
    // On the disk before it takes the name, or a crash could leave the
    // name on an empty file.
    if (errore == 0 && ::fsync(descrittore) != 0) {
      errore = errno;
    }
    if (::close(descrittore) != 0 && errore == 0) {
      errore = errno;
    }
    bool vietata = false;
    if (errore == 0 &&
        std::rename(provvisorio.c_str(), percorso.c_str()) != 0) {
      errore = errno;
      // As in a sticky folder, such as /tmp, over another user's file.
      vietata = vieta(errore);
    }
    if (errore != 0) {
      ::unlink(provvisorio.c_str());
      return {{errore}, vietata};
    }
  }
  // The file has its name, whole: what fails from here on can only make
  // the name less sure to outlast a power cut.
  return {{0, sincronizzaCartella(cartella)}, false};
}

// Takes the exclusive flock of `descrittore`, waiting for it. Returns 0 or
// the errno.
int blocca(int descrittore) {
  while (::flock(descrittore, LOCK_EX) != 0) {
    if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

// Writes `contenuto` over the regular file open at `descrittore`, cutting
// it first. Returns 0 or the errno.
int riscrivi(int descrittore, std::string_view contenuto) {
  // Another writer of the same file in place cuts it only once this one
  // is done; a signal while waiting leaves the file as it was.
  if (const int errore = blocca(descrittore)) {
    return errore;
  }
  const SegnaliTrattenuti trattenuti;
  if (::ftruncate(descrittore, 0) != 0) {
    return errno;
  }
  int errore = scriviTutto(descrittore, contenuto);
  if (errore == 0 && ::fsync(descrittore) != 0) {
    errore = errno;
  }
  return errore;
}

// Writes `contenuto` over the file at `percorso`, which exists, as `>`
// does. Returns 0 or the errno.
int scriviSulPosto(const std::string& percorso, std::string_view contenuto) {
  // No O_TRUNC: a regular file is cut only once it is locked, and a device
  // or a FIFO would ignore it. No O_CREAT: the file is there, and must not
  // be made anew if it has gone.
  const int descrittore = apri(percorso, O_WRONLY | O_NOCTTY);
  if (descrittore < 0) {
    return errno;
  }
  struct stat stato {};
  int errore = ::fstat(descrittore, &stato) == 0 ? 0 : errno;
  if (errore == 0) {
    // Signals stay free for a FIFO, which may wait for its reader for ever.
    errore = S_ISREG(stato.st_mode) ? riscrivi(descrittore, contenuto)
                                    : scriviTutto(descrittore, contenuto);
  }
  if (::close(descrittore) != 0 && errore == 0) {
    errore = errno;
  }
  return errore;
}

// Returns true if and only if `stato` is the file of this process's
// standard output.
bool eUscitaStandard(const struct stat& stato) {
  struct stat uscita {};
  return ::fstat(STDOUT_FILENO, &uscita) == 0 &&
         uscita.st_dev == stato.st_dev && uscita.st_ino == stato.st_ino;
}

}  // namespace

Salvataggio salvaFile(const std::string& percorso, std::string_view contenuto) {
  struct stat stato {};
  if (::stat(percorso.c_str(), &stato) != 0) {
    if (errno != ENOENT) {
      return {errno};
    }
    const Fine fine = fineDeiCollegamenti(percorso);
    if (fine.errore != 0) {
      return {fine.errore};
    }
    if (nomeDiCartella(fine.percorso)) {
      return {EISDIR};
    }
    return sostituisci(fine.percorso, nullptr, contenuto).salvataggio;
  }
  if (S_ISDIR(stato.st_mode)) {
    return {EISDIR};
  }
  // Opened anew, as /dev/stdout, it would be written from its start, over
  // the dialogue if it is a file.
  if (eUscitaStandard(stato)) {
    return {scriviTutto(STDOUT_FILENO, contenuto)};
  }
  if (!S_ISREG(stato.st_mode)) {
    return {scriviSulPosto(percorso, contenuto)};
  }
  // The folder may allow a new file where the old one is not ours to
  // write: `>` would refuse it, and so does this.
  if (::faccessat(AT_FDCWD, percorso.c_str(), W_OK, AT_EACCESS) != 0) {
    return {errno};
  }
  // A link that the system follows without a name, as /proc/self/fd/N,
  // leads to no folder for the temporary file.
  const Fine fine = fineDeiCollegamenti(percorso);
  struct stat finale {};
  if (fine.errore != 0 || ::lstat(fine.percorso.c_str(), &finale) != 0 ||
      finale.st_dev != stato.st_dev || finale.st_ino != stato.st_ino) {
    return {scriviSulPosto(percorso, contenuto)};
  }
  const Sostituzione sostituzione =
      sostituisci(fine.percorso, &stato, contenuto);
  if (sostituzione.vietata) {
    return {scriviSulPosto(percorso, contenuto)};
  }
  return sostituzione.salvataggio;
}
