#include "plot/documento.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace plot {

Documento& Documento::operator<<(double valore) {
  // A stream's default: printf's %g with six digits, which std::to_chars
  // writes alike.
  constexpr int kCifre = 6;
  // Room for any double in that format, "-1.23457e-308".
  constexpr std::size_t kSpazio = 32;
  std::array<char, kSpazio> testo{};
  const auto scritto =
      std::to_chars(testo.data(), testo.data() + testo.size(), valore,
                    std::chars_format::general, kCifre);
  testo_.append(testo.data(), scritto.ptr);
  return *this;
}

}  // namespace plot
