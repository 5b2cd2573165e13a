#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

namespace app {

// A stream buffer that hands on the characters of another one a line at a
// time: the current line, as far as its line end, and then nothing, as if
// the input ended there, until prossima(). A '#' starts a comment, which it
// hands on as the line end: what follows it, up to the end of its line, is
// skipped. It keeps no characters of its own beyond those asked for with
// registra(), and the first bytes of the comment that opens the input, so
// that a line of any length takes no memory.
class Righe : public std::streambuf {
 public:
  // Hands on the lines of `sorgente`, from the first, once prossima() has
  // started it.
  explicit Righe(std::streambuf& sorgente);

  // Skips what is left of the current line, without keeping it, and starts
  // the next one.
  void prossima();

  // Returns the number of the current line, counted from 1.
  [[nodiscard]] std::size_t numero() const { return numero_; }

  // Returns true if and only if the current line has handed on its line
  // end, or its comment: false while it goes on, and when the input ended
  // within it.
  [[nodiscard]] bool finita() const { return finita_; }

  // From now on keeps the characters it hands on, forgetting any kept so
  // far.
  void registra();

  // Returns the characters kept since registra(), and keeps no more.
  [[nodiscard]] std::string registrati();

  // Returns what follows the '#' of the comment that opens the input, where
  // nothing but blanks comes before it, up to its line end and as far as
  // kCommentoIniziale bytes; "" until that comment has been handed on, or
  // if another character opens the input.
  [[nodiscard]] const std::string& commentoIniziale() const {
    return commentoIniziale_;
  }

  // How many bytes of the opening comment are kept: a title's worth.
  static constexpr std::size_t kCommentoIniziale = 256;

 protected:
  int_type underflow() override;
  int_type uflow() override;

 private:
  std::streambuf& sorgente_;
  std::size_t numero_ = 0;
  // Before the first line there is none to hand on.
  bool finita_ = true;
  bool registrando_ = false;
  std::string registrati_;
  // True until a character other than a blank has been handed on.
  bool inApertura_ = true;
  std::string commentoIniziale_;
};

}  // namespace app
