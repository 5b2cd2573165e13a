#include "testo/a_capo.h"

#include <algorithm>
#include <array>
#include <vector>

#include "testo/caratteri.h"

namespace testo {

namespace {

// Returns true if and only if a space between `prima` and `dopo` stands
// between two words: not beside a sign of relation, so that a name keeps
// its value ("x₁ ≈ −1.6") and a comparison its two sides.
bool fraDueParole(std::string_view prima, std::string_view dopo) {
  constexpr std::array<std::string_view, 7> kRelazioni = {"=", "≈", "<", ">",
                                                          "≤", "≥", "≠"};
  return std::none_of(
      kRelazioni.begin(), kRelazioni.end(), [&](std::string_view relazione) {
        const bool chiudePrima =
            prima.size() >= relazione.size() &&
            prima.substr(prima.size() - relazione.size()) == relazione;
        return chiudePrima || dopo.substr(0, relazione.size()) == relazione;
      });
}

// Returns the pieces of `riga` between the spaces where it may break:
// those between two words and outside parentheses, so that a point's
// coordinates stay together.
std::vector<std::string_view> pezzi(std::string_view riga) {
  std::vector<std::string_view> risultato;
  std::size_t inizio = 0;
  int parentesi = 0;
  for (std::size_t posizione = 0; posizione < riga.size(); ++posizione) {
    const char byte = riga[posizione];
    if (byte == '(') {
      ++parentesi;
    } else if (byte == ')') {
      --parentesi;
    } else if (byte == ' ' && parentesi == 0 &&
               fraDueParole(riga.substr(0, posizione),
                            riga.substr(posizione + 1))) {
      risultato.push_back(riga.substr(inizio, posizione - inizio));
      inizio = posizione + 1;
    }
  }
  risultato.push_back(riga.substr(inizio));
  return risultato;
}

// Appends `riga`, one line without its newline, to `risultato`: as many
// pieces on each line as fit in `colonne`, and a piece wider than that on
// a line of its own.
void aggiungiRiga(std::string_view riga, std::size_t colonne,
                  std::string& risultato) {
  if (!riga.empty() && riga.front() == ' ') {
    risultato += riga;
    return;
  }
  std::size_t occupate = 0;
  bool primo = true;
  for (const std::string_view pezzo : pezzi(riga)) {
    const std::size_t larghezza = caratteri(pezzo);
    if (primo) {
      primo = false;
    } else if (occupate + 1 + larghezza <= colonne) {
      risultato += ' ';
      ++occupate;
    } else {
      risultato += '\n';
      occupate = 0;
    }
    risultato += pezzo;
    occupate += larghezza;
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

}  // namespace testo
