#pragma once

#include <string>
#include <vector>

#include "piano/punto.h"
#include "plot/scena.h"

// A notable point that a picture marks: the id of its circle, its name as
// the working names it ("V", "Q₁", "Q₂", "Q", "T"; a root has none), and
// where it is.
struct Notevole {
  std::string id;
  std::string nome;
  piano::Punto punto;
};

// Returns the notable points of the curves of `scena`, in the order a
// picture marks them: the vertex, the common points by increasing x, the
// roots by increasing x; with the ids and names of the working's numbering.
[[nodiscard]] std::vector<Notevole> notevoliDellaScena(const Scena& scena);
