#include "svg_check.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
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

// Returns how many significant digits the number `numero` shows before
// its power of ten, if any: its digits but the zeros that lead them, and
// those that end an integer.
std::size_t significative(std::string_view numero) {
  numero = numero.substr(0, numero.find("\u00b7"));
  std::size_t cifre = 0;
  std::size_t zeri = 0;
  for (const char carattere : numero) {
    if (carattere >= '1' && carattere <= '9') {
      ++cifre;
      zeri = 0;
    } else if (carattere == '0' && cifre > 0) {
      ++cifre;
      ++zeri;
    }
  }
  // Without a decimal separator, the trailing zeros are the size's.
  return numero.find_first_of(".,") == std::string_view::npos ? cifre - zeri
                                                              : cifre;
}

// Returns whether a point written rounded, "≈ (0.6198, 0.9050)", shows
// four significant digits in each coordinate but a zero, with their
// trailing zeros, as the working rounds them; "0.905" drops one.
bool arrotondatoPerIntero(std::string_view contenuto) {
  constexpr std::string_view kCirca = "\u2248 (";
  constexpr std::size_t kCifre = 4;
  for (std::size_t dove = contenuto.find(kCirca);
       dove != std::string_view::npos;
       dove = contenuto.find(kCirca, dove + 1)) {
    const std::size_t inizio = dove + kCirca.size();
    const std::size_t fine = contenuto.find(')', inizio);
    if (fine == std::string_view::npos) {
      return true;  // a line of the legend that wraps within the pair
    }
    const std::string_view coppia = contenuto.substr(inizio, fine - inizio);
    // With the decimal comma, the coordinates are parted by "; ".
    const std::string_view fra =
        coppia.find("; ") != std::string_view::npos ? "; " : ", ";
    const std::size_t taglio = coppia.find(fra);
    if (taglio == std::string_view::npos) {
      continue;
    }
    // An integer, 13410 for 1.341·10⁴, or −1 written exactly, shows four
    // at most.
    for (const std::string_view numero :
         {coppia.substr(0, taglio), coppia.substr(taglio + fra.size())}) {
      const std::size_t cifre = significative(numero);
      const bool intero = numero.find_first_of(".,") == std::string_view::npos;
      if (cifre != 0 && (intero ? cifre > kCifre : cifre != kCifre)) {
        return false;
      }
    }
  }
  return true;
}

