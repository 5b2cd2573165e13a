#include "plot/svg.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "plot/metrica.h"
#include "plot/pagina.h"
#include "testo/xml.h"

namespace plot {

namespace {

// Returns the ASCII character that the superscript at the start of `testo`
// raises, "−" for its minus, or nothing when it starts with none, and how
// many bytes the superscript takes.
std::optional<std::pair<std::string_view, std::size_t>> apice(
    std::string_view testo) {
  // Every superscript starts with one of these bytes: the test of the
  // others is for them alone.
  if (testo.empty() || (testo.front() != '\xc2' && testo.front() != '\xe2')) {
    return std::nullopt;
  }
  struct Apice {
    std::string_view alzato;
    std::string_view piano;
  };
  static constexpr std::array<Apice, 11> kApici{{{"\u2070", "0"},
                                                 {"\u00b9", "1"},
                                                 {"\u00b2", "2"},
                                                 {"\u00b3", "3"},
                                                 {"\u2074", "4"},
                                                 {"\u2075", "5"},
                                                 {"\u2076", "6"},
                                                 {"\u2077", "7"},
                                                 {"\u2078", "8"},
                                                 {"\u2079", "9"},
                                                 {"\u207b", "\u2212"}}};
  for (const Apice& uno : kApici) {
    if (testo.substr(0, uno.alzato.size()) == uno.alzato) {
      return std::pair{uno.piano, uno.alzato.size()};
    }
  }
  return std::nullopt;
}

// Returns `centesimi` hundredths with two decimals, as "-12.05"; -0 is
// written as 0.
std::string centesimiScritti(std::int64_t centesimi) {
  // More than the digits of any std::int64_t, its point and its sign.
  constexpr std::size_t kSpazio = 24;
  std::array<char, kSpazio> testo{};
  // Written from the last digit, at least three of them, then the sign.
  std::size_t inizio = testo.size();
  const auto davanti = [&](char carattere) { testo.at(--inizio) = carattere; };
  const bool negativo = centesimi < 0;
  auto resto = static_cast<std::uint64_t>(negativo ? -centesimi : centesimi);
  constexpr std::uint64_t kBase = 10;
  for (int cifra = 0; cifra < 3 || resto != 0; ++cifra) {
    if (cifra == 2) {
      davanti('.');
    }
    davanti(static_cast<char>('0' + resto % kBase));
    resto /= kBase;
  }
  if (negativo) {
    davanti('-');
  }
  return std::string(
      std::string_view(testo.data(), testo.size()).substr(inizio));
}

}  // namespace

std::string numero(double valore) {
  constexpr double kCentesimi = 100;
  const double centesimi = std::round(valore * kCentesimi);
  // Written from the integer, for a tenth of what std::to_chars costs a
  // double: a picture writes hundreds of numbers. Below this bound the
  // double of centesimi / 100 is far nearer to it than half a hundredth,
  // so that std::to_chars would write the same text.
  constexpr double kInteri = 1e12;
  if (std::fabs(centesimi) < kInteri) {
    return centesimiScritti(static_cast<std::int64_t>(centesimi));
  }
  // + 0.0 turns -0 into 0.
  const double arrotondato = centesimi / kCentesimi + 0.0;
  // Room for any double: the positions are near the page, but a fault
  // must not also cut a number short.
  constexpr std::size_t kSpazio = 400;
  std::array<char, kSpazio> testo{};
  const auto [fine, errore] =
      std::to_chars(testo.data(), testo.data() + testo.size(), arrotondato,
                    std::chars_format::fixed, 2);
  return {testo.data(), fine};
}

std::string testoSvg(std::string_view testo, double corpo) {
  std::string risultato;
  bool dopoUnApice = false;
  while (!testo.empty()) {
    // The plain text up to the next exponent, back on the baseline after
    // one.
    std::size_t piano = 0;
    while (piano < testo.size() && !apice(testo.substr(piano))) {
      ++piano;
    }
    if (piano > 0) {
      const std::string pezzo =
          perXml(testo.substr(0, piano), testo::Dove::kContenuto);
      testo.remove_prefix(piano);
      if (dopoUnApice) {
        risultato += R"(<tspan dy=")";
        risultato += numero(kAlzato * corpo);
        risultato += R"(">)";
        risultato += pezzo;
        risultato += "</tspan>";
      } else {
        risultato += pezzo;
      }
    }
    if (testo.empty()) {
      break;
    }
    risultato += R"(<tspan dy=")";
    risultato += numero(-kAlzato * corpo);
    risultato += R"(" font-size=")";
    risultato += numero(kRimpicciolito * corpo);
    risultato += R"(">)";
    while (const auto uno = apice(testo)) {
      risultato += uno->first;
      testo.remove_prefix(uno->second);
    }
    risultato += "</tspan>";
    dopoUnApice = true;
  }
  return risultato;
}

Documento& operator<<(Documento& out, const Rettangolo& rettangolo) {
  const Riquadro& riquadro = rettangolo.riquadro;
  const Pixel alto = {riquadro.sinistra, riquadro.alto};
  return out << R"(x=")" << numero(ascissa(alto)) << R"(" y=")"
             << numero(ordinata(alto)) << R"(" width=")"
             << numero(riquadro.destra - riquadro.sinistra) << R"(" height=")"
             << numero(riquadro.basso - riquadro.alto) << '"';
}

void scriviSuFondo(Documento& out, const Etichetta& etichetta, double corpo,
                   std::string_view nome) {
  out << R"(<rect fill="white" )" << Rettangolo{etichetta.riquadro} << "/>\n";
  scriviTesto(out, etichetta, corpo, nome);
}

void scriviTesto(Documento& out, const Etichetta& etichetta, double corpo,
                 std::string_view nome) {
  out << "<text ";
  if (!nome.empty()) {
    out << R"(id=")" << nome << R"(" )";
  }
  out << R"(text-anchor=")" << etichetta.ancora << R"(" x=")"
      << numero(ascissa(etichetta.base)) << R"(" y=")"
      << numero(ordinata(etichetta.base)) << "\">"
      << testoSvg(etichetta.testo, corpo) << "</text>\n";
}

}  // namespace plot
