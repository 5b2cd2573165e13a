#pragma once

#include "curves/verifica.h"

namespace app {

// Sets the two verdicts of `verifica` for its point and coefficients, as the
// dialogue's curves decide them: with a Retta and a Parabola of its own,
// which end without their "oggetto eliminato" lines, since those tell the
// end of the dialogue.
void decidi(Verifica& verifica);

}  // namespace app
