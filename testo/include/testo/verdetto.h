#pragma once

#include <string_view>

namespace testo {

// Returns the verdict on whether the point lies on a curve, in the words
// that the table, the working and the picture share: "appartiene" or "non
// appartiene".
[[nodiscard]] std::string_view verdetto(bool appartiene);

}  // namespace testo
