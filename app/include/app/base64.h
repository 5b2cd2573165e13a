#pragma once

#include <string>
#include <string_view>

namespace app {

// Returns `dati` in base64, as RFC 4648 writes it: its alphabet, '=' to pad
// the last group, and no line breaks, as a data: URL takes it.
[[nodiscard]] std::string inBase64(std::string_view dati);

}  // namespace app
