#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "spiegazione/svolgimento.h"

namespace spiegazione {

// Mathematics to put into a line: a value, a point, a formula.
struct Matematica {
  std::string testo;
};

// Returns `testo` as mathematics.
[[nodiscard]] inline Matematica mat(std::string testo) {
  return {std::move(testo)};
}

// Appends words to `riga`, joined to the words before them.
Riga& operator<<(Riga& riga, std::string_view parole);

// Appends mathematics to `riga`, joined to the mathematics before it.
Riga& operator<<(Riga& riga, const Matematica& formula);

// Appends the pieces of `altra` to `riga`.
Riga& operator<<(Riga& riga, const Riga& altra);

// The lines of a part, or of a step of one, as they are made.
class Righe {
 public:
  // Returns a new sentence at the end, to append to.
  Riga& frase();

  // Returns a new displayed formula at the end, to append to.
  Riga& formula();

  // Appends `altre`, in their order.
  void aggiungi(std::vector<Riga> altre);

  // Returns how many lines have been made.
  [[nodiscard]] std::size_t quante() const { return righe_.size(); }

  // Marks the lines made from the one numbered `dalla` on as beyond what
  // their part asks.
  void oltreIlQuesito(std::size_t dalla);

  // Returns the lines made, and leaves none.
  [[nodiscard]] std::vector<Riga> prendi() { return std::move(righe_); }

 private:
  std::vector<Riga> righe_;
};

}  // namespace spiegazione
