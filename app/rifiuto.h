#pragma once

#include <istream>
#include <optional>
#include <string>

namespace app {

// Returns why the extraction of a double just made from `in`, which stored
// `letto`, did not read a number, or nothing if it did, in the words that
// follow "impossibile leggere x: " in an error line. `erroreDiLettura` is
// the errno of a read of `in`'s source that failed, if one did. To be
// called right after the extraction, before anything else reads `in`.
[[nodiscard]] std::optional<std::string> motivoDelRifiuto(
    std::istream& in, double letto, std::optional<int> erroreDiLettura);

}  // namespace app
