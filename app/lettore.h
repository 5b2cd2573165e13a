#pragma once

#include <cstdio>
#include <istream>
#include <optional>
#include <string>

// The first value of the dialogue that could not be read.
struct LetturaFallita {
  char nome;           // as the formulas name it: x, y, a, b or c
  std::string motivo;  // why, in the words of the error line
};

// Reads the numbers of the dialogue from one stream and remembers the first
// one that could not be read.
class Lettore {
 public:
  // Reads from `in`, whose characters come from the C stream `sorgente`:
  // only that stream knows whether reading stopped at an error.
  Lettore(std::istream& in, std::FILE* sorgente);

  // Extracts one double into `valore` with a single >>, and names it `nome`
  // in the error line if it is not a number.
  void leggi(double& valore, char nome);

  // Returns the first value that could not be read, if there was one.
  [[nodiscard]] const std::optional<LetturaFallita>& fallimento() const;

 private:
  std::istream& in_;
  std::FILE* sorgente_;
  std::optional<LetturaFallita> fallimento_;
};
