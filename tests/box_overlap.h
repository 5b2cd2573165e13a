#pragma once

#include "plot/riquadro.h"
#include "plot/ritaglio.h"

namespace plot {

// Returns whether some point of `arco`, sampled densely along it, lies in
// `box`, its edges left out.
[[nodiscard]] bool arcEntersBox(const Arco& arco, const Riquadro& box);

// Returns whether two boxes overlap by more than a touch.
[[nodiscard]] bool overlap(const Riquadro& one, const Riquadro& other);

}  // namespace plot
