#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "formato.h"

namespace app {

// What the command line asks for.
struct Opzioni {
  bool aiuto = false;
  bool versione = false;
  // Whether to write the working after the dialogue.
  bool spiega = false;
  // Where to draw the picture of the dialogue, if anywhere; with --tabella,
  // the name that the picture of each exercise is numbered after.
  std::optional<std::string> svg;
  // How to lay out the table of the exercises read, when they are to be
  // read from standard input instead of the dialogue's numbers.
  std::optional<Formato> tabella;
  // Where to write the worksheet of those exercises, if anywhere.
  std::optional<std::string> scheda;
};

// The command line, read.
struct RigaDiComando {
  Opzioni opzioni;
  // What is wrong with it, in Italian and naming the offending argument,
  // when it is a usage error.
  std::optional<std::string> errore;
};

// Reads the options of the command line `argv`, GNU style: --opt=VALUE and
// --opt VALUE, unambiguous abbreviations, and -- to end them. Any operand,
// a negative number too, is an error: the numbers are typed, not passed.
// So is an empty FILE, or '-', for --svg and --scheda, a value of
// --tabella other than tsv, --scheda without --tabella and, with
// --tabella, a FILE of --svg that is there and is no regular file, or is
// standard output: the one check that looks at the files.
[[nodiscard]] RigaDiComando leggiRigaDiComando(int argc, char** argv);

// Writes the text of --help to `out`.
void scriviAiuto(std::ostream& out);

// Writes the text of --version to `out`: the version line, which scripts
// read, then the copyright and the licence.
void scriviVersione(std::ostream& out);

}  // namespace app
