#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "curves/verifica.h"

// The fuzz target's bytes: the five numbers x, y, a, b, c as doubles in the
// machine's order, then padding whose length tells the two verdicts.

// Returns the scene of `quanti` bytes at `dati`, or nothing when they are
// too few or a number is not finite, as the dialogue never reads one.
[[nodiscard]] std::optional<Verifica> scenaDeiByte(const std::uint8_t* dati,
                                                   std::size_t quanti);

// Returns the bytes whose scene is `scena`.
[[nodiscard]] std::vector<std::uint8_t> byteDellaScena(const Verifica& scena);
