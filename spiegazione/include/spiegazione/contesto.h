#pragma once

#include "curves/verifica.h"
#include "esercizio/calcoli.h"
#include "esercizio/dati.h"
#include "esercizio/soluzione.h"
#include "spiegazione/svolgimento.h"
#include "testo/razionale.h"

namespace spiegazione {

// The five numbers as the working writes them, as they were typed.
struct Scritti {
  testo::TestoDelValore x;
  testo::TestoDelValore y;
  testo::TestoDelValore a;
  testo::TestoDelValore b;
  testo::TestoDelValore c;
};

// What the working of one exercise is about: the dialogue's doubles and
// verdicts, the numbers as typed, exactly, every value they give, and what
// the doubles give.
struct Contesto {
  const Verifica& verifica;
  const esercizio::Dati& dati;
  const esercizio::Calcoli& calcoli;
  const esercizio::DeiDoppi& doppi;
  const Scritti& scritti;
  // The notation of exact values, as valore.h has it: fractions where every
  // typed number is an integer.
  int cifre;
  // The typed numbers that the computer's numbers cannot hold, and what
  // they become, as a clause: "0.1, che diventa 0.1000000000000000055…";
  // no pieces when there are none.
  Riga inesatti;
};

}  // namespace spiegazione
