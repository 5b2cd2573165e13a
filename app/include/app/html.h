#pragma once

#include <string>
#include <string_view>

namespace app {

// Returns `testo` as HTML text, in an element or in an attribute's value
// between double quotes: &, <, >, " and ' written as character references.
[[nodiscard]] std::string testoHtml(std::string_view testo);

}  // namespace app
