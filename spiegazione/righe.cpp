#include "spiegazione/righe.h"

namespace spiegazione {

namespace {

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
  return righe_.back();
}

Riga& Righe::formula() {
  righe_.push_back({Tipo::kFormula, {}});
  return righe_.back();
}

void Righe::aggiungi(std::vector<Riga> altre) {
  for (Riga& riga : altre) {
    righe_.push_back(std::move(riga));
  }
}

}  // namespace spiegazione
