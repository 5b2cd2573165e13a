#pragma once

namespace piano {

// Returns the sign, −1, 0 or 1, of the discriminant b² − 4·a·c of
// a·x² + b·x + c = 0, computed exactly from the three doubles, finite, so
// that no rounding turns two roots into none.
[[nodiscard]] int segnoDelDiscriminante(double a, double b, double c);

// Returns the sign, −1, 0 or 1, of the discriminant of the equation
// b·p·x² + (b·q + a)·x + (b·r + c) = 0, whose roots are where the line
// a·x + b·y + c = 0 meets the parabola y = p·x² + q·x + r, computed
// exactly from the six doubles, finite.
[[nodiscard]] int segnoDelDiscriminanteRisolvente(double a, double b, double c,
                                                  double p, double q, double r);

}  // namespace piano
