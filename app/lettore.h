#pragma once

#include <cstdio>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "lettura_limitata.h"

// The first value of the dialogue that could not be read.
struct LetturaFallita {
  char nome;           // as the formulas name it: x, y, a, b or c
  std::string motivo;  // why, in the words of the error line
};

// Writes the error line of `fallimento` on `errori`.
void scriviFallimento(std::ostream& errori, const LetturaFallita& fallimento);

// Reads the numbers of the dialogue from one stream and remembers the first
// one that could not be read.
class Lettore {
 public:
  // Reads from `in`, whose characters come from the C stream `sorgente`:
  // only that stream knows whether reading stopped at an error, and whether
  // a person types them at a terminal.
  Lettore(std::istream& in, std::FILE* sorgente);

  // Extracts one double into `valore` with a single >>, and names it `nome`
  // in the error line if it is not a number. At a terminal, reads nothing
  // after a value that could not be read until ricomincia().
  void leggi(double& valore, char nome);

  // Returns the characters of the number the last leggi() read, as typed.
  [[nodiscard]] const std::string& testo() const;

  // Returns the first value that could not be read, if there was one.
  [[nodiscard]] const std::optional<LetturaFallita>& fallimento() const;

  // Returns true if and only if a value could not be read, the numbers come
  // from a terminal, and the input goes on, so that the person can type
  // them again.
  [[nodiscard]] bool rimediabile() const;

  // Throws away the rest of the typed line and forgets the failure, so that
  // reading starts afresh. Only when rimediabile().
  void ricomincia();

 private:
  std::FILE* sorgente_;
  bool daTerminale_;
  // Between the numbers and `in`'s buffer, so that no number can grow
  // without end.
  LetturaLimitata limite_;
  std::istream in_;
  std::optional<LetturaFallita> fallimento_;
  bool rimediabile_ = false;
};
