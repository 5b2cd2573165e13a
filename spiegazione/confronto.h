#pragma once

#include <gmpxx.h>

#include <ostream>
#include <string_view>

// Writes how the tolerance decides a membership test whose residual,
// called `nome`, is `esatto` exactly and `calcolato` in doubles: a line
// when the doubles find another value, or when the exact value, rounded, is
// the double itself; the comparison of the value that
// decides with the tolerance, and `appartiene`, the verdict, about the
// curve `allaCurva` ("alla retta"); and a line when the exact value would
// give the other verdict.
void scriviConfronto(std::ostream& out, std::string_view nome,
                     const mpq_class& esatto, double calcolato, bool appartiene,
                     std::string_view allaCurva);
