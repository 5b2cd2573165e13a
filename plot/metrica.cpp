#include "plot/metrica.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace plot {

namespace {

// DejaVu Sans's units to the em.
constexpr double kUnita = 2048;

// The advance of each printable ASCII character, from the space to the
// tilde, in the font's units, as its table hmtx has them.
constexpr std::array<std::uint16_t, 95> kAscii{{
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716,
    651,  739,  651,  690,  1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303,
    1303, 1303, 690,  690,  1716, 1716, 1716, 1087, 2048, 1401, 1405, 1430,
    1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,
    690,  799,  1716, 1024, 1024, 1255, 1300, 1126, 1300, 1260, 721,  1300,
    1298, 569,  569,  1186, 569,  1995, 1298, 1253, 1300, 1300, 842,  1067,
    803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716,
}};

// The advances of the other characters the picture writes.
struct Avanzo {
  char32_t carattere;
  std::uint16_t unita;
};
constexpr std::array<Avanzo, 12> kAltri{{{U'\u00b7', 651},
                                         {U'\u2212', 1716},
                                         {U'\u2248', 1716},
                                         {U'\u2081', 821},
                                         {U'\u2082', 821},
                                         {U'\u221a', 1305},
                                         {U'\u00e0', 1255},
                                         {U'\u00e8', 1260},
                                         {U'\u00e9', 1260},
                                         {U'\u00ec', 569},
                                         {U'\u00f2', 1253},
                                         {U'\u00f9', 1298}}};

// The exponents' characters, which testoSvg writes as the digits and the
// minus that they raise.
constexpr std::array<char32_t, 11> kApici{
    {U'\u2070', U'\u00b9', U'\u00b2', U'\u00b3', U'\u2074', U'\u2075',
     U'\u2076', U'\u2077', U'\u2078', U'\u2079', U'\u207b'}};

// The widest advance of the font's letters, for a character not above.
constexpr std::uint16_t kLargo = 2048;

// The font's ascent of its capitals and parentheses, and its descent below
// the baseline, in ems: a box this high holds every letter of the picture.
constexpr double kAscesa = 0.76;
constexpr double kDiscesa = 0.24;

// Returns the advance of `carattere`, in the font's units.
double avanzo(char32_t carattere) {
  constexpr char32_t kPrimo = U' ';
  if (carattere >= kPrimo && carattere < kPrimo + kAscii.size()) {
    return kAscii.at(carattere - kPrimo);
  }
  for (const Avanzo& altro : kAltri) {
    if (altro.carattere == carattere) {
      return altro.unita;
    }
  }
  return kLargo;
}

// Calls `uno` with each code point of the UTF-8 `testo`, and with whether
// it is an exponent's character, given as the digit or the minus it
// raises.
template <typename Uno>
void perOgniCarattere(std::string_view testo, Uno uno) {
  std::size_t posto = 0;
  while (posto < testo.size()) {
    // A code point's first byte tells how many follow it, and its bits
    // below those that tell it.
    const auto primo = static_cast<unsigned char>(testo[posto]);
    std::size_t lunghezza = 1;
    char32_t carattere = primo;
    constexpr unsigned kDue = 0xC0;
    constexpr unsigned kTre = 0xE0;
    constexpr unsigned kQuattro = 0xF0;
    constexpr unsigned kDiQuattro = 0x07;
    constexpr unsigned kDiTre = 0x0F;
    constexpr unsigned kDiDue = 0x1F;
    constexpr unsigned kDelSeguito = 0x3F;
    if (primo >= kQuattro) {
      lunghezza = 4;
      carattere = primo & kDiQuattro;
    } else if (primo >= kTre) {
      lunghezza = 3;
      carattere = primo & kDiTre;
    } else if (primo >= kDue) {
      lunghezza = 2;
      carattere = primo & kDiDue;
    }
    for (std::size_t j = 1; j < lunghezza && posto + j < testo.size(); ++j) {
      constexpr unsigned kBit = 6;
      carattere = (carattere << kBit) |
                  (static_cast<unsigned char>(testo[posto + j]) & kDelSeguito);
    }
    posto += lunghezza;
    bool alzato = false;
    for (std::size_t cifra = 0; cifra < kApici.size(); ++cifra) {
      if (kApici.at(cifra) == carattere) {
        alzato = true;
        carattere = cifra + 1 < kApici.size()
                        ? static_cast<char32_t>(U'0' + cifra)
                        : U'\u2212';
      }
    }
    uno(carattere, alzato);
  }
}

}  // namespace

double larghezzaDelTesto(std::string_view testo, double corpo) {
  double unita = 0;
  perOgniCarattere(testo, [&](char32_t carattere, bool alzato) {
    unita += avanzo(carattere) * (alzato ? kRimpicciolito : 1.0);
  });
  return unita / kUnita * corpo;
}

double sopraLaBase(std::string_view testo, double corpo) {
  bool conApice = false;
  perOgniCarattere(testo, [&](char32_t /*carattere*/, bool alzato) {
    conApice = conApice || alzato;
  });
  return (conApice ? kAlzato + kRimpicciolito * kAscesa : kAscesa) * corpo;
}

double sottoLaBase(double corpo) { return kDiscesa * corpo; }

}  // namespace plot
