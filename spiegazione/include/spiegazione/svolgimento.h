#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "esercizio/soluzione.h"

namespace spiegazione {

// The working of an exercise as a structure, which any printer sets as
// text: the terminal's, which breaks its sentences to its width, and the
// worksheet's, in HTML. Nothing in it is written to be read back.

// What a piece of a line is: words, or mathematics, whose Latin letters a
// printer may set in italics.
enum class Genere {
  kParole,
  kMatematica,
};

// A piece of a line: words or mathematics, as they are written.
struct Pezzo {
  Genere genere = Genere::kParole;
  std::string testo;
};

// What a line of the working is.
enum class Tipo {
  // A paragraph, which a printer breaks to its width.
  kFrase,
  // A formula displayed on a line of its own, indented at the terminal by
  // two spaces.
  kFormula,
};

// A line of the working: its pieces, in order, whose texts make it whole.
struct Riga {
  Tipo tipo = Tipo::kFrase;
  std::vector<Pezzo> pezzi;
  // Whether the line goes beyond what its part asks: the distances of P,
  // the foot H, the nearest point N, where the parabola meets the axes. The
  // terminal writes it all the same; the worksheet, which asks no more than
  // the parts' questions, leaves it out.
  bool oltreIlQuesito = false;
};

// The parts of the working, in their order, each lettered as a textbook
// letters what it asks.
enum class Quesito {
  kRetta,     // a) P on the line
  kParabola,  // b) P on the parabola
  kElementi,  // c) the parabola's vertex, axis, focus and directrix
  kSistema,   // d) the line and the parabola: their common points
  kTangenti,  // e) the tangents from P
};

// Returns the letter of `quesito`: 'a' for the line, up to 'e'.
[[nodiscard]] char lettera(Quesito quesito);

// A part of the working.
struct Parte {
  Quesito quesito = Quesito::kRetta;
  // Its heading: "La retta x − y + 1 = 0", "Le tangenti da P".
  Riga titolo;
  // What the part found, in one clause, as the conclusion says it: "P
  // appartiene alla retta", "la retta è secante e interseca la parabola in
  // Q₁(0, 1) e Q₂(2, 3)".
  Riga risposta;
  // Its lines, in order.
  std::vector<Riga> righe;
};

// The working of an exercise.
struct Svolgimento {
  // The lines before the parts: which typed numbers are taken at the
  // computer's values; or, alone, why there is no working.
  std::vector<Riga> premessa;
  // The parts that make sense for the exercise, in the order of their
  // letters: without a parabola, when a = 0, neither its elements nor the
  // tangents.
  std::vector<Parte> parti;
  // "In conclusione: …", built from the parts' answers; no pieces when
  // there are no parts.
  Riga conclusione;
};

// Returns the working of `soluzione`, from its numbers as typed, as a
// textbook solves the exercise, in Italian.
[[nodiscard]] Svolgimento svolgi(const esercizio::Soluzione& soluzione);

// Returns the text of `riga`: its pieces' texts, joined.
[[nodiscard]] std::string testoDellaRiga(const Riga& riga);

// Writes `svolgimento` for the terminal: after a blank line, the premise
// and each part, a part after a blank line, its heading first, but the
// parabola's elements under the parabola's heading; then, after a blank
// line, the conclusion. A sentence is on a line, which the terminal breaks
// to its width, and a formula on a line of its own after two spaces.
void scriviSvolgimento(std::ostream& out, const Svolgimento& svolgimento);

}  // namespace spiegazione
