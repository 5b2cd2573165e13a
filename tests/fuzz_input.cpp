#include "fuzz_input.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

constexpr std::size_t kNumeri = 5;
using Numeri = std::array<double, kNumeri>;

// A length that is even tells that the point is on the line, and one that
// is a multiple of three that it is on the parabola.
bool sullaRetta(std::size_t quanti) { return quanti % 2 == 0; }
bool sullaParabola(std::size_t quanti) { return quanti % 3 == 0; }

}  // namespace

std::optional<Verifica> scenaDeiByte(const std::uint8_t* dati,
                                     std::size_t quanti) {
  Numeri numeri{};
  if (quanti < sizeof numeri) {
    return std::nullopt;
  }
  std::memcpy(numeri.data(), dati, sizeof numeri);
  for (const double numero : numeri) {
    if (!std::isfinite(numero)) {
      return std::nullopt;
    }
  }
  return Verifica{{numeri[0], numeri[1]},
                  numeri[2],
                  numeri[3],
                  numeri[4],
                  sullaRetta(quanti),
                  sullaParabola(quanti)};
}

std::vector<std::uint8_t> byteDellaScena(const Verifica& scena) {
  const Numeri numeri{scena.punto.x, scena.punto.y, scena.a, scena.b, scena.c};
  std::vector<std::uint8_t> byte(sizeof numeri);
  std::memcpy(byte.data(), numeri.data(), sizeof numeri);
  // Six lengths in a row give each pair of verdicts once.
  while (sullaRetta(byte.size()) != scena.sullaRetta ||
         sullaParabola(byte.size()) != scena.sullaParabola) {
    byte.push_back(0);
  }
  return byte;
}
