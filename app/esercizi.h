#pragma once

#include <cstddef>
#include <istream>
#include <locale>
#include <optional>
#include <string>

#include "curves/verifica.h"
#include "esercizio/esercizio.h"
#include "ingresso.h"
#include "lettore.h"
#include "righe.h"

namespace app {

// How many numbers an exercise has: x, y, a, b and c.
inline constexpr std::size_t kNumeriDellEsercizio = 5;

// One line of a file of exercises, five numbers x y a b c.
struct RigaDiEsercizio {
  // The number of the line.
  std::size_t numero = 0;
  // The numbers as read and as typed, and then the verdicts.
  esercizio::Esercizio esercizio;
  // Why the line could not be read, as its error line says it after
  // "riga N: "; then the numbers are not all the ones typed.
  std::optional<std::string> errore;
};

// Reads the exercises of a file, one a line: five numbers read as the
// dialogue reads them, then nothing but blanks or a comment. A '#' starts
// a comment that runs to the end of its line, and blank lines are skipped.
// It keeps one exercise at a time, so any input takes bounded memory.
class LettoreDiEsercizi {
 public:
  // Reads from `ingresso`.
  explicit LettoreDiEsercizi(Ingresso& ingresso);

  // Returns the next exercise, or nothing once the input has ended. A line
  // that cannot be read, for a read error too, is an exercise with its
  // error; after a read error, reading goes on with the next line, as far
  // as the input can still be read.
  [[nodiscard]] std::optional<RigaDiEsercizio> prossimo();

  // Returns the text of the comment that opens the input, with no blanks
  // around it, once it has been read: "" if there is none. It is the first
  // Righe::kCommentoIniziale bytes of the comment, at most, which may cut
  // its last character short.
  [[nodiscard]] std::string commentoIniziale() const;

 private:
  // Takes the blanks of the current line; returns true if and only if
  // nothing is left of it.
  bool saltaGliSpazi();

  // Reads the five numbers of the current line into `riga`, or tells why
  // they cannot be read.
  void leggiINumeri(RigaDiEsercizio& riga);

  // Returns why the value `nome` is missing, where the current line has
  // nothing left.
  std::string motivoDellaMancanza(double& valore, char nome);

  Ingresso& ingresso_;
  Righe righe_;
  std::istream riga_;
  Lettore lettore_;
  const std::ctype<char>& caratteri_;
  bool finiti_ = false;
};

}  // namespace app
