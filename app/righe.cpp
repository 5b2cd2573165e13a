#include "righe.h"

#include <utility>

namespace app {

namespace {

constexpr char kCommento = '#';
constexpr char kACapo = '\n';

// Returns true if and only if `carattere` is a blank, within a line or
// ending it, as the "C" locale has them.
bool bianco(char carattere) {
  return carattere == ' ' || carattere == '\t' || carattere == '\r' ||
         carattere == '\v' || carattere == '\f' || carattere == kACapo;
}

}  // namespace

Righe::Righe(std::streambuf& sorgente) : sorgente_(sorgente) {}

void Righe::prossima() {
  // Draining through uflow() skips a comment too; if the line has already ended, this stops at
  // once and leaves the next line unread.
  while (!traits_type::eq_int_type(uflow(), traits_type::eof())) {
  }
  registrando_ = false;
  registrati_.clear();
  finita_ = false;
  ++numero_;
}

void Righe::registra() {
  registrando_ = true;
  registrati_.clear();
}

std::string Righe::registrati() {
  registrando_ = false;
  return std::exchange(registrati_, std::string());
}

Righe::int_type Righe::underflow() {
  if (finita_) {
    return traits_type::eof();
  }
  const int_type carattere = sorgente_.sgetc();
  if (traits_type::eq_int_type(carattere,
                               traits_type::to_int_type(kCommento))) {
    return traits_type::to_int_type(kACapo);
  }
  return carattere;
}

Righe::int_type Righe::uflow() {
  if (finita_) {
    return traits_type::eof();
  }
  const int_type carattere = sorgente_.sbumpc();
  if (traits_type::eq_int_type(carattere, traits_type::eof())) {
    return carattere;
  }
  const char letto = traits_type::to_char_type(carattere);
  if (letto == kCommento) {
    const bool apre = std::exchange(inApertura_, false);
    // Up to its line end, which the comment takes with it.
    for (int_type dopo = sorgente_.sbumpc();
         !traits_type::eq_int_type(dopo, traits_type::eof()) &&
         traits_type::to_char_type(dopo) != kACapo;
         dopo = sorgente_.sbumpc()) {
      if (apre && commentoIniziale_.size() < kCommentoIniziale) {
        commentoIniziale_.push_back(traits_type::to_char_type(dopo));
      }
    }
    finita_ = true;
    return traits_type::to_int_type(kACapo);
  }
  if (!bianco(letto)) {
    inApertura_ = false;
  }
  if (letto == kACapo) {
    finita_ = true;
  } else if (registrando_) {
    registrati_.push_back(letto);
  }
  return carattere;
}

}  // namespace app
