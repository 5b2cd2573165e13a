#include "curves/retta.h"

#include <cmath>
#include <iostream>

Retta::~Retta() { std::cout << "oggetto eliminato" << std::endl; }

void Retta::impostaCoefficienti(double valoreA, double valoreB,
                                double valoreC) {
  a = valoreA;
  b = valoreB;
  c = valoreC;
}

bool Retta::contiene(Punto punto) const {
  // The residual is the value of the left-hand side, not the distance from
  // the line: it is not divided by sqrt(a² + b²), so scaling all three
  // coefficients by one factor can change the verdict. The parentheses give
  // the order of the additions, which can change the last bit.
  const double r = (a * punto.x + b * punto.y) + c;
  // Strictly less: a residual equal to the tolerance is out. So is an
  // infinite one, and a NaN fails every comparison: overflow means "out".
  return std::fabs(r) < tolleranza;
}

void Retta::stampaEsito(bool appartiene) const {
  // The caller has already written a label on this line.
  std::cout << (appartiene ? "Il punto appartiene "
                           : "Il punto non appartiene ")
            << std::endl;
}
