#pragma once

#include <gmpxx.h>

#include <optional>

// Returns √q when q ≥ 0 is the square of a rational, and nothing
// otherwise.
[[nodiscard]] std::optional<mpq_class> radiceRazionale(const mpq_class& q);
