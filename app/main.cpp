// punto: tells whether a point lies on the line a·x + b·y + c = 0 and on the
// parabola y = a·x² + b·x + c, both made of the same three coefficients.

#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>

#include "curves/parabola.h"
#include "curves/retta.h"

namespace {

// The first value of the dialogue that could not be read.
struct LetturaFallita {
  char nome;           // as the formulas name it: x, y, a, b or c
  const char* motivo;  // why, in the words of the error line
};

// Returns why the extraction that has just failed on `in`, storing `letto`,
// could not read a number. The order of the checks matters: an overflowing
// number at the very end of the input also sets eofbit.
const char* motivoDelFallimento(std::istream& in, double letto) {
  // On overflow, formatted extraction stores the largest double, signed.
  constexpr double massimo = std::numeric_limits<double>::max();
  if (letto == massimo || letto == -massimo) {
    return "numero troppo grande";
  }
  if (in.eof()) {
    return "input terminato";
  }
  // The extraction has already taken the character it stopped at from the
  // console and left it in the buffer, so this look does not wait for input.
  if (in.rdbuf()->sgetc() == ',') {
    return "non è un numero (il separatore decimale è il punto)";
  }
  return "non è un numero";
}

// Reads the numbers of the dialogue from one stream and remembers the first
// one that could not be read.
class Lettore {
 public:
  explicit Lettore(std::istream& in) : in_(in) {}

  // Extracts one double into `valore`, named `nome` in any error line.
  void leggi(double& valore, char nome) {
    // Once the stream has failed, this extraction reads nothing at all.
    in_ >> valore;
    if (in_.fail() && !fallimento_) {
      fallimento_ = LetturaFallita{nome, motivoDelFallimento(in_, valore)};
    }
  }

  // Returns the first value that could not be read, if there was one.
  [[nodiscard]] const std::optional<LetturaFallita>& fallimento() const {
    return fallimento_;
  }

 private:
  std::istream& in_;
  std::optional<LetturaFallita> fallimento_;
};

}  // namespace

int main() {
  std::optional<LetturaFallita> fallimento;
  {
    // The curves end with this block, so that their "oggetto eliminato"
    // lines close the dialogue before any error is reported.
    Retta retta;
    Parabola parabola;
    Punto punto{0.0, 0.0};
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    Lettore lettore(std::cin);

    // std::cin is tied to std::cout, so each prompt is flushed before the
    // program waits for the numbers, and what is typed stays on its line.
    std::cout << "Coordinate del punto: ";
    lettore.leggi(punto.x, 'x');
    lettore.leggi(punto.y, 'y');
    std::cout << "Tre coefficienti dell'equazione: ";
    lettore.leggi(a, 'a');
    lettore.leggi(b, 'b');
    lettore.leggi(c, 'c');

    retta.impostaCoefficienti(a, b, c);
    parabola.impostaCoefficienti(a, b, c);

    std::cout << "Retta: ";
    retta.stampaEsito(retta.contiene(punto));
    std::cout << "Parabola: ";
    parabola.stampaEsito(parabola.contiene(punto));

    fallimento = lettore.fallimento();
  }

  int stato = EXIT_SUCCESS;
  if (fallimento) {
    std::cerr << "Errore: impossibile leggere " << fallimento->nome << ": "
              << fallimento->motivo << std::endl;
    stato = EXIT_FAILURE;
  }
  // A full disk or a closed standard output would otherwise lose the whole
  // dialogue without a word.
  if (!std::cout.flush()) {
    std::cerr << "Errore: impossibile scrivere sullo standard output"
              << std::endl;
    stato = EXIT_FAILURE;
  }
  return stato;
}
