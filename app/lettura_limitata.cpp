#include "lettura_limitata.h"

#include <limits>
#include <utility>

namespace app {

namespace {

constexpr std::streamsize kSenzaLimite =
    std::numeric_limits<std::streamsize>::max();

}  // namespace

LetturaLimitata::LetturaLimitata(std::streambuf& sorgente)
    : sorgente_(sorgente), restanti_(kSenzaLimite) {}

void LetturaLimitata::limita(std::streamsize quanti) {
  restanti_ = quanti;
  presi_.clear();
}

void LetturaLimitata::togliLimite() { restanti_ = kSenzaLimite; }

// After limita(3), true once the third character is taken, even if the source ends there too.
bool LetturaLimitata::esaurita() const { return restanti_ == 0; }

std::string LetturaLimitata::prendiPresi() { return std::exchange(presi_, {}); }

LetturaLimitata::int_type LetturaLimitata::underflow() {
  if (esaurita()) {
    return traits_type::eof();
  }
  return sorgente_.sgetc();
}

LetturaLimitata::int_type LetturaLimitata::uflow() {
  if (esaurita()) {
    return traits_type::eof();
  }
  const int_type carattere = sorgente_.sbumpc();
  if (traits_type::eq_int_type(carattere, traits_type::eof())) {
    return carattere;
  }
  // Without a limit nothing is remembered, so presi_ does not grow with the input.
  if (restanti_ != kSenzaLimite) {
    --restanti_;
    presi_ += traits_type::to_char_type(carattere);
  }
  ++consegnati_;
  ultimo_ = carattere;
  return carattere;
}

}  // namespace app
