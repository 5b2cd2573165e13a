#pragma once

#include "scene.h"

namespace plot {

// Checks that the picture of `s` is valid, and tells the truth in its
// curves, its marked points, its labels and its magnifier.
void expectTruePicture(const Scena& s);

}  // namespace plot
