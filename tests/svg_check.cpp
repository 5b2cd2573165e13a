#include "svg_check.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Coordinates farther than this from the page, in pixels, are a fault.
constexpr double kLontano = 10000;

// The attributes whose value is a list of numbers, perhaps with path
// commands between them.
bool geometrico(std::string_view nome) {
  constexpr std::array<std::string_view, 13> kNomi = {
      "x",  "y", "x1", "y1",    "x2",     "y2",          "cx",
      "cy", "r", "d",  "width", "height", "stroke-width"};
  return std::find(kNomi.begin(), kNomi.end(), nome) != kNomi.end();
}

// libxml2 keeps UTF-8 text as unsigned char.
std::string_view testo(const xmlChar* valore) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  return reinterpret_cast<const char*>(valore);
}

// Returns what is wrong with the numbers in `valore`, or "".
std::string problemaDeiNumeri(std::string_view nome, std::string_view valore) {
  // The commands of a path, and what separates numbers, but not the e of
  // an exponent: 1e+300 must not pass for 1 and 300.
  std::string numeri(valore);
  std::replace_if(
      numeri.begin(), numeri.end(),
      [](char c) {
        return std::string_view("MmLlQqZz,%").find(c) != std::string::npos;
      },
      ' ');
  std::istringstream lettura(numeri);
  double numero = 0;
  while (lettura >> numero) {
    if (!std::isfinite(numero) || std::fabs(numero) > kLontano) {
      return std::string(nome) +
             " is far outside the page: " + std::string(valore);
    }
  }
  if (!lettura.eof()) {
    return std::string(nome) + " holds " + std::string(valore);
  }
  return "";
}

// Returns what is wrong with the attributes of `nodo`, or "", and notes
// whether it is the point.
std::string problemaDegliAttributi(const xmlNode* nodo, bool& punto) {
  for (const xmlAttr* attributo = nodo->properties; attributo != nullptr;
       attributo = attributo->next) {
    const std::unique_ptr<xmlChar, xmlFreeFunc> valore(
        xmlGetProp(nodo, attributo->name), xmlFree);
    const std::string_view nome = testo(attributo->name);
    if (nome == "id" && testo(valore.get()) == "punto") {
      punto = true;
    }
    // SVG 2's, which an SVG 1.1 renderer ignores: a halo drawn with it
    // would cover its letters there.
    if (nome == "paint-order") {
      return "it uses paint-order, which SVG 1.1 has not";
    }
    if (geometrico(nome)) {
      std::string problema = problemaDeiNumeri(nome, testo(valore.get()));
      if (!problema.empty()) {
        return problema;
      }
    }
  }
  return "";
}

// Returns what is wrong with the content `contenuto` of a <text>, or "".
std::string problemaDelTesto(std::string_view contenuto) {
  const auto quanti = [&](char carattere) {
    return std::count(contenuto.begin(), contenuto.end(), carattere);
  };
  if (quanti('-') > 0) {
    return "a text has a hyphen for a minus: " + std::string(contenuto);
  }
  if (quanti('(') > 1 || quanti(':') > 1) {
    return "a text has two parentheses or two colons: " +
           std::string(contenuto);
  }
  for (std::size_t i = 1; i + 1 < contenuto.size(); ++i) {
    const auto cifra = [](char carattere) {
      return carattere >= '0' && carattere <= '9';
    };
    if ((contenuto[i] == 'e' || contenuto[i] == 'E') &&
        cifra(contenuto[i - 1]) &&
        (cifra(contenuto[i + 1]) || contenuto[i + 1] == '+')) {
      return "a text writes a power of ten as e: " + std::string(contenuto);
    }
  }
  return "";
}

// Returns the parsed `svg`, or nothing when it is not well-formed.
std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> documento(std::string_view svg) {
  return {xmlReadMemory(
              svg.data(), static_cast<int>(svg.size()), "figura.svg", "UTF-8",
              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
          &xmlFreeDoc};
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
  const auto letto = documento(svg);
  if (!letto) {
    return "it is not well-formed XML";
  }
  const xmlNode* radice = xmlDocGetRootElement(letto.get());
  if (radice == nullptr || testo(radice->name) != "svg") {
    return "its root is not <svg>";
  }
  const xmlNode* primo = elemento(radice->children);
  const xmlNode* secondo = primo == nullptr ? nullptr : elemento(primo->next);
  if (secondo == nullptr || testo(primo->name) != "title" ||
      testo(secondo->name) != "desc") {
    return "its first children are not <title> and <desc>";
  }
  // Every element of the tree, depth first.
  bool punto = false;
  std::vector<const xmlNode*> daVedere{radice};
  while (!daVedere.empty()) {
    const xmlNode* nodo = daVedere.back();
    daVedere.pop_back();
    for (const xmlNode* figlio = elemento(nodo->children); figlio != nullptr;
         figlio = elemento(figlio->next)) {
      daVedere.push_back(figlio);
    }
    std::string problema = problemaDegliAttributi(nodo, punto);
    if (problema.empty() && testo(nodo->name) == "text") {
      const std::unique_ptr<xmlChar, xmlFreeFunc> contenuto(
          xmlNodeGetContent(nodo), xmlFree);
      problema = problemaDelTesto(testo(contenuto.get()));
    }
    if (!problema.empty()) {
      return problema;
    }
  }
  if (!punto) {
    return "it has no element with id punto";
  }
  std::vector<std::string> nomi = idDellaFigura(svg);
  std::sort(nomi.begin(), nomi.end());
  const auto doppio = std::adjacent_find(nomi.begin(), nomi.end());
  if (doppio != nomi.end()) {
    return "two elements have the id " + *doppio;
  }
  return "";
}

namespace {

// Returns, for each element of `svg` in document order, what `leggi` reads
// of it, when it reads something.
template <typename Leggi>
std::vector<std::string> raccogli(std::string_view svg, Leggi leggi) {
  std::vector<std::string> raccolti;
  const auto letto = documento(svg);
  if (!letto) {
    return raccolti;
  }
  std::vector<const xmlNode*> daVedere{xmlDocGetRootElement(letto.get())};
  while (!daVedere.empty()) {
    const xmlNode* nodo = daVedere.back();
    daVedere.pop_back();
    std::vector<const xmlNode*> figli;
    for (const xmlNode* figlio = elemento(nodo->children); figlio != nullptr;
         figlio = elemento(figlio->next)) {
      figli.push_back(figlio);
    }
    daVedere.insert(daVedere.end(), figli.rbegin(), figli.rend());
    std::optional<std::string> letta = leggi(nodo);
    if (letta) {
      raccolti.push_back(*letta);
    }
  }
  return raccolti;
}

}  // namespace

std::vector<std::string> idDellaFigura(std::string_view svg) {
  return raccogli(svg, [](const xmlNode* nodo) -> std::optional<std::string> {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const auto* attributo = reinterpret_cast<const xmlChar*>("id");
    const std::unique_ptr<xmlChar, xmlFreeFunc> nome(
        xmlGetProp(nodo, attributo), xmlFree);
    if (!nome) {
      return std::nullopt;
    }
    return std::string(testo(nome.get()));
  });
}

std::vector<std::string> testiDellaFigura(std::string_view svg) {
  return raccogli(svg, [](const xmlNode* nodo) -> std::optional<std::string> {
    if (testo(nodo->name) != "text") {
      return std::nullopt;
    }
    const std::unique_ptr<xmlChar, xmlFreeFunc> contenuto(
        xmlNodeGetContent(nodo), xmlFree);
    return std::string(testo(contenuto.get()));
  });
}
