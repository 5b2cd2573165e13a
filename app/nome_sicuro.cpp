#include "nome_sicuro.h"

#include <array>
#include <cstddef>

namespace {

// Returns the length of the printable UTF-8 character that `testo` starts
// with, or 0 if it starts with a control character (C0, DEL or C1) or with
// bytes that are not UTF-8: no overlong forms, no surrogates, nothing
// beyond U+10FFFF.
std::size_t carattereStampabile(std::string_view testo) {
  const auto byte = [&testo](std::size_t i) {
    return static_cast<unsigned char>(testo[i]);
  };
  const unsigned char primo = byte(0);
  if (primo < 0x20 || primo == 0x7f) {
    return 0;
  }
  if (primo < 0x80) {
    return 1;
  }
  // The lead byte gives the length and the range of the second byte, which
  // rules out the overlong forms, the surrogates and what is past U+10FFFF.
  std::size_t lunghezza = 0;
  unsigned char minimo = 0x80;
  unsigned char massimo = 0xbf;
  if (primo >= 0xc2 && primo <= 0xdf) {
    lunghezza = 2;
  } else if (primo >= 0xe0 && primo <= 0xef) {
    lunghezza = 3;
    minimo = primo == 0xe0 ? 0xa0 : minimo;
    massimo = primo == 0xed ? 0x9f : massimo;
  } else if (primo >= 0xf0 && primo <= 0xf4) {
    lunghezza = 4;
    minimo = primo == 0xf0 ? 0x90 : minimo;
    massimo = primo == 0xf4 ? 0x8f : massimo;
  } else {
    return 0;
  }
  if (testo.size() < lunghezza || byte(1) < minimo || byte(1) > massimo) {
    return 0;
  }
  for (std::size_t i = 2; i < lunghezza; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xbf) {
      return 0;
    }
  }
  // U+0080 to U+009F, the C1 controls: some terminals obey them too.
  if (primo == 0xc2 && byte(1) <= 0x9f) {
    return 0;
  }
  return lunghezza;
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
