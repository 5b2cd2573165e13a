#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "ingresso.h"
#include "lettura_limitata.h"

namespace app {

// The first value of the dialogue that could not be read.
struct LetturaFallita {
  char nome;           // as the formulas name it: x, y, a, b or c
  std::string motivo;  // why, in the words of the error line
};

// Writes the error line of `fallimento` on `errori`, broken into lines
// that a terminal shows whole.
void scriviFallimento(std::ostream& errori, const LetturaFallita& fallimento);

// Returns what the error line of `fallimento` says, after its "Errore: ":
// "impossibile leggere b: non è un numero".
[[nodiscard]] std::string testoDelFallimento(const LetturaFallita& fallimento);

// Reads the numbers of the dialogue from one stream and remembers the first
// one that could not be read.
class Lettore {
 public:
  // Reads from `in`, whose characters come from `ingresso`: only it knows
  // whether reading stopped at an error, and whether a person types them at
  // a terminal.
  Lettore(std::istream& in, Ingresso& ingresso);

  // Extracts one double into `valore` with a single >>, and names it `nome`
  // in the error line if it is not a number. At a terminal, reads nothing
  // after a value that could not be read until ricomincia().
  void leggi(double& valore, char nome);

  // Returns the characters of the number the last leggi() read, as typed,
  // once: they are moved out, never copied.
  [[nodiscard]] std::string prendiTesto();

  // Returns the first value that could not be read, if there was one.
  [[nodiscard]] const std::optional<LetturaFallita>& fallimento() const;

  // Returns true if and only if the numbers come from a terminal, where a
  // person types them.
  [[nodiscard]] bool daTerminale() const { return daTerminale_; }

  // Returns true if and only if a value could not be read, the numbers come
  // from a terminal, and the input goes on, so that the person can type
  // them again.
  [[nodiscard]] bool rimediabile() const;

  // Throws away the rest of the typed line and forgets the failure, so that
  // reading starts afresh. Only when rimediabile().
  void ricomincia();

  // Forgets the failure and the end of the input, if any, so that reading
  // goes on afresh from where it stopped, as that of the next exercise of a
  // file does.
  void riprendi();

  // To be called right after a question is written: what has been typed
  // before it, read or not, stands before it on the screen.
  void domandaScritta();

  // Returns true if and only if, at a terminal, the line of the last
  // question is still open on the screen: nothing has been read since the
  // question but what was typed before it, or what has been read since does
  // not end with Enter.
  [[nodiscard]] bool rigaAperta() const;

  // Once the dialogue is over, with every value read or with one that ends
  // it, throws away, at a terminal, the rest of the line the last one was
  // typed on, as far as it has been typed, so that no program after this
  // one reads it; later lines are left as they are.
  void concludi();

 private:
  // Throws away the rest of the typed line, from where the last value
  // stopped, without ever waiting for more.
  void scartaRiga();

  Ingresso& ingresso_;
  bool daTerminale_;
  // Between the numbers and `in`'s buffer, so that no number can grow
  // without end.
  LetturaLimitata limite_;
  std::istream in_;
  std::optional<LetturaFallita> fallimento_;
  bool rimediabile_ = false;
  // True when the last value stopped at a character, which waits, unread,
  // in `ingresso_`.
  bool fermata_ = false;
  // How many characters limite_ had handed on, plus those typed and not
  // yet read, when the last question was written.
  std::streamsize primaDellaDomanda_ = 0;
};

}  // namespace app
