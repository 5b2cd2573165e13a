#include "ingresso.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace app {

namespace {

// The most read at once: as much as the longest line a terminal hands on,
// 4096 bytes with its line end, so that a line cut short by Ctrl-D is one
// read shorter than this; and no more, since every run clears it first.
constexpr std::size_t kBlocco = std::size_t{1} << 12;

// The UTF-8 byte order mark, U+FEFF.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Returns true if and only if `descrittore` is a terminal in canonical
// mode.
bool terminaleARighe(int descrittore) {
  termios modo{};
  return ::tcgetattr(descrittore, &modo) == 0 && (modo.c_lflag & ICANON) != 0;
}

}  // namespace

Ingresso::Ingresso(int descrittore)
    : descrittore_(descrittore),
      daTerminale_(::isatty(descrittore) != 0),
      perRighe_(daTerminale_ && terminaleARighe(descrittore)),
      // One more, for the blank after what Ctrl-D hands on.
      blocco_(kBlocco + 1) {}

Ingresso::~Ingresso() {
  // A pipe or a terminal cannot seek, and keeps what it has handed on.
  if (gptr() < egptr()) {
    ::lseek(descrittore_, gptr() - egptr(), SEEK_CUR);
  }
}

bool Ingresso::inAttesa() const {
  if (gptr() < egptr()) {
    return true;
  }
  pollfd attesa{descrittore_, POLLIN, 0};
  return !finito_ && errore_ == 0 && ::poll(&attesa, 1, 0) == 1 &&
         (attesa.revents & POLLIN) != 0;
}

std::streamsize Ingresso::inSospeso() const {
  // In canonical mode, the lines typed whole and not yet read. ioctl() is
  // C's, with a variable argument.
  int inCoda = 0;
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  if (::ioctl(descrittore_, FIONREAD, &inCoda) != 0) {
    inCoda = 0;
  }
  return (egptr() - gptr()) + inCoda;
}

Ingresso::int_type Ingresso::underflow() {
  while (gptr() == egptr()) {
    if (errore_ != 0 || finito_ || !leggiBlocco()) {
      return traits_type::eof();
    }
  }
  return traits_type::to_int_type(*gptr());
}

bool Ingresso::leggiBlocco() {
  // Out of canonical mode a terminal hands on all that is typed, the lines
  // typed ahead too, which are for the program that follows: they are left
  // there, read a character at a time.
  const std::size_t quanti = daTerminale_ && !perRighe_ ? 1 : kBlocco;
  ssize_t letti = 0;
  do {
    letti = ::read(descrittore_, blocco_.data(), quanti);
  } while (letti < 0 && errno == EINTR);
  if (letti < 0) {
    if (fallito_) {
      finito_ = true;
      if (letto_) {
        interruzione_ = errno;
      }
    } else {
      fallito_ = true;
      errore_ = errno;
    }
    return false;
  }
  fallito_ = false;
  if (letti == 0) {
    finito_ = true;
    return false;
  }
  letto_ = true;
  auto fine = static_cast<std::size_t>(letti);
  if (perRighe_ && fine < kBlocco && blocco_[fine - 1] != '\n') {
    blocco_[fine++] = ' ';
  }
  std::size_t inizio = 0;
  if (primo_) {
    primo_ = false;
    if (std::string_view(blocco_.data(), fine).substr(0, kBom.size()) == kBom) {
      inizio = kBom.size();
    }
  }
  char* const primo = blocco_.data();
  setg(primo, std::next(primo, static_cast<std::ptrdiff_t>(inizio)),
       std::next(primo, static_cast<std::ptrdiff_t>(fine)));
  return true;
}

}  // namespace app
