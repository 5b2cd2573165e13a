#pragma once

#include <string>
#include <string_view>
#include <vector>

// Returns what is wrong with `svg` as a picture of punto, or "" if nothing
// is: it must be well-formed XML, an <svg> whose first children are <title>
// and <desc>, holding a circle "punto", with every number in its geometry
// finite and near the page, no "nan" or "inf" anywhere, no id twice, no
// paint-order, which SVG 1.1 lacks, and texts as a textbook writes them:
// numbers with a true minus and no "e+", at most one parenthesis and one
// colon in a line.
[[nodiscard]] std::string problemaDellaFigura(std::string_view svg);

// Returns the ids of the elements of `svg`, well-formed, in document order.
[[nodiscard]] std::vector<std::string> idDellaFigura(std::string_view svg);

// Returns the content of every <text> of `svg`, well-formed, in document
// order.
[[nodiscard]] std::vector<std::string> testiDellaFigura(std::string_view svg);
