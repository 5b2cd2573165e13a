#pragma once

#include "curves/tolleranza.h"

// A point of the plane, passed by value to each membership test.
struct Punto {
  double x = 0.0;
  double y = 0.0;
};

// The straight line a·x + b·y + c = 0. It is also the base of Parabola, which
// reuses its coefficients, its setter, its verdict output and its destructor.
// Its destructor is not virtual, since the curves are automatic objects,
// never deleted through a Retta*; it only announces the end of the object,
// and the implicit copies are right as they are.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor,cppcoreguidelines-special-member-functions)
class Retta {
 public:
  // Writes "oggetto eliminato" and a line end to standard output. Not
  // virtual: every curve is an automatic object, never deleted through a
  // pointer to Retta.
  ~Retta();

  // Stores the three values into a, b and c, in that order, unchecked.
  void impostaCoefficienti(double valoreA, double valoreB, double valoreC);

  // Returns true if and only if |(a·x + b·y) + c| < 1e-6 at the point,
  // summed in that order and not scaled. Where that overflows to ±∞ or NaN,
  // the exact residual decides; an infinite or NaN input is out.
  [[nodiscard]] virtual bool contiene(Punto punto) const;

  // Writes the verdict line of a membership test to standard output.
  void stampaEsito(bool appartiene) const;

 protected:
  // The tolerance of both membership tests.
  static constexpr double tolleranza = kTolleranza;

  // Protected, since Parabola reads them directly.
  // NOLINTBEGIN(cppcoreguidelines-non-private-member-variables-in-classes,misc-non-private-member-variables-in-classes)
  double a{0.0};
  double b{0.0};
  double c{0.0};
  // NOLINTEND(cppcoreguidelines-non-private-member-variables-in-classes,misc-non-private-member-variables-in-classes)
};
