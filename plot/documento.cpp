#include "plot/documento.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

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
  return *this << std::string_view(
             testo.data(),
             static_cast<std::size_t>(scritto.ptr - testo.data()));
}

void Documento::cresci(std::size_t altri) {
  const std::size_t capienza = std::max(2 * capienza_, usati_ + altri);
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays)
  std::unique_ptr<char[]> testo(new char[capienza]);
  std::memcpy(testo.get(), testo_.get(), usati_);
  testo_ = std::move(testo);
  capienza_ = capienza;
}

}  // namespace plot
