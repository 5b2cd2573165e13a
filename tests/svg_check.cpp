#include "svg_check.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>

namespace {

// Coordinates farther than this from the page, in pixels, are a fault.
constexpr double kLontano = 10000;

// The attributes whose value is a list of numbers, perhaps with path
// commands between them.
bool geometrico(std::string_view nome) {
  constexpr std::string_view kNomi[] = {
      "x",  "y", "x1", "y1",    "x2",     "y2",          "cx",
      "cy", "r", "d",  "width", "height", "stroke-width"};
  return std::find(std::begin(kNomi), std::end(kNomi), nome) != std::end(kNomi);
}

std::string_view testo(const xmlChar* valore) {
  return reinterpret_cast<const char*>(valore);
}

// Returns what is wrong with the numbers in `valore`, or "".
std::string problemaDeiNumeri(std::string_view nome,
                              const std::string& valore) {
  const char* cursore = valore.c_str();
  while (*cursore != '\0') {
    if (std::isalpha(static_cast<unsigned char>(*cursore)) != 0 ||
        *cursore == ' ' || *cursore == ',' || *cursore == '%') {
      ++cursore;
      continue;
    }
    char* fine = nullptr;
    const double numero = std::strtod(cursore, &fine);
    if (fine == cursore) {
      return std::string(nome) + " holds " + valore;
    }
    if (!std::isfinite(numero) || std::fabs(numero) > kLontano) {
      return std::string(nome) + " is far outside the page: " + valore;
    }
    cursore = fine;
  }
  return "";
}

std::string problemaDelNodo(const xmlNode* nodo, bool& punto) {
  for (; nodo != nullptr; nodo = nodo->next) {
    if (nodo->type != XML_ELEMENT_NODE) {
      continue;
    }
    for (const xmlAttr* attributo = nodo->properties; attributo != nullptr;
         attributo = attributo->next) {
      const std::unique_ptr<xmlChar, decltype(xmlFree)> valore(
          xmlNodeGetContent(reinterpret_cast<const xmlNode*>(attributo)),
          xmlFree);
      const std::string_view nome = testo(attributo->name);
      if (nome == "id" && testo(valore.get()) == "punto") {
        punto = true;
      }
      if (geometrico(nome)) {
        const std::string problema =
            problemaDeiNumeri(nome, std::string(testo(valore.get())));
        if (!problema.empty()) {
          return problema;
        }
      }
    }
    const std::string problema = problemaDelNodo(nodo->children, punto);
    if (!problema.empty()) {
      return problema;
    }
  }
  return "";
}

// The first element among `nodo` and its next siblings.
const xmlNode* elemento(const xmlNode* nodo) {
  while (nodo != nullptr && nodo->type != XML_ELEMENT_NODE) {
    nodo = nodo->next;
  }
  return nodo;
}

}  // namespace

std::string problemaDellaFigura(std::string_view svg) {
  for (const std::string_view parola :
       {"nan", "NaN", "NAN", "inf", "Inf", "INF"}) {
    if (svg.find(parola) != std::string_view::npos) {
      return "it writes " + std::string(parola);
    }
  }
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> documento(
      xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "figura.svg",
                    "UTF-8",
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
      &xmlFreeDoc);
  if (!documento) {
    return "it is not well-formed XML";
  }
  const xmlNode* radice = xmlDocGetRootElement(documento.get());
  if (radice == nullptr || testo(radice->name) != "svg") {
    return "its root is not <svg>";
  }
  const xmlNode* primo = elemento(radice->children);
  const xmlNode* secondo = primo == nullptr ? nullptr : elemento(primo->next);
  if (secondo == nullptr || testo(primo->name) != "title" ||
      testo(secondo->name) != "desc") {
    return "its first children are not <title> and <desc>";
  }
  bool punto = false;
  std::string problema = problemaDelNodo(radice, punto);
  if (problema.empty() && !punto) {
    problema = "it has no element with id punto";
  }
  return problema;
}
