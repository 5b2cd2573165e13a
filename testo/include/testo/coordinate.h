#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "esercizio/dati.h"
#include "esercizio/radicale.h"
#include "testo/valore.h"

namespace testo {

// Returns the pair of coordinates `x` and `y`, already written, as a
// textbook writes a point's: "(0.5, −2)" or, where the numbers have the
// decimal comma (testo/separatori.h), "(0,5; −2)". Every point that the
// program writes goes through here.
[[nodiscard]] std::string testoDellaCoppia(std::string_view x,
                                           std::string_view y);

// The two coordinates of a point, each as a textbook writes it.
struct Coordinate {
  TestoDelValore x;
  TestoDelValore y;
};

// Returns the coordinates `x` and `y` of a point of the exercise as the
// working and the picture write them, each as testoDelRadicale writes it
// with `cifre`, but so that a point never mixes a fraction or a root with a
// decimal, N(−√6/2, 3/2), and that a fraction or a root beside a rounded
// coordinate is rounded too.
[[nodiscard]] Coordinate coordinateEsatte(const esercizio::Radicale& x,
                                          const esercizio::Radicale& y,
                                          int cifre);

// Returns the notation of the exact values of the exercise of the numbers
// `dati`, as testoDellaFrazione takes it: kSoloFrazioni where every number
// is an integer, as a textbook writes V(1/4, −9/8) then, and
// kCifreDelDecimale otherwise.
[[nodiscard]] int notazioneDi(const esercizio::Dati& dati);

// Returns the point (x, y) as testoDellaCoppia writes it, each number as
// testoDelNumero writes it with `cifre`.
[[nodiscard]] std::string testoDelleCoordinate(double x, double y,
                                               std::optional<int> cifre = {});

}  // namespace testo
