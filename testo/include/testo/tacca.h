#pragma once

#include <string>
#include <vector>

namespace testo {

// Returns the label of a grid line at `valore`, the lines being `passo`
// apart, with just the digits that tell neighbouring lines apart: "−2",
// "0.5", "1.2·10⁶".
[[nodiscard]] std::string testoDellaTacca(double valore, double passo);

// Returns the labels of the grid lines at `valori`, those of both axes of a
// picture, `passo` apart, each as testoDellaTacca writes it, but all as
// m·10ⁿ when one of them is, or would write out more than five digits: one
// picture, one notation ("−8·10⁵", "−10⁶", "2·10⁵" for "200000").
[[nodiscard]] std::vector<std::string> testiDelleTacche(
    const std::vector<double>& valori, double passo);

}  // namespace testo
