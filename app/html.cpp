/*
 * Escapes in a single pass over the source, so the '&' of a reference just written is never
 * escaped again.
 */
#include "html.h"

std::string testoHtml(std::string_view testo) {
  std::string html;
  // A lower bound, since each reference lengthens the text.
  html.reserve(testo.size());
  for (const char carattere : testo) {
    switch (carattere) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      case '\'':
        html += "&#39;";
        break;
      default:
        html += carattere;
    }
  }
  return html;
}
