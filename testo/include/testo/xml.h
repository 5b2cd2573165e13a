#pragma once

#include <string>
#include <string_view>

namespace testo {

// Where a text goes in an XML or HTML document.
enum class Dove {
  kContenuto,  // the content of an element
  kAttributo,  // the value of an attribute, between double or single quotes
};

// Returns `testo` as it is written `dove`: &, < and > as character
// references and, in an attribute's value, " and ' too.
[[nodiscard]] std::string perXml(std::string_view testo, Dove dove);

}  // namespace testo
