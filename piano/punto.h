#pragma once

// The geometry of the plane, as a textbook of analytic geometry has it:
// pure functions of doubles, which know nothing of pictures.
namespace piano {

// A point of the plane.
struct Punto {
  double x = 0.0;
  double y = 0.0;
};

}  // namespace piano
