#include "app/html.h"

#include "testo/xml.h"

namespace app {

std::string testoHtml(std::string_view testo) {
  return testo::perXml(testo, testo::Dove::kAttributo);
}

}  // namespace app
