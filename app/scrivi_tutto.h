#pragma once

#include <string_view>

namespace app {

// Writes all of `testo` to the open file `descrittore`, going on after a
// write that a signal cut short. Returns 0, or the errno of the write that
// failed.
[[nodiscard]] int scriviTutto(int descrittore, std::string_view testo);

}  // namespace app
