#include "salva_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstddef>
#include <string_view>
#include <utility>

#include "segnali_trattenuti.h"

namespace app {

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

// Returns a descriptor of the file `nome` in the folder open at `cartella`,
// opened with `modi` and O_CLOEXEC, and made with mode `modo` if `modi`
// has O_CREAT; or -1 and errno.
int apriIn(int cartella, const char* nome, int modi, mode_t modo = 0) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open is C's.
  return ::openat(cartella, nome, modi | O_CLOEXEC, modo);
}

// A descriptor that is closed at the end of its scope, unless it is -1.
class Descrittore {
 public:
  explicit Descrittore(int numero) : numero_(numero) {}
  ~Descrittore() {
    if (numero_ >= 0) {
      ::close(numero_);
    }
  }

  Descrittore(const Descrittore&) = delete;
  Descrittore& operator=(const Descrittore&) = delete;
  Descrittore(Descrittore&&) = delete;
  Descrittore& operator=(Descrittore&&) = delete;

  // Returns the descriptor, or -1.
  [[nodiscard]] int numero() const { return numero_; }

 private:
  int numero_;
};

// Returns the last component of `percorso`, which does not end in '/'.
std::string nomeDi(const std::string& percorso) {
  // npos + 1 is 0: a name without '/' is its own last part.
  return percorso.substr(percorso.find_last_of('/') + 1);
}

