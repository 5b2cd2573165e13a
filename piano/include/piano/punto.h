#pragma once

#include "curves/retta.h"

// The geometry of the plane in doubles, as the picture's clipping needs it:
// pure functions, which know nothing of pictures. The exercise's own values
// are the exact library's.
namespace piano {

// A point of the plane: the curves' own.
using Punto = ::Punto;

}  // namespace piano
