#include "scrivi_tutto.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace app {

int scriviTutto(int descrittore, std::string_view testo) {
  while (!testo.empty()) {
    const ssize_t scritti = ::write(descrittore, testo.data(), testo.size());
    if (scritti < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    testo.remove_prefix(static_cast<std::size_t>(scritti));
  }
  return 0;
}

}  // namespace app
