#pragma once

#include <cstddef>
#include <string_view>

namespace testo {

// Returns how many characters `testo`, UTF-8, shows: its code points.
[[nodiscard]] std::size_t caratteri(std::string_view testo);

}  // namespace testo
