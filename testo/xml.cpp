#include "testo/xml.h"

namespace testo {

std::string perXml(std::string_view testo, Dove dove) {
  std::string risultato;
  risultato.reserve(testo.size());
  const bool virgolette = dove == Dove::kAttributo;
  for (const char carattere : testo) {
    switch (carattere) {
      case '&':
        risultato += "&amp;";
        break;
      case '<':
        risultato += "&lt;";
        break;
      case '>':
        risultato += "&gt;";
        break;
      case '"':
        risultato += virgolette ? "&quot;" : "\"";
        break;
      case '\'':
        risultato += virgolette ? "&#39;" : "'";
        break;
      default:
        risultato += carattere;
    }
  }
  return risultato;
}

}  // namespace testo
