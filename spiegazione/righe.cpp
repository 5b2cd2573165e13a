#include "spiegazione/righe.h"

#include <cassert>
#include <cstddef>

namespace spiegazione {

namespace {

// The pieces that most lines have at most, made room for at once: a
// sentence alternates words and mathematics a few times.
constexpr std::size_t kPezzi = 8;

// Appends `testo` of `genere` to `riga`, joined to the piece before it when
// that is of the same kind.
void appendi(Riga& riga, Genere genere, std::string_view testo) {
  if (testo.empty()) {
    return;
  }
  if (!riga.pezzi.empty() && riga.pezzi.back().genere == genere) {
    riga.pezzi.back().testo += testo;
    return;
  }
  riga.pezzi.push_back({genere, std::string(testo)});
}

}  // namespace

Riga& operator<<(Riga& riga, std::string_view parole) {
  appendi(riga, Genere::kParole, parole);
  return riga;
}

Riga& operator<<(Riga& riga, const Matematica& formula) {
  appendi(riga, Genere::kMatematica, formula.testo);
  return riga;
}

Riga& operator<<(Riga& riga, const Riga& altra) {
  for (const Pezzo& pezzo : altra.pezzi) {
    appendi(riga, pezzo.genere, pezzo.testo);
  }
  return riga;
}

Riga& Righe::frase() {
  righe_.push_back({Tipo::kFrase, {}});
  righe_.back().pezzi.reserve(kPezzi);
  return righe_.back();
}

void Righe::oltreIlQuesito(std::size_t dalla) {
  assert(dalla <= righe_.size());
  for (std::size_t i = dalla; i < righe_.size(); ++i) {
    righe_[i].oltreIlQuesito = true;
  }
}

Riga& Righe::formula() {
  righe_.push_back({Tipo::kFormula, {}});
  righe_.back().pezzi.reserve(kPezzi);
  return righe_.back();
}

void Righe::aggiungi(std::vector<Riga> altre) {
  for (Riga& riga : altre) {
    righe_.push_back(std::move(riga));
  }
}

}  // namespace spiegazione
