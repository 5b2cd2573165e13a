#pragma once

// What a picture shows: the point (x, y), the three coefficients of the
// line a·x + b·y + c = 0 and of the parabola y = a·x² + b·x + c, and the
// verdicts the dialogue gave. The numbers are finite, as the dialogue reads
// them.
struct Scena {
  double x = 0.0;
  double y = 0.0;
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
  bool sullaRetta = false;
  bool sullaParabola = false;
};
