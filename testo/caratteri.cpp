#include "testo/caratteri.h"

#include <algorithm>

namespace testo {

std::size_t caratteri(std::string_view testo) {
  return static_cast<std::size_t>(
      std::count_if(testo.begin(), testo.end(), [](char byte) {
        // A byte 10xxxxxx continues a code point.
        constexpr unsigned kMaschera = 0xC0;
        constexpr unsigned kSeguito = 0x80;
        return (static_cast<unsigned char>(byte) & kMaschera) != kSeguito;
      }));
}

}  // namespace testo
