#include "app/base64.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace app {

namespace {

constexpr std::string_view kAlfabeto =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bytes in a group, and characters that write it.
constexpr std::size_t kByte = 3;
constexpr std::size_t kCaratteri = 4;
// Bits of a character, and of a byte.
constexpr unsigned kBitDelCarattere = 6;
constexpr unsigned kBitDelByte = 8;
constexpr std::uint32_t kMaschera = 0x3F;

}  // namespace

std::string inBase64(std::string_view dati) {
  std::string testo;
  // Rounds up to whole groups: 4 bytes make (4 + 2) / 3 = 2 groups, so 8 characters.
  testo.reserve((dati.size() + kByte - 1) / kByte * kCaratteri);
  for (std::size_t inizio = 0; inizio < dati.size(); inizio += kByte) {
    const std::size_t presenti = std::min(kByte, dati.size() - inizio);
    std::uint32_t gruppo = 0;
    for (std::size_t i = 0; i < kByte; ++i) {
      // Without the unsigned char, a byte from 0x80 up could be sign-extended and overwrite the
      // bytes before it.
      const std::uint32_t byte =
          i < presenti ? static_cast<unsigned char>(dati[inizio + i]) : 0U;
      gruppo = (gruppo << kBitDelByte) | byte;
    }
    for (std::size_t i = 0; i < kCaratteri; ++i) {
      // One byte more than fills one character, so it takes two, then "==".
      if (i <= presenti) {
        const unsigned spostamento =
            kBitDelCarattere * static_cast<unsigned>(kCaratteri - 1 - i);
        testo += kAlfabeto[(gruppo >> spostamento) & kMaschera];
      } else {
        testo += '=';
      }
    }
  }
  return testo;
}

}  // namespace app