// Returns true if and only if `percorso` can only name a folder, as `d/`,
// `.` and `..` do.
bool nomeDiCartella(const std::string& percorso) {
  const std::string ultimo = nomeDi(percorso);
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

// Makes the rename in the folder open at `cartella` last through a power
// cut. Returns 0 or the errno.
int sincronizzaCartella(int cartella) {
  // A descriptor of the folder that fsync takes: reading it may be
  // forbidden where making files in it is not.
  const int descrittore = apriIn(cartella, ".", O_RDONLY | O_DIRECTORY);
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

// A temporary file, open, or why it could not be made.
struct Provvisorio {
  int descrittore = -1;
  std::string nome;
  int errore = 0;
};

// Returns a name for a temporary file, .punto-XXXXXX, its six characters
// drawn as mkstemp draws them.
std::string nomeProvvisorio() {
  constexpr std::string_view kCaratteri =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // As many as the X's of mkstemp.
  constexpr std::size_t kCasuali = 6;
  std::array<unsigned char, kCasuali> casuali{};
  if (::getrandom(casuali.data(), casuali.size(), 0) !=
      static_cast<ssize_t>(casuali.size())) {
    // Any six will do: O_EXCL never takes a name that is there.
    auto tempo = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    for (unsigned char& casuale : casuali) {
      casuale = static_cast<unsigned char>(tempo);
      tempo >>= CHAR_BIT;
    }
  }
  std::string nome = ".punto-";
  for (const unsigned char casuale : casuali) {
    nome += kCaratteri[casuale % kCaratteri.size()];
  }
  return nome;
}

// Makes a new temporary file, of mode 0600, in the folder open at
// `cartella`, as mkstemp does in a folder named by its path.
Provvisorio creaProvvisorio(int cartella) {
  constexpr int kTentativi = 100;
  constexpr mode_t kSoloProprietario = 0600;
  for (int tentativo = 0; tentativo < kTentativi; ++tentativo) {
    std::string nome = nomeProvvisorio();
    const int descrittore = apriIn(
        cartella, nome.c_str(), O_RDWR | O_CREAT | O_EXCL, kSoloProprietario);
    if (descrittore >= 0) {
      return {descrittore, std::move(nome), 0};
    }
    if (errno != EEXIST) {
      return {-1, {}, errno};
    }
  }
  return {-1, {}, EEXIST};
}

// How replacing a file went.
struct Sostituzione {
  Salvataggio salvataggio;
  // The file cannot be replaced there, but may still be written in place.
  bool vietata = false;
};

// Returns true if and only if `errore`, in making the temporary file or in
// its rename, says that the folder will not let a file be replaced there,
// where it may still be written in place: as in a sticky folder, such as
// /tmp, over another user's file (EACCES, EPERM), in a folder that takes no
// new file, as /proc (ENOENT), and over a mount point (EBUSY).
bool vieta(int errore) {
  return errore == EACCES || errore == EPERM || errore == ENOENT ||
         errore == EBUSY;
}

// Replaces the file at `percorso`, which is no link, with what `scrivi`
// writes, in one step, giving it what impostaModo gives it from `vecchio`.
Sostituzione sostituisci(const std::string& percorso,
                         const struct stat* vecchio, const Scrittura& scrivi) {
  // In the same folder, so that the rename only changes which file the name
  // points to; named from the folder, so that the temporary file's path,
  // longer than the file's, need not fit PATH_MAX.
  const Descrittore cartella(apri(cartellaDi(percorso), O_PATH | O_DIRECTORY));
  if (cartella.numero() < 0) {
    const int errore = errno;
    return {{errore}, false};
  }
  const std::string nome = nomeDi(percorso);
  {
    const SegnaliTrattenuti trattenuti;
    const Provvisorio provvisorio = creaProvvisorio(cartella.numero());
    if (provvisorio.descrittore < 0) {
      return {{provvisorio.errore}, vieta(provvisorio.errore)};
    }
    const int descrittore = provvisorio.descrittore;
    int errore = impostaModo(descrittore, vecchio);
    if (errore == 0) {
      errore = scrivi(descrittore);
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
    if (errore == 0 && ::renameat(cartella.numero(), provvisorio.nome.c_str(),
                                  cartella.numero(), nome.c_str()) != 0) {
      errore = errno;
      vietata = vieta(errore);
    }
    if (errore != 0) {
      ::unlinkat(cartella.numero(), provvisorio.nome.c_str(), 0);
      return {{errore}, vietata};
    }
  }
  // The file has its name, whole: what fails from here on can only make
  // the name less sure to outlast a power cut.
  return {{0, sincronizzaCartella(cartella.numero())}, false};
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

// Writes what `scrivi` writes over the regular file open at `descrittore`,
// cutting it first. Returns 0 or the errno.
int riscrivi(int descrittore, const Scrittura& scrivi) {
  // Another writer of the same file in place cuts it only once this one
  // is done; a signal while waiting leaves the file as it was.
  if (const int errore = blocca(descrittore)) {
    return errore;
  }
  const SegnaliTrattenuti trattenuti;
  if (::ftruncate(descrittore, 0) != 0) {
    return errno;
  }
  int errore = scrivi(descrittore);
  if (errore == 0 && ::fsync(descrittore) != 0) {
    errore = errno;
  }
  return errore;
}

// Writes what `scrivi` writes over the file at `percorso`, which exists, as
// `>` does. Returns 0 or the errno.
int scriviSulPosto(const std::string& percorso, const Scrittura& scrivi) {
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
    errore = S_ISREG(stato.st_mode) ? riscrivi(descrittore, scrivi)
                                    : scrivi(descrittore);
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

// Returns 0 if the regular file at `percorso` can be opened for writing, as
// `>` opens it, or the errno that opening it gives: the permission bits,
// an immutable file, a running program. It is not cut.
int apribile(const std::string& percorso) {
  // Not made to wait, should it have become a FIFO meanwhile.
  const int descrittore = apri(percorso, O_WRONLY | O_NOCTTY | O_NONBLOCK);
  if (descrittore < 0) {
    return errno;
  }
  ::close(descrittore);
  return 0;
}

}  // namespace

std::string cartellaDi(const std::string& percorso) {
  const std::size_t barra = percorso.find_last_of('/');
  if (barra == std::string::npos) {
    return ".";
  }
  const std::size_t fine = percorso.find_last_not_of('/', barra);
  return fine == std::string::npos ? "/" : percorso.substr(0, fine + 1);
}

Salvataggio salvaFile(const std::string& percorso, const Scrittura& scrivi) {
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
    return sostituisci(fine.percorso, nullptr, scrivi).salvataggio;
  }
  if (S_ISDIR(stato.st_mode)) {
    return {EISDIR};
  }
  // Opened anew, as /dev/stdout, it would be written from its start, over
  // the dialogue if it is a file.
  if (eUscitaStandard(stato)) {
    return {scrivi(STDOUT_FILENO)};
  }
  if (!S_ISREG(stato.st_mode)) {
    return {scriviSulPosto(percorso, scrivi)};
  }
  // The folder may allow a new file where the old one may not be written,
  // or is a program that runs: `>` would refuse it, and so does this.
  if (const int errore = apribile(percorso)) {
    return {errore};
  }
  // A link that the system follows without a name, as /proc/self/fd/N,
  // leads to no folder for the temporary file.
  const Fine fine = fineDeiCollegamenti(percorso);
  struct stat finale {};
  if (fine.errore != 0 || ::lstat(fine.percorso.c_str(), &finale) != 0 ||
      finale.st_dev != stato.st_dev || finale.st_ino != stato.st_ino) {
    return {scriviSulPosto(percorso, scrivi)};
  }
  const Sostituzione sostituzione = sostituisci(fine.percorso, &stato, scrivi);
  if (sostituzione.vietata) {
    return {scriviSulPosto(percorso, scrivi)};
  }
  return sostituzione.salvataggio;
}

}  // namespace app
