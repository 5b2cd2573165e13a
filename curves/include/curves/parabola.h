#pragma once

#include "curves/retta.h"

// The parabola y = a·x² + b·x + c, over the same three coefficients as Retta.
// Only the membership test differs; everything else is inherited.
// Its destructor is Retta's, not virtual, for the same reason.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor)
class Parabola : public Retta {
 public:
  // Returns true if and only if |y - ((a·x² + b·x) + c)| < 1e-6 at the point,
  // summed in that order. Where that overflows to ±∞ or NaN, the exact
  // deviation decides; an infinite or NaN input is out.
  [[nodiscard]] bool contiene(Punto punto) const override;
};
