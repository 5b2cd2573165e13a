#pragma once

#include <gmpxx.h>

#include <ostream>
#include <string_view>

namespace spiegazione {

// The residual of a membership test, called `nome`: `digitato` exactly
// from the numbers as typed, `deiDoppi` exactly from the doubles read, and
// `calcolato` as the doubles compute it.
struct Residuo {
  std::string_view nome;
  const mpq_class& digitato;
  const mpq_class& deiDoppi;
  double calcolato;
};

// Writes how the tolerance decides the test of `residuo`: a line when the
// doubles find another value than the typed numbers give, or when the
// exact value, rounded, is the double itself; the comparison of the value
// that decides with the tolerance, and `appartiene`, the dialogue's
// verdict, about the curve `allaCurva` ("alla retta"); and a line when the
// typed numbers would give the other verdict.
void scriviConfronto(std::ostream& out, const Residuo& residuo, bool appartiene,
                     std::string_view allaCurva);

}  // namespace spiegazione
