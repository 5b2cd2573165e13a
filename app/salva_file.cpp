#include "salva_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {

// The mode of a newly created file before the umask takes its part.
constexpr mode_t kModoNuovo = 0666;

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

}  // namespace

int salvaFile(const std::string& percorso, std::string_view contenuto) {
  // In the same folder, so that rename only changes which file the name
  // points to.
  const std::filesystem::path cartella =
      std::filesystem::path(percorso).parent_path();
  std::string provvisorio =
      (cartella.empty() ? std::string(".") : cartella.string()) +
      "/.punto-XXXXXX";
  const int descrittore = ::mkstemp(provvisorio.data());
  if (descrittore < 0) {
    return errno;
  }
  // mkstemp makes the file 0600. The umask can only be read by setting it.
  const mode_t maschera = ::umask(0);
  ::umask(maschera);
  int errore = 0;
  if (::fchmod(descrittore, kModoNuovo & ~maschera) != 0) {
    errore = errno;
  }
  if (errore == 0) {
    errore = scriviTutto(descrittore, contenuto);
  }
  // On the disk before it takes the name, or a crash could leave the name
  // on an empty file.
  if (errore == 0 && ::fsync(descrittore) != 0) {
    errore = errno;
  }
  if (::close(descrittore) != 0 && errore == 0) {
    errore = errno;
  }
  if (errore == 0 && std::rename(provvisorio.c_str(), percorso.c_str()) != 0) {
    errore = errno;
  }
  if (errore != 0) {
    ::unlink(provvisorio.c_str());
  }
  return errore;
}