// Returns what is wrong with the content `contenuto` of a <text>, or "".
std::string problemaDelTesto(std::string_view contenuto) {
  const auto quanti = [&](char carattere) {
    return std::count(contenuto.begin(), contenuto.end(), carattere);
  };
  if (quanti('-') > 0) {
    return "a text has a hyphen for a minus: " + std::string(contenuto);
  }
  // One pair of coordinates after another, "(1, 2)(1, 2)", or within
  // another, is written twice; a list of points separates them.
  if (contenuto.find(")(") != std::string_view::npos || quanti(':') > 1) {
    return "a text writes its parentheses or its colons twice: " +
           std::string(contenuto);
  }
  if (!arrotondatoPerIntero(contenuto)) {
    return "a rounded point drops its digits: " + std::string(contenuto);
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

// Returns every element of the tree whose root is `radice`, the root
// first, in document order.
std::vector<const xmlNode*> elementiDi(const xmlNode* radice) {
  std::vector<const xmlNode*> elementi;
  std::vector<const xmlNode*> daVedere{radice};
  while (!daVedere.empty()) {
    const xmlNode* nodo = daVedere.back();
    daVedere.pop_back();
    elementi.push_back(nodo);
    std::vector<const xmlNode*> figli;
    for (const xmlNode* figlio = elemento(nodo->children); figlio != nullptr;
         figlio = elemento(figlio->next)) {
      figli.push_back(figlio);
    }
    daVedere.insert(daVedere.end(), figli.rbegin(), figli.rend());
  }
  return elementi;
}

// --- What the picture's lines and labels do to each other ---------------

// A rectangle of the page, `alto` < `basso`.
struct Scatola {
  double sinistra = 0;
  double alto = 0;
  double destra = 0;
  double basso = 0;
};

// Returns whether the two rectangles overlap by more than a touch.
bool siSovrappongono(const Scatola& uno, const Scatola& altro) {
  return uno.sinistra < altro.destra && altro.sinistra < uno.destra &&
         uno.alto < altro.basso && altro.alto < uno.basso;
}

// Returns whether two texts stand so close and aligned that a reader takes
// them for one: on one line less than a word's width apart, "Q₁" and
// "≈ (1, 0)" reading "Q₁ ≈ (1, 0)", or one right above the other, less
// than a third of a line's height apart. The boxes are the least that the
// letters fill, and so the gaps the most that any renderer leaves.
bool leggonoInsieme(const Scatola& uno, const Scatola& altra) {
  constexpr double kFraLeParole = 20;
  constexpr double kFraLeRighe = 4;
  const double fraColonne =
      std::max(altra.sinistra - uno.destra, uno.sinistra - altra.destra);
  const double fraRighe =
      std::max(altra.alto - uno.basso, uno.alto - altra.basso);
  return (fraRighe < 0 && fraColonne < kFraLeParole) ||
         (fraColonne < 0 && fraRighe < kFraLeRighe);
}

// Returns whether `fuori` holds `dentro`, to a hundredth of a pixel.
bool contiene(const Scatola& fuori, const Scatola& dentro) {
  constexpr double kAgio = 0.01;
  return fuori.sinistra <= dentro.sinistra + kAgio &&
         fuori.alto <= dentro.alto + kAgio &&
         dentro.destra <= fuori.destra + kAgio &&
         dentro.basso <= fuori.basso + kAgio;
}

struct Punto2 {
  double x = 0;
  double y = 0;
};

// Returns whether the segment from `p` to `q` has a point strictly inside
// `scatola`.
bool segmentoEntra(Punto2 p, Punto2 q, const Scatola& scatola) {
  // Wholly on the outer side of one side: most pieces, told at once.
  if ((p.x <= scatola.sinistra && q.x <= scatola.sinistra) ||
      (p.x >= scatola.destra && q.x >= scatola.destra) ||
      (p.y <= scatola.alto && q.y <= scatola.alto) ||
      (p.y >= scatola.basso && q.y >= scatola.basso)) {
    return false;
  }
  double t0 = 0;
  double t1 = 1;
  const double lungoX = q.x - p.x;
  const double lungoY = q.y - p.y;
  // Liang–Barsky: each side narrows the parameters inside it.
  const std::array<std::pair<double, double>, 4> lati{{
      {-lungoX, p.x - scatola.sinistra},
      {lungoX, scatola.destra - p.x},
      {-lungoY, p.y - scatola.alto},
      {lungoY, scatola.basso - p.y},
  }};
  for (const auto& [verso, spazio] : lati) {
    if (verso == 0) {
      if (spazio <= 0) {
        return false;
      }
      continue;
    }
    const double t = spazio / verso;
    if (verso < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  return t0 < t1;
}

// What a stroke is: a grid line, a curve, or anything else, such as an
// axis, a mark or the magnifier's frame.
enum class Genere { kGriglia, kCurva, kAltro };

// A stroke of the picture: a chain of straight pieces, and the box of what
// a circle or an arrow's tip fills; in which group it is, and when it is
// painted.
struct Tratto {
  std::vector<std::pair<Punto2, Punto2>> pezzi;
  std::optional<Scatola> pieno;
  Genere genere = Genere::kAltro;
  std::size_t ordine = 0;
  std::string nome;
  // The rectangle that its clip path leaves it, if it has one.
  std::optional<Scatola> ritaglio;
};

// Returns whether `tratto` enters `scatola`.
bool entra(const Tratto& tratto, const Scatola& dove) {
  // Only what its clip path leaves of it is painted.
  Scatola scatola = dove;
  if (tratto.ritaglio) {
    scatola = {std::max(dove.sinistra, tratto.ritaglio->sinistra),
               std::max(dove.alto, tratto.ritaglio->alto),
               std::min(dove.destra, tratto.ritaglio->destra),
               std::min(dove.basso, tratto.ritaglio->basso)};
    if (!(scatola.sinistra < scatola.destra && scatola.alto < scatola.basso)) {
      return false;
    }
  }
  if (tratto.pieno && siSovrappongono(*tratto.pieno, scatola)) {
    return true;
  }
  return std::any_of(tratto.pezzi.begin(), tratto.pezzi.end(),
                     [&](const auto& pezzo) {
                       return segmentoEntra(pezzo.first, pezzo.second, scatola);
                     });
}

// A label: its box, whether it names a marked point, and when it is
// painted; a white ground, painted before what it hides.
struct Scritta {
  Scatola scatola;
  bool diUnSegno = false;
  std::size_t ordine = 0;
  std::string testo;
  // An axis's name, x or y, beside which a label reads as one text too.
  bool nomeDiAsse = false;
};
struct Fondo {
  Scatola scatola;
  std::size_t ordine = 0;
  // A framed ground, the magnifier's inset, hides all that is under it.
  bool incorniciato = false;
};

// Returns the attribute `nome` of `nodo` as a string, or "".
std::string attributo(const xmlNode* nodo, const char* nome) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  const auto* chiave = reinterpret_cast<const xmlChar*>(nome);
  const std::unique_ptr<xmlChar, xmlFreeFunc> valore(xmlGetProp(nodo, chiave),
                                                     xmlFree);
  return valore ? std::string(testo(valore.get())) : std::string();
}

// Returns the attribute `nome` of `nodo` or of its nearest ancestor that
// has it, or "".
std::string ereditato(const xmlNode* nodo, const char* nome) {
  for (; nodo != nullptr && nodo->type == XML_ELEMENT_NODE;
       nodo = nodo->parent) {
    std::string valore = attributo(nodo, nome);
    if (!valore.empty()) {
      return valore;
    }
  }
  return "";
}

// Returns the number in attribute `nome` of `nodo`, 0 when there is none.
double numeroDi(const xmlNode* nodo, const char* nome) {
  const std::string valore = attributo(nodo, nome);
  return valore.empty() ? 0 : std::strtod(valore.c_str(), nullptr);
}

// Returns whether `nodo` is inside the group of id `gruppo`.
bool dentroDi(const xmlNode* nodo, std::string_view gruppo) {
  for (; nodo != nullptr && nodo->type == XML_ELEMENT_NODE;
       nodo = nodo->parent) {
    if (attributo(nodo, "id") == gruppo) {
      return true;
    }
  }
  return false;
}

// The part of the size of the text that its narrow characters take at
// least across, and the others, digits and most letters: less than any
// renderer's sans-serif font draws, so that a box found crossed is crossed.
constexpr double kStretto = 0.25;
constexpr double kLarghezzaMinima = 0.5;

// Returns how many sizes of the text the UTF-8 `testo` takes at least,
// across.
double caratteri(std::string_view testo) {
  double larghezza = 0;
  for (const char byte : testo) {
    constexpr unsigned kMaschera = 0xC0;
    constexpr unsigned kSeguito = 0x80;
    if ((static_cast<unsigned char>(byte) & kMaschera) == kSeguito) {
      continue;
    }
    // A space, the punctuation and the letters as narrow as a stroke; the
    // middle dot, the minus and the subscripts start with a byte above.
    const bool stretto = std::string_view(" ,.:;()'!|iIjJlfrt").find(byte) !=
                             std::string_view::npos ||
                         static_cast<unsigned char>(byte) >= kMaschera;
    larghezza += stretto ? kStretto : kLarghezzaMinima;
  }
  return larghezza;
}

// The part of the size of the text that its letters take at least above
// and below the baseline.
constexpr double kSopraMinimo = 0.7;
constexpr double kSottoMinimo = 0.2;

// Returns the box that the letters of the <text> `nodo` fill at least.
Scatola scatolaDelTesto(const xmlNode* nodo) {
  const double corpo =
      std::strtod(ereditato(nodo, "font-size").c_str(), nullptr);
  double larghezza = 0;
  for (const xmlNode* figlio = nodo->children; figlio != nullptr;
       figlio = figlio->next) {
    if (figlio->type == XML_TEXT_NODE) {
      larghezza += caratteri(testo(figlio->content)) * corpo;
    } else if (figlio->type == XML_ELEMENT_NODE) {
      const std::unique_ptr<xmlChar, xmlFreeFunc> contenuto(
          xmlNodeGetContent(figlio), xmlFree);
      const std::string proprio = attributo(figlio, "font-size");
      const double suo =
          proprio.empty() ? corpo : std::strtod(proprio.c_str(), nullptr);
      larghezza += caratteri(testo(contenuto.get())) * suo;
    }
  }
  const std::string ancora = ereditato(nodo, "text-anchor");
  double sinistra = numeroDi(nodo, "x");
  if (ancora == "middle") {
    sinistra -= larghezza / 2;
  } else if (ancora == "end") {
    sinistra -= larghezza;
  }
  const double base = numeroDi(nodo, "y");
  return {sinistra, base - kSopraMinimo * corpo, sinistra + larghezza,
          base + kSottoMinimo * corpo};
}

// Returns the pieces of the path data `d`, of "M x y Q x y x y" commands,
// each quadratic arc as a fine chain of straight pieces.
std::vector<std::pair<Punto2, Punto2>> pezziDelPercorso(const std::string& d) {
  std::vector<std::pair<Punto2, Punto2>> pezzi;
  std::istringstream lettura(d);
  std::string comando;
  Punto2 corrente;
  while (lettura >> comando) {
    if (comando == "M") {
      lettura >> corrente.x >> corrente.y;
    } else if (comando == "L") {
      Punto2 fine;
      lettura >> fine.x >> fine.y;
      pezzi.emplace_back(corrente, fine);
      corrente = fine;
    } else if (comando == "Q") {
      Punto2 controllo;
      Punto2 fine;
      lettura >> controllo.x >> controllo.y >> fine.x >> fine.y;
      // A piece for every half pixel along the control polygon.
      const double lungo =
          std::hypot(controllo.x - corrente.x, controllo.y - corrente.y) +
          std::hypot(fine.x - controllo.x, fine.y - controllo.y);
      constexpr double kPerPixel = 2;
      constexpr double kMassimo = 20000;
      const int passi = static_cast<int>(
          std::clamp(std::ceil(lungo * kPerPixel), 1.0, kMassimo));
      Punto2 prima = corrente;
      for (int i = 1; i <= passi; ++i) {
        const double t = static_cast<double>(i) / passi;
        const double s = 1 - t;
        const Punto2 dopo{
            s * s * corrente.x + 2 * s * t * controllo.x + t * t * fine.x,
            s * s * corrente.y + 2 * s * t * controllo.y + t * t * fine.y};
        pezzi.emplace_back(prima, dopo);
        prima = dopo;
      }
      corrente = fine;
    } else {
      break;
    }
  }
  return pezzi;
}

// Returns the outline of the rectangle `scatola`.
std::vector<std::pair<Punto2, Punto2>> bordo(const Scatola& scatola) {
  const Punto2 a{scatola.sinistra, scatola.alto};
  const Punto2 b{scatola.destra, scatola.alto};
  const Punto2 c{scatola.destra, scatola.basso};
  const Punto2 d{scatola.sinistra, scatola.basso};
  return {{a, b}, {b, c}, {c, d}, {d, a}};
}

// What the picture paints, in order.
struct Pittura {
  std::vector<Tratto> tratti;
  std::vector<Scritta> scritte;
  std::vector<Fondo> fondi;
  // The marked points' circles, which nothing may cover.
  std::vector<Tratto> segni;
};

// Returns the box of the tip that the arrow marker draws at the end of
// the line from `inizio` to `fine`: 12 pixels back along it, 6 either side.
std::optional<Scatola> punta(Punto2 inizio, Punto2 fine) {
  const double lungo = std::hypot(fine.x - inizio.x, fine.y - inizio.y);
  if (!(lungo > 0)) {
    return std::nullopt;
  }
  constexpr double kPunta = 12;
  constexpr double kMezza = 6;
  const double versoX = (fine.x - inizio.x) / lungo;
  const double versoY = (fine.y - inizio.y) / lungo;
  const Punto2 dietro{fine.x - kPunta * versoX, fine.y - kPunta * versoY};
  const std::array<Punto2, 2> lati{
      {{dietro.x - kMezza * versoY, dietro.y + kMezza * versoX},
       {dietro.x + kMezza * versoY, dietro.y - kMezza * versoX}}};
  Scatola scatola{fine.x, fine.y, fine.x, fine.y};
  for (const Punto2& lato : lati) {
    scatola = {std::min(scatola.sinistra, lato.x),
               std::min(scatola.alto, lato.y), std::max(scatola.destra, lato.x),
               std::max(scatola.basso, lato.y)};
  }
  return scatola;
}

// Returns what kind of stroke `nodo` draws.
Genere genereDi(const xmlNode* nodo) {
  const std::string nome = attributo(nodo, "id");
  if (dentroDi(nodo, "griglia")) {
    return Genere::kGriglia;
  }
  if (nome.find("retta") != std::string::npos ||
      nome.find("parabola") != std::string::npos) {
    return Genere::kCurva;
  }
  return Genere::kAltro;
}

// Adds to `pittura` what the element `nodo` itself paints, the `ordine`-th.
void dipingiUno(const xmlNode* nodo, std::size_t ordine, Pittura& pittura) {
  const std::string_view nome = testo(nodo->name);
  const Genere genere = genereDi(nodo);
  if (nome == "line") {
    const Punto2 inizio{numeroDi(nodo, "x1"), numeroDi(nodo, "y1")};
    const Punto2 fine{numeroDi(nodo, "x2"), numeroDi(nodo, "y2")};
    pittura.tratti.push_back(
        {{{inizio, fine}},
         attributo(nodo, "marker-end").empty() ? std::nullopt
                                               : punta(inizio, fine),
         genere,
         ordine,
         genere == Genere::kGriglia ? "a grid line" : "a line",
         std::nullopt});
  } else if (nome == "path") {
    pittura.tratti.push_back({pezziDelPercorso(attributo(nodo, "d")),
                              std::nullopt, genere, ordine, "a curve",
                              std::nullopt});
  } else if (nome == "circle") {
    const double raggio = numeroDi(nodo, "r");
    const double cx = numeroDi(nodo, "cx");
    const double cy = numeroDi(nodo, "cy");
    Tratto tratto{
        {},         Scatola{cx - raggio, cy - raggio, cx + raggio, cy + raggio},
        genere,     ordine,
        "a circle", std::nullopt};
    const std::string segno = attributo(nodo, "id");
    if (!segno.empty()) {
      tratto.nome = "the mark " + segno;
      pittura.segni.push_back(tratto);
    }
    pittura.tratti.push_back(tratto);
  } else if (nome == "rect" && attributo(nodo, "width") != "100%") {
    const double x = numeroDi(nodo, "x");
    const double y = numeroDi(nodo, "y");
    const Scatola scatola{x, y, x + numeroDi(nodo, "width"),
                          y + numeroDi(nodo, "height")};
    if (!attributo(nodo, "stroke").empty()) {
      pittura.tratti.push_back({bordo(scatola), std::nullopt, genere, ordine,
                                "a frame", std::nullopt});
    }
    if (attributo(nodo, "fill") == "white") {
      pittura.fondi.push_back(
          {scatola, ordine, !attributo(nodo, "stroke").empty()});
    }
  } else if (nome == "text") {
    const std::unique_ptr<xmlChar, xmlFreeFunc> contenuto(
        xmlNodeGetContent(nodo), xmlFree);
    pittura.scritte.push_back({scatolaDelTesto(nodo),
                               dentroDi(nodo, "etichette"), ordine,
                               std::string(testo(contenuto.get())),
                               dentroDi(nodo, "nomi-degli-assi")});
  }
}

// Returns what the picture whose root is `radice` paints, in document
// order; not what its definitions, title and description hold.
Pittura dipingi(const xmlNode* radice) {
  // The rectangles of the clip paths, by their references.
  std::vector<std::pair<std::string, Scatola>> ritagli;
  for (const xmlNode* nodo : elementiDi(radice)) {
    if (testo(nodo->name) == "rect" && nodo->parent != nullptr &&
        testo(nodo->parent->name) == "clipPath") {
      const double x = numeroDi(nodo, "x");
      const double y = numeroDi(nodo, "y");
      ritagli.emplace_back("url(#" + attributo(nodo->parent, "id") + ")",
                           Scatola{x, y, x + numeroDi(nodo, "width"),
                                   y + numeroDi(nodo, "height")});
    }
  }
  Pittura pittura;
  std::size_t ordine = 0;
  std::vector<const xmlNode*> daVedere{radice};
  while (!daVedere.empty()) {
    const xmlNode* nodo = daVedere.back();
    daVedere.pop_back();
    const std::string_view nome = testo(nodo->name);
    if (nome == "defs" || nome == "title" || nome == "desc") {
      continue;
    }
    const std::size_t prima = pittura.tratti.size();
    dipingiUno(nodo, ++ordine, pittura);
    const std::string ritaglio = ereditato(nodo, "clip-path");
    const auto suo =
        std::find_if(ritagli.begin(), ritagli.end(),
                     [&](const auto& uno) { return uno.first == ritaglio; });
    if (suo != ritagli.end()) {
      for (std::size_t i = prima; i < pittura.tratti.size(); ++i) {
        pittura.tratti[i].ritaglio = suo->second;
      }
    }
    if (nome == "text") {
      continue;
    }
    std::vector<const xmlNode*> figli;
    for (const xmlNode* figlio = elemento(nodo->children); figlio != nullptr;
         figlio = elemento(figlio->next)) {
      figli.push_back(figlio);
    }
    daVedere.insert(daVedere.end(), figli.rbegin(), figli.rend());
  }
  return pittura;
}

// Returns what crosses `scritta` among what `pittura` paints, or "".
std::string problemaDellaScritta(const Scritta& scritta,
                                 const Pittura& pittura) {
  std::size_t coperto = 0;
  std::size_t incorniciato = 0;
  for (const Fondo& fondo : pittura.fondi) {
    if (fondo.ordine < scritta.ordine &&
        contiene(fondo.scatola, scritta.scatola)) {
      coperto = std::max(coperto, fondo.ordine);
      if (fondo.incorniciato) {
        incorniciato = std::max(incorniciato, fondo.ordine);
      }
    }
  }
  for (const Tratto& tratto : pittura.tratti) {
    if (!entra(tratto, scritta.scatola) || tratto.ordine < incorniciato) {
      continue;
    }
    const bool nascosto = tratto.ordine < coperto;
    const bool ammesso = tratto.genere == Genere::kGriglia;
    if (!nascosto || !ammesso) {
      return tratto.nome + " crosses the label " + scritta.testo;
    }
  }
  for (const Scritta& altra : pittura.scritte) {
    if (&altra != &scritta && siSovrappongono(altra.scatola, scritta.scatola)) {
      return "the labels " + altra.testo + " and " + scritta.testo + " overlap";
    }
    if (&altra != &scritta && scritta.diUnSegno &&
        (altra.diUnSegno || altra.nomeDiAsse) &&
        leggonoInsieme(scritta.scatola, altra.scatola)) {
      return "the labels " + scritta.testo + " and " + altra.testo +
             " read as one";
    }
  }
  return "";
}

// Returns what `fondo` hides among what `pittura` paints before it, or "".
std::string problemaDelFondo(const Fondo& fondo, const Pittura& pittura) {
  for (const Tratto& segno : pittura.segni) {
    if (segno.ordine < fondo.ordine && entra(segno, fondo.scatola)) {
      return "a white ground covers " + segno.nome;
    }
  }
  for (const Scritta& scritta : pittura.scritte) {
    if (scritta.ordine < fondo.ordine &&
        siSovrappongono(scritta.scatola, fondo.scatola)) {
      return "a white ground covers the label " + scritta.testo;
    }
  }
  return "";
}

// Returns what crosses a label of the picture whose root is `radice`, or
// "": no stroke may show through a label's box, which it would strike
// through, nor may a white ground hide a mark or a label. A label may hide
// under its white ground the grid; nothing else, a curve least of all.
std::string problemaDelleScritte(const xmlNode* radice) {
  const Pittura pittura = dipingi(radice);
  for (const Scritta& scritta : pittura.scritte) {
    std::string problema = problemaDellaScritta(scritta, pittura);
    if (!problema.empty()) {
      return problema;
    }
  }
  for (const Fondo& fondo : pittura.fondi) {
    std::string problema = problemaDelFondo(fondo, pittura);
    if (!problema.empty()) {
      return problema;
    }
  }
  return "";
}

// The superscript digits and minus, which some fonts lack.
constexpr std::array<std::string_view, 11> kApici = {
    "\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074", "\u2075",
    "\u2076", "\u2077", "\u2078", "\u2079", "\u207b"};

// Returns the content of the <text> `nodo` as a person reads it: what a
// smaller <tspan> raises, in superscript characters.
std::string leggibile(const xmlNode* nodo) {
  std::string risultato;
  for (const xmlNode* figlio = nodo->children; figlio != nullptr;
       figlio = figlio->next) {
    const std::unique_ptr<xmlChar, xmlFreeFunc> contenuto(
        xmlNodeGetContent(figlio), xmlFree);
    const std::string_view parte = testo(contenuto.get());
    if (figlio->type != XML_ELEMENT_NODE ||
        attributo(figlio, "font-size").empty()) {
      risultato += parte;
      continue;
    }
    for (std::size_t i = 0; i < parte.size(); ++i) {
      if (parte[i] >= '0' && parte[i] <= '9') {
        risultato += kApici.at(static_cast<std::size_t>(parte[i] - '0'));
      } else if (parte.substr(i, 3) == "\u2212") {
        risultato += kApici.back();
        i += 2;
      } else {
        risultato += parte[i];
      }
    }
  }
  return risultato;
}

// Returns what is wrong with the drawn text `contenuto` of `nodo`, or "":
// a superscript character, which a renderer may lack; a legend smaller
// than 12 pixels; a distance written 0, which a point off a curve is not.
std::string problemaDelDisegnato(const xmlNode* nodo,
                                 std::string_view contenuto) {
  for (const std::string_view apice : kApici) {
    if (contenuto.find(apice) != std::string_view::npos) {
      return "a drawn text has a superscript character: " +
             std::string(contenuto);
    }
  }
  constexpr double kCorpoMinimo = 12;
  if (dentroDi(nodo, "legenda") &&
      std::strtod(ereditato(nodo, "font-size").c_str(), nullptr) <
          kCorpoMinimo) {
    return "a line of the legend is smaller than 12 px: " +
           std::string(contenuto);
  }
  const std::string_view zero = "dista 0";
  const std::size_t dove = contenuto.find(zero);
  if (dove != std::string_view::npos) {
    const std::string_view dopo = contenuto.substr(dove + zero.size());
    if (dopo.empty() ||
        (dopo.front() != '.' && (dopo.front() < '0' || dopo.front() > '9'))) {
      return "a distance is written 0: " + std::string(contenuto);
    }
  }
  return "";
}

// Returns what is wrong with the labels of the grid under `radice`, or "":
// both axes write all their numbers, 0 aside, as m·10ⁿ, with a raised
// exponent, or none of them; and none written out has more than five
// digits.
std::string problemaDegliAssi(const xmlNode* radice) {
  int conPotenza = 0;
  int senza = 0;
  for (const xmlNode* nodo : elementiDi(radice)) {
    if (testo(nodo->name) != "text" ||
        !(dentroDi(nodo, "tacche-x") || dentroDi(nodo, "tacche-y")) ||
        leggibile(nodo) == "0") {
      continue;
    }
    if (elemento(nodo->children) != nullptr) {
      ++conPotenza;
      continue;
    }
    ++senza;
    const std::string numero = leggibile(nodo);
    constexpr std::ptrdiff_t kCifre = 5;
    if (std::count_if(numero.begin(), numero.end(), [](char carattere) {
          return carattere >= '0' && carattere <= '9';
        }) > kCifre) {
      return "a number of an axis writes out more than five digits: " + numero;
    }
  }
  if (conPotenza > 0 && senza > 0) {
    return "the numbers of the axes mix two notations";
  }
  return "";
}

// A marked point: its id, its centre and its radius.
struct Segno {
  std::string id;
  Punto2 centro;
  double raggio = 0;
};

// A line that joins a label to its mark: the mark's id and its ends.
struct Filo {
  std::string id;
  Punto2 inizio;
  Punto2 fine;
};

// Returns on which side of the line through `a` and `b` `c` lies: 1, −1,
// or 0 on it.
int lato(Punto2 a, Punto2 b, Punto2 c) {
  const double prodotto = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return static_cast<int>(prodotto > 0) - static_cast<int>(prodotto < 0);
}

// Returns whether the segments from `a` to `b` and from `c` to `d` cross,
// each passing strictly between the other's ends.
bool siTagliano(Punto2 a, Punto2 b, Punto2 c, Punto2 d) {
  return lato(a, b, c) * lato(a, b, d) < 0 && lato(c, d, a) * lato(c, d, b) < 0;
}

// Returns the distance from `punto` to the segment from `a` to `b`.
double dalSegmento(Punto2 punto, Punto2 a, Punto2 b) {
  const double lungoX = b.x - a.x;
  const double lungoY = b.y - a.y;
  const double quadrato = lungoX * lungoX + lungoY * lungoY;
  const double t =
      quadrato > 0
          ? std::clamp(((punto.x - a.x) * lungoX + (punto.y - a.y) * lungoY) /
                           quadrato,
                       0.0, 1.0)
          : 0.0;
  return std::hypot(punto.x - a.x - t * lungoX, punto.y - a.y - t * lungoY);
}

// Returns the distance from `punto` to the nearest point of `scatola`.
double distanza(const Scatola& scatola, Punto2 punto) {
  const double x =
      std::max({scatola.sinistra - punto.x, 0.0, punto.x - scatola.destra});
  const double y =
      std::max({scatola.alto - punto.y, 0.0, punto.y - scatola.basso});
  return std::hypot(x, y);
}

// The marks of a picture, the boxes of their labels by the marks' ids, the
// lines that join marks to their labels, the axes, and the curves of the
// picture's area, each a chain of straight pieces.
struct Nomi {
  std::vector<Segno> segni;
  std::vector<std::pair<std::string, Scatola>> etichette;
  std::vector<Filo> fili;
  std::optional<double> asseX;
  std::optional<double> asseY;
  std::vector<std::vector<std::pair<Punto2, Punto2>>> curve;
  // The radius of the magnifier's circle around the point, if there is one,
  // which the point's label stands out of.
  double cerchio = 0;
};

// Returns whether `nodo` draws a curve of the picture's area: the line, the
// parabola or a tangent, not the magnifier's nor the legend's samples.
bool curvaDellArea(const xmlNode* nodo) {
  const std::string chi = attributo(nodo, "id");
  return chi == "retta" || chi == "parabola" || chi.rfind("tangente-", 0) == 0;
}

// Returns the straight pieces of the curve that `nodo`, a path or a line,
// draws.
std::vector<std::pair<Punto2, Punto2>> pezziDellaCurva(const xmlNode* nodo) {
  if (testo(nodo->name) == "path") {
    return pezziDelPercorso(attributo(nodo, "d"));
  }
  return {{{numeroDi(nodo, "x1"), numeroDi(nodo, "y1")},
           {numeroDi(nodo, "x2"), numeroDi(nodo, "y2")}}};
}

// Returns the marks, labels, lines and axes under `radice`.
Nomi nomiDi(const xmlNode* radice) {
  Nomi nomi;
  std::optional<Scatola> fondo;
  double cerchio = 0;
  for (const xmlNode* nodo : elementiDi(radice)) {
    const std::string_view nome = testo(nodo->name);
    const std::string chi = attributo(nodo, "id");
    if (nome == "circle" && !chi.empty() && chi.rfind("lente", 0) != 0) {
      nomi.segni.push_back({chi,
                            {numeroDi(nodo, "cx"), numeroDi(nodo, "cy")},
                            numeroDi(nodo, "r")});
    } else if (nome == "circle" && chi.empty() && dentroDi(nodo, "lente")) {
      cerchio = numeroDi(nodo, "r");
    } else if (curvaDellArea(nodo)) {
      nomi.curve.push_back(pezziDellaCurva(nodo));
    } else if (nome == "line" && dentroDi(nodo, "assi")) {
      if (numeroDi(nodo, "y1") == numeroDi(nodo, "y2")) {
        nomi.asseX = numeroDi(nodo, "y1");
      } else {
        nomi.asseY = numeroDi(nodo, "x1");
      }
    } else if (nome == "line" && chi.rfind("filo-", 0) == 0) {
      nomi.fili.push_back({chi.substr(std::string_view("filo-").size()),
                           {numeroDi(nodo, "x1"), numeroDi(nodo, "y1")},
                           {numeroDi(nodo, "x2"), numeroDi(nodo, "y2")}});
    } else if (nome == "rect" && attributo(nodo, "fill") == "white") {
      // A label's box is its white ground, which holds its letters.
      const double x = numeroDi(nodo, "x");
      const double y = numeroDi(nodo, "y");
      fondo = Scatola{x, y, x + numeroDi(nodo, "width"),
                      y + numeroDi(nodo, "height")};
    } else if (nome == "text" && chi.rfind("etichetta-", 0) == 0) {
      const Scatola lettere = scatolaDelTesto(nodo);
      nomi.etichette.emplace_back(
          chi.substr(std::string_view("etichetta-").size()),
          fondo && contiene(*fondo, lettere) ? *fondo : lettere);
    }
  }
  nomi.cerchio = cerchio;
  return nomi;
}

// To the hundredths that the positions are written with.
constexpr double kAgioDeiNomi = 0.02;

// Returns whether `scatola`, the label of `segno`, stands across the axis
// at `asse` from it, farther than its own height from it: the x axis,
// horizontal, when `orizzontale`.
bool oltreLAsse(std::optional<double> asse, bool orizzontale,
                const Segno& segno, const Scatola& scatola) {
  const double centro = orizzontale ? segno.centro.y : segno.centro.x;
  const double prima = orizzontale ? scatola.alto : scatola.sinistra;
  const double dopo = orizzontale ? scatola.basso : scatola.destra;
  const double altezza = scatola.basso - scatola.alto;
  if (!asse || std::fabs(centro - *asse) < altezza + kAgioDeiNomi) {
    return false;
  }
  return centro < *asse ? dopo > *asse + kAgioDeiNomi
                        : prima < *asse - kAgioDeiNomi;
}

// Returns whether a curve of `nomi` stands between `segno` and the box of
// its label, `scatola`: one that crosses the way from the mark's circle to
// the box's nearest point, and does not pass through the mark itself, about
// which a label may stand on either side of it.
bool oltreUnaCurva(const Segno& segno, const Scatola& scatola,
                   const Nomi& nomi) {
  const Punto2 vicino{
      std::clamp(segno.centro.x, scatola.sinistra, scatola.destra),
      std::clamp(segno.centro.y, scatola.alto, scatola.basso)};
  const double lungo =
      std::hypot(vicino.x - segno.centro.x, vicino.y - segno.centro.y);
  const double raggio =
      segno.id == "punto" ? std::max(segno.raggio, nomi.cerchio) : segno.raggio;
  // Out of the circle, and half a pixel short of the box, beyond the
  // hundredths that positions are written with.
  constexpr double kFuori = 2;
  constexpr double kCorto = 0.5;
  if (lungo <= raggio + kFuori + kCorto) {
    return false;
  }
  const auto lungoLaVia = [&](double tratto) {
    return Punto2{
        segno.centro.x + (vicino.x - segno.centro.x) * tratto / lungo,
        segno.centro.y + (vicino.y - segno.centro.y) * tratto / lungo};
  };
  const Punto2 dalSegno = lungoLaVia(raggio + kFuori);
  const Punto2 allaScatola = lungoLaVia(lungo - kCorto);
  const double dentro = raggio / 2 + kCorto;
  const Scatola nelSegno{segno.centro.x - dentro, segno.centro.y - dentro,
                         segno.centro.x + dentro, segno.centro.y + dentro};
  return std::any_of(
      nomi.curve.begin(), nomi.curve.end(), [&](const auto& pezzi) {
        const auto entra = [&](const auto& pezzo) {
          return segmentoEntra(pezzo.first, pezzo.second, nelSegno);
        };
        const auto taglia = [&](const auto& pezzo) {
          return siTagliano(pezzo.first, pezzo.second, dalSegno, allaScatola);
        };
        return std::none_of(pezzi.begin(), pezzi.end(), entra) &&
               std::any_of(pezzi.begin(), pezzi.end(), taglia);
      });
}

// Returns what is wrong with the label of `segno` among `nomi`, or "".
std::string problemaDelNome(const Segno& segno, const Nomi& nomi) {
  const auto sua = std::find_if(
      nomi.etichette.begin(), nomi.etichette.end(),
      [&](const auto& etichetta) { return etichetta.first == segno.id; });
  if (sua == nomi.etichette.end()) {
    // The point's dot, which no circle is, the legend names always.
    return segno.id == "punto" ? "" : "the mark " + segno.id + " has no name";
  }
  const Scatola& scatola = sua->second;
  const bool conFilo =
      std::any_of(nomi.fili.begin(), nomi.fili.end(),
                  [&](const Filo& filo) { return filo.id == segno.id; });
  const double suo = distanza(scatola, segno.centro);
  for (const Segno& altro : nomi.segni) {
    if (!conFilo && &altro != &segno &&
        distanza(scatola, altro.centro) + kAgioDeiNomi < suo) {
      return "the label of " + segno.id + " is nearer to " + altro.id;
    }
  }
  if (!conFilo && oltreUnaCurva(segno, scatola, nomi)) {
    return "the label of " + segno.id + " is across a curve from it";
  }
  if (oltreLAsse(nomi.asseX, true, segno, scatola)) {
    return "the label of " + segno.id + " is across the x axis from it";
  }
  if (oltreLAsse(nomi.asseY, false, segno, scatola)) {
    return "the label of " + segno.id + " is across the y axis from it";
  }
  return "";
}

// Returns what is wrong with the lines that join labels to their marks
// among `nomi`, or "": two that cross, or one that passes within 3 pixels
// of another mark's circle, which it would seem to join, unless that mark
// is within 13 pixels of its own, where no line could keep clear of it;
// a tenth more for the hundredths that positions are written with.
std::string problemaDeiFili(const Nomi& nomi) {
  for (const Filo& filo : nomi.fili) {
    const auto suo =
        std::find_if(nomi.segni.begin(), nomi.segni.end(),
                     [&](const Segno& segno) { return segno.id == filo.id; });
    const auto accanto = [&](const Segno& segno) {
      constexpr double kAccanto = 13.1;
      return suo != nomi.segni.end() &&
             std::hypot(segno.centro.x - suo->centro.x,
                        segno.centro.y - suo->centro.y) <= kAccanto;
    };
    for (const Filo& altro : nomi.fili) {
      if (&filo < &altro &&
          siTagliano(filo.inizio, filo.fine, altro.inizio, altro.fine)) {
        return "the lines of " + filo.id + " and " + altro.id + " cross";
      }
    }
    for (const Segno& segno : nomi.segni) {
      constexpr double kAccosto = 3;
      if (segno.id != filo.id && !accanto(segno) &&
          dalSegmento(segno.centro, filo.inizio, filo.fine) <
              segno.raggio + kAccosto) {
        return "the line of " + filo.id + " passes by the mark " + segno.id;
      }
    }
  }
  return "";
}

// Returns what is wrong with the names of the marked points under
// `radice`, or "": two marks on one spot, which share one; a circle
// without its label, id "etichetta-" and its own; a label nearer to another
// mark than to its own, or across a curve from it, unless a line, id "filo-"
// and its mark's, joins them; a label across an axis from its mark farther
// than its own height from it; two such lines that cross, or one that
// passes by another mark.
std::string problemaDeiNomi(const xmlNode* radice) {
  const Nomi nomi = nomiDi(radice);
  for (const Segno& uno : nomi.segni) {
    for (const Segno& altro : nomi.segni) {
      // The program puts on one spot the marks within 4 pixels; their
      // centres are written to hundredths.
      constexpr double kStessoPunto = 3.98;
      if (&uno < &altro &&
          std::hypot(uno.centro.x - altro.centro.x,
                     uno.centro.y - altro.centro.y) < kStessoPunto) {
        return "the marks " + uno.id + " and " + altro.id +
               " are on one spot, with two names";
      }
    }
  }
  for (const Segno& segno : nomi.segni) {
    std::string problema = problemaDelNome(segno, nomi);
    if (!problema.empty()) {
      return problema;
    }
  }
  return problemaDeiFili(nomi);
}

// Returns what is wrong with the order in which the picture whose root is
// `radice` paints its axes, or "": after the line and the parabola, which
// are thicker, so that neither hides any part of an axis along it.
std::string problemaDegliAssiSotto(const xmlNode* radice) {
  bool assi = false;
  for (const xmlNode* nodo : elementiDi(radice)) {
    const std::string chi = attributo(nodo, "id");
    assi = assi || chi == "assi";
    if (assi && (chi == "retta" || chi == "parabola")) {
      return "the curve " + attributo(nodo, "id") + " is painted over the axes";
    }
  }
  return "";
}

// Returns what is wrong with how the picture whose root is `radice` draws
// its labels, or "": the notation of the axes, the names of the marks, and
// what crosses the labels; and whether a curve covers the axes.
std::string problemaDelDisegno(const xmlNode* radice) {
  for (const auto problema : {&problemaDegliAssi, &problemaDeiNomi,
                              &problemaDelleScritte, &problemaDegliAssiSotto}) {
    std::string trovato = problema(radice);
    if (!trovato.empty()) {
      return trovato;
    }
  }
  return "";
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
  bool punto = false;
  for (const xmlNode* nodo : elementiDi(radice)) {
    std::string problema = problemaDegliAttributi(nodo, punto);
    if (problema.empty() && testo(nodo->name) == "text") {
      const std::unique_ptr<xmlChar, xmlFreeFunc> contenuto(
          xmlNodeGetContent(nodo), xmlFree);
      problema = problemaDelTesto(testo(contenuto.get()));
      if (problema.empty()) {
        problema = problemaDelDisegnato(nodo, testo(contenuto.get()));
      }
    }
    if (!problema.empty()) {
      return problema;
    }
  }
  if (!punto) {
    return "it has no element with id punto";
  }
  std::string problema = problemaDelDisegno(radice);
  if (!problema.empty()) {
    return problema;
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
  for (const xmlNode* nodo : elementiDi(xmlDocGetRootElement(letto.get()))) {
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
    return leggibile(nodo);
  });
}
