#pragma once

#include <initializer_list>

// Returns true if and only if every one of `valori` is finite: neither
// infinite nor NaN.
[[nodiscard]] bool finiti(std::initializer_list<double> valori);
