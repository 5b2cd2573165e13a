#pragma once

#include <ios>
#include <streambuf>
#include <string>

namespace app {

// A stream buffer that hands on the characters of another one, but no more
// than it is allowed: past the limit, it ends as if the input did. It keeps
// no characters of its own, so it reads ahead no more than its source; it
// counts those it hands on, and remembers those it handed on under the
// limit.
class LetturaLimitata : public std::streambuf {
 public:
  // Hands on the characters of `sorgente`, all of them until limita().
  explicit LetturaLimitata(std::streambuf& sorgente);

  // From now on, hands on at most `quanti` more characters, and remembers
  // them.
  void limita(std::streamsize quanti);

  // From now on, hands on every character.
  void togliLimite();

  // Returns true if and only if the limit has handed on all it allows.
  [[nodiscard]] bool esaurita() const;

  // Returns how many characters it has handed on, all told.
  [[nodiscard]] std::streamsize consegnati() const { return consegnati_; }

  // Returns the last character it has handed on, or EOF if none.
  [[nodiscard]] int_type ultimo() const { return ultimo_; }

  // Returns the characters handed on since the last limita(), and forgets
  // them: moved, not copied, so that a number as long as memory allows is
  // not needed twice.
  [[nodiscard]] std::string prendiPresi();

 protected:
  int_type underflow() override;
  int_type uflow() override;

 private:
  std::streambuf& sorgente_;
  std::streamsize restanti_;
  std::streamsize consegnati_ = 0;
  int_type ultimo_ = traits_type::eof();
  std::string presi_;
};

}  // namespace app
