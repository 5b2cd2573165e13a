#include "testo/a_capo.h"

#include <algorithm>
#include <array>
#include <vector>

#include "testo/caratteri.h"
#include "testo/meno.h"

namespace testo {

namespace {

// The signs of relation, and those of operation between two terms.
constexpr std::array<std::string_view, 7> kRelazioni = {"=", "≈", "<", ">",
                                                        "≤", "≥", "≠"};
constexpr std::array<std::string_view, 3> kOperazioni = {"+", kMeno, "±"};

// Quotation marks hold what they quote together, as parentheses do.
constexpr std::string_view kApertura = "«";
constexpr std::string_view kChiusura = "»";

// Returns true if and only if `testo` starts with one of `segni` and a
// space.
template <std::size_t N>
bool primoSegno(std::string_view testo,
                const std::array<std::string_view, N>& segni) {
  return std::any_of(segni.begin(), segni.end(), [&](std::string_view segno) {
    return testo.size() > segno.size() &&
           testo.compare(0, segno.size(), segno) == 0 &&
           testo[segno.size()] == ' ';
  });
}

// Returns true if and only if `testo` ends with one of `segni`.
template <std::size_t N>
bool ultimoSegno(std::string_view testo,
                 const std::array<std::string_view, N>& segni) {
  return std::any_of(segni.begin(), segni.end(), [&](std::string_view segno) {
    return testo.size() >= segno.size() &&
           testo.compare(testo.size() - segno.size(), segno.size(), segno) == 0;
  });
}

// A table of the values of a byte, each marked or not.
constexpr std::size_t kValoriDiUnByte = 256;
using Bytes = std::array<bool, kValoriDiUnByte>;

// Returns the table of the first bytes of the signs of relation and of
// operation, or of their last bytes if `ultimi`.
constexpr Bytes estremiDeiSegni(bool ultimi) {
  Bytes estremi{};
  const auto segna = [&](std::string_view segno) {
    estremi.at(static_cast<unsigned char>(ultimi ? segno.back()
                                                 : segno.front())) = true;
  };
  for (const std::string_view segno : kRelazioni) {
    segna(segno);
  }
  for (const std::string_view segno : kOperazioni) {
    segna(segno);
  }
  return estremi;
}
constexpr Bytes kPrimiDeiSegni = estremiDeiSegni(false);
constexpr Bytes kUltimiDeiSegni = estremiDeiSegni(true);

// Returns whether `byte` is marked in `bytes`.
bool tra(const Bytes& bytes, char byte) {
  return bytes.at(static_cast<unsigned char>(byte));
}

// Returns true if and only if `segno` starts at `posizione` of `testo`.
bool inizia(std::string_view testo, std::size_t posizione,
            std::string_view segno) {
  return testo.compare(posizione, segno.size(), segno) == 0;
}

// What a space may be, for breaking a line there.
enum class Spazio {
  kUnito,    // inside parentheses, |…| or «…», or after a sign: never
             // breaks
  kFormula,  // before a sign outside parentheses: breaks a formula
  kParole,   // between two words: breaks prose
};

// Returns what the space at `posizione` of `riga` is, `dentro` whether it
// is inside parentheses, |…| or «…».
Spazio spazio(std::string_view riga, std::size_t posizione, bool dentro) {
  const std::string_view prima = riga.substr(0, posizione);
  const std::string_view dopo = riga.substr(posizione + 1);
  // A byte first, that tells most spaces from those beside a sign.
  if (dentro || prima.empty() || prima.back() == ' ' ||
      (tra(kUltimiDeiSegni, prima.back()) &&
       (ultimoSegno(prima, kRelazioni) || ultimoSegno(prima, kOperazioni)))) {
    return Spazio::kUnito;
  }
  if (!dopo.empty() && tra(kPrimiDeiSegni, dopo.front()) &&
      (primoSegno(dopo, kRelazioni) || primoSegno(dopo, kOperazioni))) {
    return Spazio::kFormula;
  }
  return Spazio::kParole;
}

// Whether a byte may tell what a space is: a space itself, |, a
// parenthesis, or the first byte of « and ».
constexpr Bytes kNotevoli = [] {
  Bytes notevoli{};
  for (const char byte : {' ', '|', '(', ')', kApertura.front()}) {
    notevoli.at(static_cast<unsigned char>(byte)) = true;
  }
  return notevoli;
}();

// A stretch of a line that is never broken, and its width.
struct Blocco {
  std::string_view testo;
  std::size_t larghezza = 0;
};

// Returns `riga` split into blocks at the spaces of `rottura` and of any
// stronger kind: each block a stretch of the line, spaces of weaker kinds
// in it.
std::vector<Blocco> blocchi(std::string_view riga, Spazio rottura) {
  std::vector<Blocco> risultato;
  // A block at most after each space.
  risultato.reserve(
      static_cast<std::size_t>(std::count(riga.begin(), riga.end(), ' ')) + 1);
  const auto aggiungi = [&](std::string_view testo) {
    risultato.push_back({testo, caratteri(testo)});
  };
  std::size_t inizio = 0;
  int parentesi = 0;
  bool modulo = false;
  for (std::size_t posizione = 0; posizione < riga.size(); ++posizione) {
    const char byte = riga[posizione];
    if (!tra(kNotevoli, byte)) {
      continue;
    }
    if (byte == '|') {
      modulo = !modulo;
    } else if (byte == '(' || inizia(riga, posizione, kApertura)) {
      ++parentesi;
    } else if (byte == ')' || inizia(riga, posizione, kChiusura)) {
      --parentesi;
    } else if (byte == ' ' &&
               spazio(riga, posizione, parentesi > 0 || modulo) >= rottura) {
      aggiungi(riga.substr(inizio, posizione - inizio));
      inizio = posizione + 1;
    }
  }
  aggiungi(riga.substr(inizio));
  return risultato;
}

// Appends `pezzo` to `risultato`, whose last line has `occupate`
// characters, broken before the signs of a formula where it is wider than
// `colonne`, each next line indented by `rientro`; returns the characters
// of the last line then.
std::size_t aggiungiFormula(std::string_view pezzo, std::size_t occupate,
                            std::size_t colonne, const std::string& rientro,
                            std::string& risultato) {
  const std::vector<Blocco> parti = blocchi(pezzo, Spazio::kFormula);
  bool primo = true;
  for (const Blocco& parte : parti) {
    if (primo) {
      primo = false;
    } else if (occupate + 1 + parte.larghezza <= colonne) {
      risultato += ' ';
      ++occupate;
    } else {
      risultato += '\n';
      risultato += rientro;
      // The indent is of spaces, one character each.
      occupate = rientro.size();
    }
    risultato += parte.testo;
    occupate += parte.larghezza;
  }
  return occupate;
}

// Appends `riga`, one line without its newline, to `risultato`: as many
// words on each line as fit in `colonne`, and a formula set apart broken
// only where it is wider.
void aggiungiRiga(std::string_view riga, std::size_t colonne,
                  std::string& risultato) {
  // A line that fits is broken nowhere: its pieces would join back into it.
  // It has no more characters than bytes.
  if (riga.size() <= colonne || caratteri(riga) <= colonne) {
    risultato += riga;
    return;
  }
  const std::size_t spazi = std::min(riga.find_first_not_of(' '), riga.size());
  if (spazi > 0) {
    const std::string rientro(spazi, ' ');
    risultato += rientro;
    static_cast<void>(aggiungiFormula(riga.substr(spazi), spazi, colonne,
                                      rientro + "  ", risultato));
    return;
  }
  std::size_t occupate = 0;
  bool primo = true;
  for (const Blocco& parola : blocchi(riga, Spazio::kParole)) {
    if (primo) {
      primo = false;
    } else if (occupate + 1 + parola.larghezza <= colonne) {
      risultato += ' ';
      ++occupate;
    } else {
      risultato += '\n';
      occupate = 0;
    }
    if (occupate + parola.larghezza <= colonne) {
      risultato += parola.testo;
      occupate += parola.larghezza;
      continue;
    }
    // A formula wider than the line: broken before its signs.
    occupate = aggiungiFormula(parola.testo, occupate, colonne, "", risultato);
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
