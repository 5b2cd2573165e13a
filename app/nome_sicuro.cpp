#include "app/nome_sicuro.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace app {

namespace {

// The ASCII bytes are printable from the space up, but for DEL.
constexpr unsigned char kPrimoStampabile = 0x20;
constexpr unsigned char kCancella = 0x7f;
constexpr unsigned char kPrimoNonAscii = 0x80;

// Every byte of a UTF-8 character after the first is in this range.
constexpr unsigned char kSeguitoMinimo = 0x80;
constexpr unsigned char kSeguitoMassimo = 0xbf;

// The well-formed UTF-8 characters beyond ASCII that are printable, by the
// range of their first byte: their length, and the range of their second
// byte, which rules out the overlong forms, the surrogates, what lies past
// U+10FFFF, and the C1 controls U+0080 to U+009F, which some terminals
// obey as they obey ESC.
struct Forma {
  unsigned char primoMinimo;
  unsigned char primoMassimo;
  std::size_t lunghezza;
  unsigned char secondoMinimo;
  unsigned char secondoMassimo;
};
constexpr std::array kForme{
    Forma{0xc2, 0xc2, 2, 0xa0, 0xbf}, Forma{0xc3, 0xdf, 2, 0x80, 0xbf},
    Forma{0xe0, 0xe0, 3, 0xa0, 0xbf}, Forma{0xe1, 0xec, 3, 0x80, 0xbf},
    Forma{0xed, 0xed, 3, 0x80, 0x9f}, Forma{0xee, 0xef, 3, 0x80, 0xbf},
    Forma{0xf0, 0xf0, 4, 0x90, 0xbf}, Forma{0xf1, 0xf3, 4, 0x80, 0xbf},
    Forma{0xf4, 0xf4, 4, 0x80, 0x8f},
};

// Returns the length of the printable UTF-8 character that `testo` starts
// with, or 0 if it starts with a control character or with bytes that are
// not UTF-8.
std::size_t carattereStampabile(std::string_view testo) {
  const auto byte = [&testo](std::size_t indice) {
    return static_cast<unsigned char>(testo[indice]);
  };
  const unsigned char primo = byte(0);
  if (primo < kPrimoNonAscii) {
    return primo >= kPrimoStampabile && primo != kCancella ? 1 : 0;
  }
  const auto* const forma =
      std::find_if(kForme.begin(), kForme.end(), [primo](const Forma& voce) {
        return primo >= voce.primoMinimo && primo <= voce.primoMassimo;
      });
  if (forma == kForme.end() || testo.size() < forma->lunghezza ||
      byte(1) < forma->secondoMinimo || byte(1) > forma->secondoMassimo) {
    return 0;
  }
  for (std::size_t indice = 2; indice < forma->lunghezza; ++indice) {
    if (byte(indice) < kSeguitoMinimo || byte(indice) > kSeguitoMassimo) {
      return 0;
    }
  }
  return forma->lunghezza;
}

// Returns true if and only if `nome` holds only printable UTF-8.
bool tuttoStampabile(std::string_view nome) {
  while (!nome.empty()) {
    const std::size_t lunghezza = carattereStampabile(nome);
    if (lunghezza == 0) {
      return false;
    }
    nome.remove_prefix(lunghezza);
  }
  return true;
}

// Returns `byte` as it is written inside $'...': a letter for the usual
// controls, three octal digits for any other byte.
std::string escape(unsigned char byte) {
  switch (byte) {
    case '\a':
      return "\\a";
    case '\b':
      return "\\b";
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\v':
      return "\\v";
    case '\f':
      return "\\f";
    case '\r':
      return "\\r";
    default:
      break;
  }
  constexpr unsigned kBitsDiUnaCifra = 3;
  constexpr unsigned kCifra = 07;
  return {'\\', static_cast<char>('0' + (byte >> (2 * kBitsDiUnaCifra))),
          static_cast<char>('0' + ((byte >> kBitsDiUnaCifra) & kCifra)),
          static_cast<char>('0' + (byte & kCifra))};
}

}  // namespace

std::string nomeSicuro(std::string_view nome) {
  if (tuttoStampabile(nome)) {
    return std::string(nome);
  }
  // Printable runs go between single quotes, each other byte into $'...';
  // runs of such bytes share one $'...'.
  std::string quotato = "'";
  bool inEscape = false;
  while (!nome.empty()) {
    const std::size_t lunghezza = carattereStampabile(nome);
    if (lunghezza == 0) {
      quotato += inEscape ? "" : "'$'";
      inEscape = true;
      quotato += escape(static_cast<unsigned char>(nome.front()));
      nome.remove_prefix(1);
      continue;
    }
    quotato += inEscape ? "''" : "";
    inEscape = false;
    const std::string_view carattere = nome.substr(0, lunghezza);
    quotato += carattere == "'" ? "'\\''" : std::string(carattere);
    nome.remove_prefix(lunghezza);
  }
  quotato += '\'';
  return quotato;
}

std::string nomeSicuroTraApici(std::string_view nome) {
  if (tuttoStampabile(nome)) {
    return "'" + std::string(nome) + "'";
  }
  return nomeSicuro(nome);
}

}  // namespace app
