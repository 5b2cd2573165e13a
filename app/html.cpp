#include "html.h"

#include "testo/xml.h"

std::string testoHtml(std::string_view testo) {
  return testo::perXml(testo, testo::Dove::kAttributo);
}
