#pragma once

#include <string>
#include <string_view>
#include <vector>

// Returns what is wrong with `svg` as a picture of punto, or "" if nothing
// is: it must be well-formed XML, an <svg> whose first children are <title>
// and <desc>, holding a circle "punto", with every number in its geometry
// finite and near the page, no "nan" or "inf" anywhere, no id twice, no
// paint-order, which SVG 1.1 lacks, and texts as a textbook writes them:
// numbers with a true minus and no "e+", a rounded point's coordinates
// with four significant digits and their zeros, no parentheses one after or
// within another and at most one colon in a line, exponents raised in a <tspan>
// rather than in superscript characters, no distance written 0, a legend of 12
// px at least, and each axis's labels in one notation, none written out with
// more than five digits. No line shows through a label, none but the grid's
// passes under a label, and no label or white ground covers a mark or another
// label, nor do two labels, or a label and an axis's name, stand aligned
// so close that they read as one. Every circle has its label, and so has the
// point's dot but where no place is clear, nearer to it than to any other mark
// and with no curve between them, or else joined to it by a line, and on its
// side of each axis unless within the label's height of it; no two such lines
// cross, nor does one pass by another mark; two marks on one spot are one. The
// axes are painted over the line and the parabola.
[[nodiscard]] std::string problemaDellaFigura(std::string_view svg);

// Returns the ids of the elements of `svg`, well-formed, in document order.
[[nodiscard]] std::vector<std::string> idDellaFigura(std::string_view svg);

// Returns the content of every <text> of `svg`, well-formed, in document
// order, its raised exponents in superscript characters.
[[nodiscard]] std::vector<std::string> testiDellaFigura(std::string_view svg);
