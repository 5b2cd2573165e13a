#pragma once

namespace piano {

// Returns the sign, −1, 0 or 1, of the discriminant b² − 4·a·c of
// a·x² + b·x + c = 0, computed exactly from the three doubles, finite, so
// that no rounding turns two roots into none.
[[nodiscard]] int segnoDelDiscriminante(double a, double b, double c);

}  // namespace piano
