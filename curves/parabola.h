#pragma once

#include "curves/retta.h"

// The parabola y = a·x² + b·x + c, over the same three coefficients as Retta.
// Only the membership test differs; everything else is inherited.
// Its destructor is Retta's, not virtual, for the same reason.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor)
class Parabola : public Retta {
 public:
  // Returns true if and only if |y - ((a·x² + b·x) + c)| < 1e-6 at the point,
  // summed in that order; an infinite or NaN deviation is out.
  [[nodiscard]] bool contiene(Punto punto) const override;
};
