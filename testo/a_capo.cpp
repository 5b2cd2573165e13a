#include "testo/a_capo.h"

#include <array>
#include <optional>

namespace {

// Returns true if and only if `byte` begins a character of UTF-8 text.
bool iniziaUnCarattere(char byte) {
  // A byte 10xxxxxx continues a character.
  constexpr unsigned kMaschera = 0xC0;
  constexpr unsigned kSeguito = 0x80;
  return (static_cast<unsigned char>(byte) & kMaschera) != kSeguito;
}

// Returns true if and only if `riga` may break at its space `i`: outside
// parentheses, and not beside a sign of relation, which keeps a name with
// its value ("x₁ ≈ −1.6") and the two sides of a comparison together.
bool siPuoTagliare(std::string_view riga, std::size_t i, int parentesi) {
  if (parentesi != 0) {
    return false;
  }
  constexpr std::array<std::string_view, 7> kRelazioni = {"=", "≈", "<", ">",
                                                          "≤", "≥", "≠"};
  const std::string_view prima = riga.substr(0, i);
  const std::string_view dopo = riga.substr(i + 1);
  for (const std::string_view relazione : kRelazioni) {
    if (prima.size() >= relazione.size() &&
        prima.substr(prima.size() - relazione.size()) == relazione) {
      return false;
    }
    if (dopo.substr(0, relazione.size()) == relazione) {
      return false;
    }
  }
  return true;
}

// Appends `riga`, one line without its newline, to `risultato`, broken
// where it is wider than `colonne`.
void aggiungiRiga(std::string_view riga, std::size_t colonne,
                  std::string& risultato) {
  if (!riga.empty() && riga.front() == ' ') {
    risultato += riga;
    return;
  }
  std::size_t inizio = 0;  // where the current piece starts
  while (inizio < riga.size()) {
    std::size_t larghezza = 0;
    int parentesi = 0;
    std::optional<std::size_t> taglio;  // the last space that fits
    std::size_t i = inizio;
    for (; i < riga.size(); ++i) {
      const char byte = riga[i];
      if (byte == ' ' && siPuoTagliare(riga, i, parentesi)) {
        if (larghezza > colonne && taglio) {
          break;
        }
        taglio = i;
        if (larghezza > colonne) {
          // A word wider than the line: break right after it.
          break;
        }
      }
      if (byte == '(') {
        ++parentesi;
      } else if (byte == ')') {
        --parentesi;
      }
      if (iniziaUnCarattere(byte)) {
        ++larghezza;
      }
    }
    if (i == riga.size() && larghezza <= colonne) {
      risultato += riga.substr(inizio);
      return;
    }
    if (!taglio) {
      risultato += riga.substr(inizio);
      return;
    }
    risultato += riga.substr(inizio, *taglio - inizio);
    risultato += '\n';
    inizio = *taglio + 1;
  }
}

}  // namespace

std::string vaiACapo(std::string_view testo, std::size_t colonne) {
  std::string risultato;
  risultato.reserve(testo.size());
  while (!testo.empty()) {
    const std::size_t fine = testo.find('\n');
    aggiungiRiga(testo.substr(0, fine), colonne, risultato);
    if (fine == std::string_view::npos) {
      break;
    }
    risultato += '\n';
    testo.remove_prefix(fine + 1);
  }
  return risultato;
}
