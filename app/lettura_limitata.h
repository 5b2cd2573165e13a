#pragma once

#include <ios>
#include <streambuf>
#include <string>

// A stream buffer that hands on the characters of another one, but no more
// than it is allowed: past the limit, it ends as if the input did. It keeps
// no characters of its own, so it reads ahead no more than its source; it
// only remembers those it handed on under the limit.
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

  // Returns the characters handed on since the last limita().
  [[nodiscard]] const std::string& presi() const;

 protected:
  int_type underflow() override;
  int_type uflow() override;

 private:
  std::streambuf& sorgente_;
  std::streamsize restanti_;
  std::string presi_;
};
