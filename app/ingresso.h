#pragma once

#include <cstddef>
#include <ios>
#include <streambuf>
#include <vector>

namespace app {

// The program's standard input, as the dialogue and the table read it: a
// stream buffer that reads the descriptor it is given a block at a time.
// - A UTF-8 byte order mark at the start of the input, as some editors
//   write at the start of a file, is skipped.
// - At a terminal in canonical mode, each read returns one line as the
//   person typed it, so that nothing is taken from the terminal past the
//   line being read, and the lines typed ahead stay for the program that
//   follows. A read that returns without a line end is what Ctrl-D handed
//   on in the middle of a line: a blank follows it, so that the number
//   being typed ends there. Out of canonical mode, it reads a character at
//   a time, and so takes nothing past the line being read either.
// - After a read that failed, it hands on nothing until dimenticaErrore(),
//   so that the error is told before anything read after it. A read that
//   fails again, with nothing read since, ends the input: what cannot be
//   read twice in a row will not be read.
// - Once the input has ended, it reads no more, as a C stream does.
// - At its end, what it has read and not handed on goes back to a file
//   that can seek, as with a C stream, so that a program that reads the
//   same file after this one starts where this one stopped.
class Ingresso : public std::streambuf {
 public:
  // Reads the open file `descrittore`.
  explicit Ingresso(int descrittore);
  ~Ingresso() override;

  Ingresso(const Ingresso&) = delete;
  Ingresso& operator=(const Ingresso&) = delete;
  Ingresso(Ingresso&&) = delete;
  Ingresso& operator=(Ingresso&&) = delete;

  // Returns true if and only if the input is a terminal, where a person
  // types it.
  [[nodiscard]] bool daTerminale() const { return daTerminale_; }

  // Returns the errno of the read that failed, until dimenticaErrore(), or
  // 0.
  [[nodiscard]] int errore() const { return errore_; }

  // Forgets the read that failed, once it has been told, so that reading
  // goes on.
  void dimenticaErrore() { errore_ = 0; }

  // Returns the errno of the read that ended the input, failing again right
  // after a failed one, once the input had handed something on; or 0 when
  // it has not ended so. An input that never hands anything on, as a
  // folder, is told by its first failure alone.
  [[nodiscard]] int interruzione() const { return interruzione_; }

  // Returns true if and only if characters can be handed on without
  // waiting for any: read already, or waiting at the descriptor.
  [[nodiscard]] bool inAttesa() const;

  // Returns how many characters are read and not yet handed on, and how
  // many wait at the descriptor, as far as the terminal tells: in canonical
  // mode, those of the lines typed whole.
  [[nodiscard]] std::streamsize inSospeso() const;

 protected:
  int_type underflow() override;

 private:
  // Reads the next block into blocco_. Returns false at the end of the
  // input or at a read error.
  bool leggiBlocco();

  int descrittore_;
  bool daTerminale_;
  // At a terminal in canonical mode, where a read returns a line at most.
  bool perRighe_;
  std::vector<char> blocco_;
  bool primo_ = true;
  bool finito_ = false;
  // True when the last read failed.
  bool fallito_ = false;
  int errore_ = 0;
  int interruzione_ = 0;
  // True once a read has handed something on.
  bool letto_ = false;
};

}  // namespace app
