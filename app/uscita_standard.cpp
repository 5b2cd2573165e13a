#include "uscita_standard.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <iostream>

namespace app {

UscitaStandard::UscitaStandard() : precedente_(std::cout.rdbuf(this)) {}

UscitaStandard::~UscitaStandard() { std::cout.rdbuf(precedente_); }

// No put area is set, so a character put singly comes here at once, and the buffering is left to
// stdout.
UscitaStandard::int_type UscitaStandard::overflow(int_type carattere) {
  // With eof there is no character to write, and not_eof gives a value that means success.
  if (traits_type::eq_int_type(carattere, traits_type::eof())) {
    return traits_type::not_eof(carattere);
  }
  if (std::putc(carattere, stdout) == EOF) {
    ricordaErrore();
    return traits_type::eof();
  }
  return carattere;
}

std::streamsize UscitaStandard::xsputn(const char_type* testo,
                                       std::streamsize quanti) {
  const std::size_t scritti =
      std::fwrite(testo, 1, static_cast<std::size_t>(quanti), stdout);
  if (scritti < static_cast<std::size_t>(quanti)) {
    ricordaErrore();
  }
  return static_cast<std::streamsize>(scritti);
}

int UscitaStandard::sync() {
  if (std::fflush(stdout) != 0) {
    ricordaErrore();
    return -1;
  }
  return 0;
}

void UscitaStandard::ricordaErrore() {
  if (errore_ == 0) {
    errore_ = errno;
  }
}

}  // namespace app
