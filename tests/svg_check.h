#pragma once

#include <string>
#include <string_view>

// Returns what is wrong with `svg` as a picture of punto, or "" if nothing
// is: it must be well-formed XML, an <svg> whose first children are <title>
// and <desc>, holding a circle "punto", with every number in its geometry
// finite and near the page, and no "nan" or "inf" anywhere.
[[nodiscard]] std::string problemaDellaFigura(std::string_view svg);
